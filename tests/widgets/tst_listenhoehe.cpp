#include "testenv.h"
#include "widgets/desktop.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>

// The height of a drop-down list's open list, measured on the list that opens.
class TstListenhoehe : public QObject {
    Q_OBJECT

    TestEnv env_;

private slots:
    void offeneListe_data() {
        QTest::addColumn<int>("eintraege");
        QTest::addColumn<bool>("editierbar");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("gefuellt"); // filled and opened once before its height is set
        QTest::newRow("long list, 256") << 300 << false << 256 << false;
        QTest::newRow("long list, a small screen's quarter") << 300 << false << 150 << false;
        QTest::newRow("long editable list") << 300 << true << 256 << false;
        QTest::newRow("short list") << 3 << false << 256 << false;
        QTest::newRow("less than a row still shows one") << 300 << false << 5 << false;
        QTest::newRow("40 entries, height set once filled") << 40 << false << 256 << true;
        QTest::newRow("32 entries, height set once filled") << 32 << false << 256 << true;
        QTest::newRow("short list, height set once filled") << 3 << false << 256 << true;
    }
    // The limit holds for lists that can't be edited too, where the style would otherwise open the list
    // over the whole screen; a shorter list is as high as its entries and shows them all. A list that hides
    // entries shows its scroll bar, whenever its height was set.
    void offeneListe() {
        QFETCH(int, eintraege);
        QFETCH(bool, editierbar);
        QFETCH(int, hoehe);
        QFETCH(bool, gefuellt);
        QComboBox liste;
        liste.setEditable(editierbar);
        const auto fuellen = [&] {
            for (int i = 0; i < eintraege; ++i)
                liste.addItem(QStringLiteral("Entry %1").arg(i));
        };
        if (gefuellt) { // as the main window's lists
            fuellen();
            (void)liste.view();
            ComboHoeheSetzen(&liste, hoehe);
        } else {
            ComboHoeheSetzen(&liste, hoehe); // before it is filled, as the font dialog does
            fuellen();
        }
        liste.setCurrentIndex(eintraege / 2);
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        liste.showPopup();
        QWidget* offen = liste.view()->window();
        QVERIFY(offen->isVisible());
        const int zeile = liste.view()->sizeHintForRow(0);
        QVERIFY(zeile > 0);
        if (hoehe < zeile) {
            QVERIFY2(offen->height() < 2 * zeile + 8, qPrintable(QString::number(offen->height())));
        } else if (zeile * eintraege > hoehe) {
            QVERIFY2(offen->height() <= hoehe, qPrintable(QString::number(offen->height())));
            QVERIFY2(offen->height() > hoehe - 2 * zeile, qPrintable(QString::number(offen->height())));
            QVERIFY(liste.view()->verticalScrollBar()->isVisible());
        } else {
            QVERIFY(offen->height() <= hoehe);
            QVERIFY(!liste.view()->verticalScrollBar()->isVisible());
        }
        liste.hidePopup();
    }
};

QTEST_MAIN(TstListenhoehe)
#include "tst_listenhoehe.moc"
