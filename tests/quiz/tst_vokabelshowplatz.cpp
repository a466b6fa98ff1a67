#include "fenstermanager.h"
#include "quiztest.h"
#include "testausgang.h"
#include "vokabelshowtest.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

// The slideshow on a small screen of 1280 x 800 under a window manager, whose frame (title bar and borders)
// is part of what must stay on the screen when a long word makes the window grow.
class TstVokabelShowPlatz : public QObject {
    Q_OBJECT

    QRect zuletzt_;

    // Whether the window manager has framed the window and its place was the same at the last look.
    bool ruhig(QWidget& w) {
        if (!w.isVisible() || !w.windowHandle() || w.windowHandle()->frameMargins().isNull())
            return false;
        const QRect jetzt = w.frameGeometry();
        const bool gleich = jetzt == zuletzt_;
        zuletzt_ = jetzt;
        return gleich;
    }

    bool warteAufRuhe(QWidget& w) {
        zuletzt_ = QRect();
        for (int i = 0; i < 400; ++i) {
            QTest::qWait(50);
            if (ruhig(w))
                return true;
        }
        return false;
    }

private slots:
    void langesWort_data() {
        QTest::addColumn<int>("laenge"); // of each of the word's three texts
        QTest::addColumn<QPoint>("ort"); // where the frame stands before; -1: as the window opened
        QTest::newRow("250 characters, where it opened") << 250 << QPoint(-1, -1);
        QTest::newRow("250 characters, moved to the foot") << 250 << QPoint(300, 10000);
        QTest::newRow("250 characters, moved to the right foot") << 250 << QPoint(10000, 10000);
        QTest::newRow("3000 characters, where it opened") << 3000 << QPoint(-1, -1);
        QTest::newRow("3000 characters, moved to the foot") << 3000 << QPoint(300, 10000);
    }
    // After Next to a long word, meaning and annotation the frame is still within the screen's free area
    // and every control, Exit among them, inside the window.
    void langesWort() {
        QFETCH(int, laenge);
        QFETCH(QPoint, ort);
        QuizFixture f(2);
        QString text;
        while (text.size() < laenge)
            text += QStringLiteral("a long meaning in many words ");
        Vokabel& v = f.st.Vokabeln[2];
        v.Fremdwort = v.Deutschwort = v.Anmerkung = text.left(laenge);
        FrmVokabelShow w(f.st);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 20000));
        QVERIFY(warteAufRuhe(w));
        const QRect schirm = w.screen()->availableGeometry();
        QCOMPARE(schirm.size(), QSize(1280, 800));
        if (ort.x() >= 0) {
            const QSize aussen = w.frameGeometry().size();
            const QPoint ziel(std::min(ort.x(), schirm.right() + 1 - aussen.width()),
                              std::min(ort.y(), schirm.bottom() + 1 - aussen.height()));
            w.move(ziel);
            QTRY_VERIFY_WITH_TIMEOUT(w.frameGeometry().topLeft() == ziel, 20000);
            QVERIFY(warteAufRuhe(w));
        }
        w.findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
        QVERIFY(warteAufRuhe(w));
        PruefeVokabelShowPlatz(w);
    }
};

int main(int argc, char** argv) {
    const Fenstermanager wm(QSize(1280, 800));
    if (!wm.laeuft())
        return Testausgang::nichtsLauffaehig(wm.grund() + QStringLiteral(": the frames can't be tried"),
                                             true);
    return Testausgang::ausfuehren<QApplication, TstVokabelShowPlatz>(argc, argv);
}

#include "tst_vokabelshowplatz.moc"
