/*
 * Checks, without a window, the decisions behind a unit's word table: the learning-status picture
 * and its spoken text, the column headings, the column widths and least width, the row a right
 * click selects, the command a key gives, and the wording of the confirmation questions. Each slot
 * reads the rows of its _data twin with QFETCH and compares them with QTEST or QCOMPARE. The
 * word-picture cases build a Vokabel through mitSumme with a StichtagFixture's weights, so the
 * same weights fill the results and grade them.
 */
#include "core/appstate.h"
#include "core/lernwert.h"
#include "stichtag.h"
#include "words/vokabeldisplaylogik.h"

#include <QTest>
#include <numeric>

// QTest::addColumn and QFETCH need a registered metatype for each column type; these give one to
// the key modifiers and to the display command.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(DisplayBefehl)

namespace {

// Results dated today whose weighted sum comes to `summe` (the knowledge score is ten times it), filled
// into the slots newest first.
void mitSumme(Vokabel& v, bool fl, int summe, const std::array<qint32, 5>& gewichte) {
    auto& e = fl ? v.ErgebnisseFL : v.ErgebnisseEN;
    auto& d = fl ? v.AbfragedatumFL : v.AbfragedatumEN;
    // Greedy fill: each slot takes as many of its weight as fit, at most 10, and passes the rest
    // on; e.g. a sum of 23 with a first weight of 10 puts 2 there and leaves 3 for the later
    // slots. A sum the five slots can't reach leaves a remainder unused.
    for (std::size_t k = 0; k < 5; ++k) {
        e[k] = qMin(10, summe / gewichte[k]);
        summe -= e[k] * gewichte[k];
        // Every slot, even one left at 0, gets the date TestHeute.
        d[k] = TestHeute;
    }
}

} // namespace

// The unit table's decisions without its window.
class TestVokabelDisplayLogik : public QObject {
    Q_OBJECT

private slots:
    // The picture of a grade, and what it says in words for a screen reader.
    void bildNachNote_data() {
        QTest::addColumn<int>("note");
        QTest::addColumn<int>("bild");
        QTest::addColumn<QString>("text");
        const QString keins = QStringLiteral("Learning Progress: none");
        const QString gut = QStringLiteral("Learning Progress: good");
        const QString mittel = QStringLiteral("Learning Progress: medium");
        const QString schlecht = QStringLiteral("Learning Progress: poor");
        // Grades 1–2 give picture 1, 3–4 picture 2 and 5–6 picture 3; 0 and anything outside 1 to
        // 6, such as 7 or -1, give picture 0 and the text for none.
        QTest::newRow("0") << 0 << 0 << keins;
        QTest::newRow("1") << 1 << 1 << gut;
        QTest::newRow("2") << 2 << 1 << gut;
        QTest::newRow("3") << 3 << 2 << mittel;
        QTest::newRow("4") << 4 << 2 << mittel;
        QTest::newRow("5") << 5 << 3 << schlecht;
        QTest::newRow("6") << 6 << 3 << schlecht;
        QTest::newRow("7") << 7 << 0 << keins;
        QTest::newRow("-1") << -1 << 0 << keins;
    }
    void bildNachNote() {
        QFETCH(int, note);
        QTEST(LernstatusBildNr(note), "bild");
        // The text is looked up from the picture number, not from the grade, so grades 1 and 2
        // share one wording.
        QTEST(LernstatusText(LernstatusBildNr(note)), "text");
    }

    // The better of the two directions decides.
    void bildDesWortes_data() {
        QTest::addColumn<int>("summeFL"); // ten times the score: 150 grade 1, 120 grade 2, 90 grade 3, ...
        QTest::addColumn<int>("summeEN");
        QTest::addColumn<int>("bild");
        // Only one direction scores here, yet the word still gets green: the better direction's
        // grade decides.
        QTest::newRow("grade 2 and 6: green") << 120 << 0 << 1;
        QTest::newRow("grade 6 and 1: green") << 0 << 150 << 1;
        QTest::newRow("grade 3 and 6: yellow") << 90 << 0 << 2;
        // 60 in both directions is grade 4 either way, so yellow.
        QTest::newRow("grade 4 and 4: yellow") << 60 << 60 << 2;
        QTest::newRow("grade 5 and 6: red") << 40 << 0 << 3;
        // A word with no score in either direction gets the red picture 3, not picture 0 as grade
        // 0 does in bildNachNote.
        QTest::newRow("never asked: red") << 0 << 0 << 3;
    }
    void bildDesWortes() {
        QFETCH(int, summeFL);
        QFETCH(int, summeEN);
        // Supplies the weights that both mitSumme and LernstatusBildNr use, so the sums in the
        // rows map to the grades they name.
        StichtagFixture f;
        Vokabel v;
        mitSumme(v, true, summeFL, f.st.Gewichte);
        mitSumme(v, false, summeEN, f.st.Gewichte);
        QTEST(LernstatusBildNr(v, f.st.Gewichte, HeuteTag()), "bild");
    }

    void ueberschriften_data() {
        QTest::addColumn<int>("reihenfolge");
        QTest::addColumn<bool>("anmerkungen");
        QTest::addColumn<QStringList>("kopf");
        // reihenfolge 0 puts the foreign language, named Spanish here, before English; in every
        // row the number and status headings lead, and anmerkungen adds an Annotation heading
        // last.
        QTest::newRow("foreign first") << 0 << false << QStringList{"No.", "LP:", "Spanish:", "English:"};
        QTest::newRow("English first, annotations")
            << 1 << true << QStringList{"No.", "LP:", "English:", "Spanish:", "Annotation:"};
        // -1, the value when the list has no entry, gives English first, as 1 does.
        QTest::newRow("no list entry: English first")
            << -1 << false << QStringList{"No.", "LP:", "English:", "Spanish:"};
    }
    void ueberschriften() {
        QFETCH(int, reihenfolge);
        QFETCH(bool, anmerkungen);
        QTEST(DisplayUeberschriften(reihenfolge, QStringLiteral("Spanish"), anmerkungen), "kopf");
    }

    void spaltenbreiten_data() {
        QTest::addColumn<double>("breite");
        QTest::addColumn<int>("spalten");
        QTest::addColumn<QList<qint32>>("breiten");
        // The first two columns keep 500 and 400 twips; of the rest, 450 stays free and the
        // remainder is shared: 11350 − 900 − 450 = 10000, split 5000/5000 for four columns and
        // 43/43/14 per cent, 4300/4300/1400, for five.
        QTest::newRow("4 columns") << 11350.0 << 4 << QList<qint32>{500, 400, 5000, 5000};
        QTest::newRow("5 columns") << 11350.0 << 5 << QList<qint32>{500, 400, 4300, 4300, 1400};
        // Halves round to the even neighbour: 1355 leaves 5, whose halves of 2.5 give 2; 1357
        // leaves 7, whose 3.5 gives 4; 1352.5 leaves 2.5, whose 1.25 gives 1.
        QTest::newRow("halves to even") << 1355.0 << 4 << QList<qint32>{500, 400, 2, 2};
        QTest::newRow("odd half up to even") << 1357.0 << 4 << QList<qint32>{500, 400, 4, 4};
        QTest::newRow("fraction of a twip") << 1352.5 << 4 << QList<qint32>{500, 400, 1, 1};
        QTest::newRow("exactly 1350") << 1350.0 << 5 << QList<qint32>{500, 400, 0, 0, 0};
        // At 1350 or narrower nothing is left to share, and the shares stay 0 rather than going
        // negative.
        QTest::newRow("narrower") << 900.0 << 5 << QList<qint32>{500, 400, 0, 0, 0};
        // 1400 leaves 50: 43% of it is 21.5, rounded to 22, and 14% is 7.
        QTest::newRow("shares rounded") << 1400.0 << 5 << QList<qint32>{500, 400, 22, 22, 7};
    }
    void spaltenbreiten() {
        QFETCH(double, breite);
        QFETCH(int, spalten);
        QTEST(DisplaySpaltenbreiten(breite, spalten), "breiten");
    }

    void mindestbreite_data() {
        QTest::addColumn<QList<double>>("noetig");
        QTest::addColumn<double>("breite"); // the least width the shares need, a little rounding aside
        // Four columns share 50/50, so headings of 600 and 700 need 2 × 700 = 1400 above the fixed
        // 1350.
        QTest::newRow("four columns, the headings fit the design")
            << QList<double>{300, 300, 600, 700} << 1350.0 + 1400;
        // The annotation's 14% share must hold 1400, and 1400 / 0.14 = 10000; in the next row a
        // 4300 heading in a 43% share needs the same 10000.
        QTest::newRow("five columns: the annotation's small share decides")
            << QList<double>{300, 300, 900, 900, 1400} << 1350.0 + 10000;
        QTest::newRow("five columns: a long language name decides")
            << QList<double>{300, 300, 4300, 900, 700} << 1350.0 + 10000;
        // Headings wider than the fixed columns add their excess, 700 − 500 = 200 and 650 − 400 =
        // 250, so 450 more on top of 2 × 500 for the language columns.
        QTest::newRow("wide number and status headings widen the grid")
            << QList<double>{700, 650, 500, 500} << 1350.0 + 1000 + 450;
    }
    // At the least width every column holds its heading and the columns leave the scroll bar its room;
    // narrower, the headings still get their room, and the columns no longer fit.
    void mindestbreite() {
        QFETCH(QList<double>, noetig);
        QFETCH(double, breite);
        const double mindest = DisplayMindestbreite(noetig);
        // The least width may lie up to 20 above the exact value, for the rounding of the shares.
        QVERIFY2(mindest >= breite && mindest <= breite + 20, qPrintable(QString::number(mindest)));
        // Checked at the least width and again 300 narrower.
        for (const double b : {mindest, mindest - 300}) {
            const QList<qint32> spalten = DisplaySpaltenbreitenFuer(b, noetig);
            QCOMPARE(spalten.size(), noetig.size());
            for (qsizetype i = 0; i < noetig.size(); ++i)
                QVERIFY2(spalten.at(i) >= noetig.at(i), qPrintable(QString::number(i)));
            const qint32 summe = std::accumulate(spalten.begin(), spalten.end(), 0);
            // The columns fit within the width less the 450 kept free, with 5 to spare for
            // rounding, exactly when b is the least width; 300 narrower they overrun it.
            QCOMPARE(summe <= b - 450 + 5, b == mindest);
        }
    }

    void rechtsklick_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rowSel");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("gewaehlt"); // -1: the selection stays
        // row and rowSel are the ends of the current selection and r the clicked row; with a
        // single row selected, a click on any data row makes that row the selection.
        QTest::newRow("one row, click elsewhere") << 2 << 2 << 7 << 7;
        QTest::newRow("one row, click on it") << 2 << 2 << 2 << 2;
        // A click inside a range of several rows, whichever end was selected first, keeps the
        // range; a click outside it chooses only the clicked row.
        QTest::newRow("inside a range") << 3 << 6 << 4 << -1;
        QTest::newRow("inside a bottom-up range") << 6 << 3 << 3 << -1;
        QTest::newRow("below a range") << 3 << 6 << 7 << 7;
        QTest::newRow("above a bottom-up range") << 6 << 3 << 2 << 2;
        // Row 0, the heading, and rows from the count of 10 on select nothing; 9 is the last row a
        // click selects.
        QTest::newRow("heading row") << 3 << 6 << 0 << -1;
        QTest::newRow("beyond the last row") << 3 << 3 << 10 << -1;
        QTest::newRow("last row") << 3 << 3 << 9 << 9;
    }
    void rechtsklick() {
        QFETCH(int, row);
        QFETCH(int, rowSel);
        QFETCH(int, r);
        QFETCH(int, gewaehlt);
        QCOMPARE(SelCellZeile(row, rowSel, r, 10).value_or(-1), gewaehlt);
    }

    void tasten_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<int>("row");
        QTest::addColumn<DisplayBefehl>("befehl");
        using B = DisplayBefehl;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers keine = Qt::NoModifier;
        // Import, print, refresh and edit need neither count; Ctrl+E and Ctrl+A need gespeichert
        // to be nonzero, Del needs a row, and Ctrl+X needs both.
        QTest::newRow("Ctrl+I") << int(Qt::Key_I) << ctrl << 0 << 0 << B::Importieren;
        QTest::newRow("Ctrl+E") << int(Qt::Key_E) << ctrl << 1 << 1 << B::Exportieren;
        QTest::newRow("Ctrl+E, nothing stored") << int(Qt::Key_E) << ctrl << 0 << 0 << B::Keiner;
        QTest::newRow("Ctrl+M, empty unit") << int(Qt::Key_M) << ctrl << 0 << 0 << B::Editieren;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << 3 << 3 << B::AlleAuswaehlen;
        QTest::newRow("Ctrl+A, nothing stored") << int(Qt::Key_A) << ctrl << 0 << 3 << B::Keiner;
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << 3 << 2 << B::Tauschen;
        QTest::newRow("Ctrl+X, no row") << int(Qt::Key_X) << ctrl << 3 << 0 << B::Keiner;
        QTest::newRow("Ctrl+X, nothing stored") << int(Qt::Key_X) << ctrl << 0 << 2 << B::Keiner;
        // Shift doesn't change Del and Alt with Ctrl doesn't change F5, but Shift added to Ctrl+P,
        // or Alt alone with X, gives no command.
        QTest::newRow("Del") << int(Qt::Key_Delete) << keine << 3 << 2 << B::Loeschen;
        QTest::newRow("Shift+Del") << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 3
                                   << 2 << B::Loeschen;
        QTest::newRow("Del, no row") << int(Qt::Key_Delete) << keine << 3 << 0 << B::Keiner;
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << 0 << 0 << B::Drucken;
        QTest::newRow("F5") << int(Qt::Key_F5) << keine << 0 << 0 << B::Aktualisieren;
        QTest::newRow("Ctrl+Alt+F5") << int(Qt::Key_F5) << (ctrl | Qt::AltModifier) << 0 << 0
                                     << B::Aktualisieren;
        QTest::newRow("Ctrl+Shift+P") << int(Qt::Key_P) << (ctrl | Qt::ShiftModifier) << 0 << 0 << B::Keiner;
        QTest::newRow("P") << int(Qt::Key_P) << keine << 0 << 0 << B::Keiner;
        // The keypad modifier is ignored when keys are matched.
        QTest::newRow("Ctrl+keypad is Ctrl")
            << int(Qt::Key_P) << (ctrl | Qt::KeypadModifier) << 0 << 0 << B::Drucken;
        QTest::newRow("Alt+X") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::AltModifier) << 3 << 2
                               << B::Keiner;
    }
    void tasten() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(int, gespeichert);
        QFETCH(int, row);
        QTEST(DisplayTaste(key, mods, gespeichert, 4, row), "befehl");
    }

    void fragen() {
        // The singular is used when both numbers are equal and the plural otherwise, whichever of
        // the two is larger.
        QCOMPARE(TauschFrage(3, 3),
                 QStringLiteral("Do you really want to exchange the meanings of the selected word?"));
        QCOMPARE(TauschFrage(5, 3),
                 QStringLiteral("Do you really want to exchange the meanings of the selected words?"));
        QCOMPARE(LoeschFrage(2, 2), QStringLiteral("Should the selected word really be deleted?"));
        QCOMPARE(LoeschFrageTitel(2, 2), QStringLiteral("Delete word?"));
        QCOMPARE(LoeschFrage(2, 4), QStringLiteral("Should the selected words really be deleted?"));
        QCOMPARE(LoeschFrageTitel(4, 2), QStringLiteral("Delete words?"));
    }
};

// Runs the slots under a QCoreApplication; no GUI application is created.
QTEST_GUILESS_MAIN(TestVokabelDisplayLogik)
#include "tst_vokabeldisplaylogik.moc"
