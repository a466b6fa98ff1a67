#include "widgets/fensterpassung.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

// A window grows to what its texts need and keeps within the screen's free area, as it is shown.
class TstFensterpassung : public QObject {
    Q_OBJECT
private slots:
    void anpassen_data() {
        QTest::addColumn<QSize>("fest");  // the size the window fixes for itself; 0: none
        QTest::addColumn<QRect>("platz"); // where it placed itself, relative to the free area; empty: nowhere
        QTest::addColumn<bool>("waechst"); // it needs more than it has
        // The text of a check box wider than a fixed width, a label taller than a fixed height.
        QTest::newRow("fixed width too narrow") << QSize(90, 0) << QRect() << true;
        QTest::newRow("fixed height too low") << QSize(0, 12) << QRect() << true;
        QTest::newRow("fixed size with room to spare") << QSize(600, 300) << QRect() << false;
        QTest::newRow("fixed size wider than the screen") << QSize(3000, 300) << QRect() << false;
        QTest::newRow("no fixed size, room to spare") << QSize() << QRect(40, 40, 900, 300) << false;
        QTest::newRow("placed past the right and the foot") << QSize() << QRect(500, 600, 400, 300) << false;
        QTest::newRow("larger than the screen") << QSize() << QRect(-50, -50, 3000, 2000) << false;
        QTest::newRow("too narrow, placed at the right edge")
            << QSize(90, 0) << QRect(700, 0, 90, 80) << true;
    }
    // Fitted by hand and as shown, alike: the texts whole where the screen has room, the window within the
    // free area, a size it fixed for itself raised with it and still fixed; a window with room to spare
    // keeps its size and its layout's own least size.
    void anpassen() {
        QFETCH(QSize, fest);
        QFETCH(QRect, platz);
        QFETCH(bool, waechst);
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        for (const bool gezeigt : {false, true}) {
            QDialog w;
            auto* l = new QVBoxLayout(&w);
            auto* text = new QCheckBox(QStringLiteral("Show hints on each start, and more words"), &w);
            l->addWidget(text);
            l->addWidget(new QLabel(QStringLiteral("One line\nand a second"), &w));
            if (fest.width() > 0)
                w.setFixedWidth(fest.width());
            if (fest.height() > 0)
                w.setFixedHeight(fest.height());
            if (!platz.isEmpty())
                w.setGeometry(platz.translated(frei.topLeft()));
            const QRect vorher = w.geometry();
            if (gezeigt) {
                w.show();
                QVERIFY(QTest::qWaitForWindowExposed(&w));
            } else {
                FensterAnpassen(&w);
            }
            const char* wie = gezeigt ? "shown" : "by hand";
            QVERIFY2(frei.contains(w.geometry()), wie);
            if (waechst) {
                QVERIFY2(w.width() >= l->totalMinimumSize().width(), wie);
                QVERIFY2(w.height() >= l->totalMinimumSize().height(), wie);
                if (gezeigt) // laid out only now
                    QVERIFY(text->width() >= text->sizeHint().width());
            } else if (frei.contains(platz.translated(frei.topLeft()))) {
                QCOMPARE(w.size(), vorher.size());
                if (fest.isNull()) // the layout's own, which follows its texts
                    QCOMPARE(w.minimumSize(), l->totalMinimumSize());
                if (!platz.isEmpty())
                    QCOMPARE(w.geometry(), vorher);
            }
            if (fest.width() > 0)
                QCOMPARE(w.minimumWidth(), w.maximumWidth());
            if (fest.height() > 0)
                QCOMPARE(w.minimumHeight(), w.maximumHeight());
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    FensterpassungEinrichten();
    TstFensterpassung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fensterpassung.moc"
