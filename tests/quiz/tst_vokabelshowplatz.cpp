#include "../widgets/rahmentest.h"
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

    // Waits until the window manager has done what the window asked of it: a busy machine's may answer late.
    static bool warteAufRuhe(QWidget& w) {
        return QTest::qWaitFor([&w] { return Gerahmt(&w); }, Wartefrist);
    }

    // Opens the slideshow, moves its frame as far towards the place as the screen allows (-1: where it
    // opened) and waits for the window manager to have placed it; says what went wrong where it did not.
    QString oeffnen(FrmVokabelShow& w, QPoint ort) {
        w.show();
        if (!warteAufRuhe(w))
            return QStringLiteral("not framed");
        if (ort.x() < 0)
            return {};
        const QRect schirm = w.screen()->availableGeometry();
        const QSize groesse = MitRahmen(&w).size();
        const QPoint ziel(std::min(ort.x(), schirm.right() + 1 - groesse.width()),
                          std::min(ort.y(), schirm.bottom() + 1 - groesse.height()));
        if (RahmenSetzen(&w, QRect(ziel, groesse)))
            return {};
        return QStringLiteral("moved to %1,%2, stands at %3")
            .arg(ziel.x())
            .arg(ziel.y())
            .arg(vokabelShowLage(MitRahmen(&w)));
    }

private slots:
    void langesWort_data() {
        QTest::addColumn<QString>("text"); // each of the word's three texts
        QTest::addColumn<QPoint>("ort");   // where the frame stands before; -1: as the window opened
        const QString kompositum = LangesKompositum();
        QTest::newRow("250 characters, where it opened") << TextInWorten(250) << QPoint(-1, -1);
        QTest::newRow("250 characters, moved to the foot") << TextInWorten(250) << QPoint(300, 10000);
        QTest::newRow("250 characters, moved to the right foot") << TextInWorten(250) << QPoint(10000, 10000);
        QTest::newRow("3000 characters, where it opened") << TextInWorten(3000) << QPoint(-1, -1);
        QTest::newRow("3000 characters, moved to the foot") << TextInWorten(3000) << QPoint(300, 10000);
        QTest::newRow("48-character compound, moved to the right") << kompositum << QPoint(10000, 100);
        QTest::newRow("300 characters without a blank, where it opened")
            << QString(300, u'w') << QPoint(-1, -1);
        QTest::newRow("300 characters without a blank, at the right foot")
            << QString(300, u'w') << QPoint(10000, 10000);
    }
    // After Next to a long word, meaning and annotation the frame is still within the screen's free area,
    // every control, Exit among them, inside the window, and every character of the texts in sight.
    void langesWort() {
        QFETCH(QString, text);
        QFETCH(QPoint, ort);
        QuizFixture f(2);
        f.texte(2, text);
        FrmVokabelShow w(f.st);
        const QString fehler = oeffnen(w, ort);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        QCOMPARE(w.screen()->availableGeometry().size(), QSize(1280, 800));
        w.findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
        QVERIFY(warteAufRuhe(w));
        PruefeVokabelShowPlatz(w);
    }

    void zurueck_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("ort");
        QTest::newRow("3000 characters, where it opened") << TextInWorten(3000) << QPoint(-1, -1);
        QTest::newRow("1000 characters, at the right foot") << TextInWorten(1000) << QPoint(10000, 10000);
        QTest::newRow("300 characters without a blank, at the foot")
            << QString(300, u'w') << QPoint(200, 10000);
    }
    // With the short word after the long one the window is back where it stood, as large as it was.
    void zurueck() {
        QFETCH(QString, text);
        QFETCH(QPoint, ort);
        QuizFixture f(3);
        f.texte(2, text);
        FrmVokabelShow w(f.st);
        const QString fehler = oeffnen(w, ort);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        const QRect vorher = MitRahmen(&w);
        auto* weiter = w.findChild<QPushButton*>(QStringLiteral("cmdNext"));
        weiter->click();
        QVERIFY(warteAufRuhe(w));
        QVERIFY(MitRahmen(&w) != vorher);
        weiter->click();
        QVERIFY(warteAufRuhe(w));
        QCOMPARE(MitRahmen(&w), vorher);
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
