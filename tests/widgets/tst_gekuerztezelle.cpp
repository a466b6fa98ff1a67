#include "widgets/gekuerztezelle.h"
#include "zeilentest.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

// A word cut short in a table can be read whole in its tool tip; a word shown whole gets none.
class TstGekuerzteZelle : public QObject {
    Q_OBJECT

    // Asks the cell for its tip as the mouse resting on it would; the tip's text, or nothing. A tip that was
    // up has gone first.
    static QString tippUeber(QTableWidget& tabelle, int zeile, int spalte) {
        const QPoint mitte = tabelle.visualRect(tabelle.model()->index(zeile, spalte)).center();
        QHelpEvent frage(QEvent::ToolTip, mitte, tabelle.viewport()->mapToGlobal(mitte));
        QApplication::sendEvent(tabelle.viewport(), &frage);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

private slots:
    void tipp_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("eigenerTipp");
        QTest::addColumn<QString>("tipp");
        const QString kompositum = LangesKompositum();
        QTest::newRow("a compound cut short") << kompositum << QString() << kompositum;
        QTest::newRow("a short word") << QStringLiteral("Haus") << QString() << QString();
        QTest::newRow("an empty cell") << QString() << QString() << QString();
        QTest::newRow("a cell with a tip of its own") << kompositum << QStringLiteral("good") << "good";
        QTest::newRow("markup stays text")
            << QStringLiteral("<b>Donaudampfschifffahrtsgesellschaft</b>") << QString()
            << QStringLiteral("<p style=\"white-space:pre-wrap\">&lt;b&gt;"
                              "Donaudampfschifffahrtsgesellschaft&lt;/b&gt;</p>");
    }
    void tipp() {
        QFETCH(QString, text);
        QFETCH(QString, eigenerTipp);
        QTableWidget tabelle(1, 2);
        tabelle.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        tabelle.setColumnWidth(0, 80);
        tabelle.resize(400, 200);
        auto* zelle = new QTableWidgetItem(text);
        zelle->setToolTip(eigenerTipp);
        tabelle.setItem(0, 0, zelle);
        GekuerzteZellenZeigen(&tabelle);
        tabelle.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabelle));
        QTEST(tippUeber(tabelle, 0, 0), "tipp");

        // Widened until the text fits, the cell needs no tip of ours any more.
        if (eigenerTipp.isEmpty()) {
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
            tabelle.setColumnWidth(0, 600);
            tabelle.resize(700, 200);
            QCOMPARE(tippUeber(tabelle, 0, 0), QString());
        }
    }
};

QTEST_MAIN(TstGekuerzteZelle)
#include "tst_gekuerztezelle.moc"
