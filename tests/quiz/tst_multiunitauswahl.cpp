/*
 * Tests the pure rules behind choosing several units at once, with no widgets involved. Each
 * slot's _data method builds a table of inputs and expected results, and the test slot runs it
 * once per row through QFETCH and QTEST. The add rule, the remove rule, the enabling of the four
 * move buttons and the check before going on are each tested separately. The limit of 150 chosen
 * units shows up in the add, button and check cases.
 */
#include "quiz/multiunitauswahl.h"

#include <QTest>

namespace {

// Builds the names u<von> to u<bis>, both ends included, so namen(1, 150) gives exactly 150 names
// in ascending order.
QStringList namen(int von, int bis) {
    QStringList l;
    for (int i = von; i <= bis; ++i)
        l.append(QStringLiteral("u%1").arg(i));
    return l;
}

} // namespace

// The rules of the multi-unit selection on plain lists.
class TestMultiUnitAuswahl : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the available list, the marked row indices, the units already chosen and the
    // "all" flag, then the expected chosen list and whether any unit was refused.
    void hinzufuegen_data() {
        QTest::addColumn<QStringList>("vorhanden");
        QTest::addColumn<QList<int>>("markiert");
        QTest::addColumn<QStringList>("gewaehlt");
        QTest::addColumn<bool>("alle");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<bool>("abgewiesen");

        // A blank and a non-ASCII letter are included to show that names pass through unchanged.
        const QStringList drei{"a", "b c", QString::fromUtf8("\u00C4rger")};
        // Rows are marked as 2 then 0, yet the result follows list order: "a" comes before
        // "Ärger".
        QTest::newRow("selected, in list order")
            << drei << QList<int>{2, 0} << QStringList{} << false
            << QStringList{"a", QString::fromUtf8("\u00C4rger")} << false;
        QTest::newRow("appended after the chosen")
            << drei << QList<int>{1} << QStringList{"x"} << false << QStringList{"x", "b c"} << false;
        QTest::newRow("nothing selected")
            << drei << QList<int>{} << QStringList{"a"} << false << QStringList{"a"} << false;
        QTest::newRow("all") << drei << QList<int>{} << QStringList{} << true << drei << false;
        // "b c" is already chosen, so only "a" is appended, and the duplicate does not count as a
        // refusal.
        QTest::newRow("already chosen: skipped silently")
            << drei << QList<int>{0, 1} << QStringList{"b c"} << false << QStringList{"b c", "a"} << false;
        // "Unit" is added next to "unit", because names are compared case-sensitively.
        QTest::newRow("case counts") << QStringList{"Unit"} << QList<int>{0} << QStringList{"unit"} << false
                                     << QStringList{"unit", "Unit"} << false;
        // Adding all 200 stops after u150, and the 50 left over set the refused flag.
        QTest::newRow("200 units: the first 150, refused")
            << namen(1, 200) << QList<int>{} << QStringList{} << true << namen(1, 150) << true;
        QTest::newRow("150 chosen: all again refuses the rest")
            << namen(1, 200) << QList<int>{} << namen(1, 150) << true << namen(1, 150) << true;
        QTest::newRow("149 chosen: one more fits")
            << namen(1, 150) << QList<int>{149} << namen(1, 149) << false << namen(1, 150) << false;
        // At the limit, marking an already chosen unit (u4) adds nothing and refuses nothing,
        // because only new units count against the 150.
        QTest::newRow("150 chosen: a chosen unit is no refusal")
            << namen(1, 200) << QList<int>{3} << namen(1, 150) << false << namen(1, 150) << false;
        QTest::newRow("150 chosen: the 151st is refused")
            << namen(1, 200) << QList<int>{150} << namen(1, 150) << false << namen(1, 150) << true;
        // Indices -1 and 3 lie outside a three-entry list and are ignored without a refusal.
        QTest::newRow("rows out of range")
            << drei << QList<int>{-1, 3} << QStringList{} << false << QStringList{} << false;
    }
    void hinzufuegen() {
        QFETCH(QStringList, vorhanden);
        QFETCH(QList<int>, markiert);
        QFETCH(QStringList, gewaehlt);
        QFETCH(bool, alle);
        const Hinzufuegen e = LektionenHinzufuegen(vorhanden, markiert, gewaehlt, alle);
        QTEST(e.gewaehlt, "erwartet");
        QTEST(e.abgewiesen, "abgewiesen");
    }

    // Removing always starts from the chosen list a, b, c, d, so rows 3 and 1 name d and b.
    void entfernen_data() {
        QTest::addColumn<QList<int>>("markiert");
        QTest::addColumn<bool>("alle");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("selected ones, order kept") << QList<int>{3, 1} << false << QStringList{"a", "c"};
        QTest::newRow("nothing selected") << QList<int>{} << false << QStringList{"a", "b", "c", "d"};
        // With "all" set, the marked rows are ignored and the list is emptied.
        QTest::newRow("all") << QList<int>{1} << true << QStringList{};
    }
    void entfernen() {
        QFETCH(QList<int>, markiert);
        QFETCH(bool, alle);
        QTEST(LektionenEntfernen({"a", "b", "c", "d"}, markiert, alle), "erwartet");
    }

    // Each row gives the count and selection state of both lists, and the expected enabled state
    // of the four move buttons.
    void knoepfe_data() {
        QTest::addColumn<int>("vorhanden");
        QTest::addColumn<bool>("vorhandenMarkiert");
        QTest::addColumn<int>("gewaehlt");
        QTest::addColumn<bool>("gewaehltMarkiert");
        QTest::addColumn<QList<bool>>("erwartet"); // all >>, >>, << all, <<
        QTest::newRow("empty language")
            << 0 << false << 0 << false << QList<bool>{false, false, false, false};
        QTest::newRow("start") << 3 << false << 0 << false << QList<bool>{true, false, false, false};
        QTest::newRow("available selected")
            << 3 << true << 0 << false << QList<bool>{true, true, false, false};
        QTest::newRow("all chosen") << 3 << false << 3 << false << QList<bool>{false, false, true, false};
        QTest::newRow("chosen selected") << 3 << false << 2 << true << QList<bool>{true, false, true, true};
        // At 150 of 200, "all >>" stays enabled, so the limit is enforced by the add rule's
        // refusal and not by disabling the button.
        QTest::newRow("150 of 200 chosen")
            << 200 << false << 150 << false << QList<bool>{true, false, true, false};
    }
    void knoepfe() {
        QFETCH(int, vorhanden);
        QFETCH(bool, vorhandenMarkiert);
        QFETCH(int, gewaehlt);
        QFETCH(bool, gewaehltMarkiert);
        QFETCH(QList<bool>, erwartet);
        const Verschiebeknoepfe k =
            VerschiebeknoepfeBestimmen(vorhanden, vorhandenMarkiert, gewaehlt, gewaehltMarkiert);
        QCOMPARE((QList<bool>{k.alleHin, k.hin, k.alleEnt, k.ent}), erwartet);
    }

    void weiterHindernis_data() {
        QTest::addColumn<int>("gewaehlt");
        QTest::addColumn<QString>("meldung");
        // The check returns an empty string when going on is allowed, which the cases show for 1
        // to 150 chosen units.
        QTest::newRow("none") << 0 << "There must be at least one unit selected!";
        QTest::newRow("one") << 1 << "";
        QTest::newRow("150") << 150 << "";
        QTest::newRow("151") << 151 << "You have selected too much units. Minimize your selection.";
    }
    void weiterHindernis() {
        QFETCH(int, gewaehlt);
        QTEST(WeiterHindernis(gewaehlt), "meldung");
    }
};

// The tests run without a GUI, since the rules need no widgets.
QTEST_GUILESS_MAIN(TestMultiUnitAuswahl)
#include "tst_multiunitauswahl.moc"
