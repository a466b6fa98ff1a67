/*
 * Tests the learning bars: LernbalkenErzeugen puts a Lernbalken of back panels and state bars for
 * two directions on a form, and VokabelStatusAnzeigen, which gets only that form, colours each
 * state bar by its grade, sets its width to a share of its back panel, sets the tool tips and
 * writes the count into a label. LernbalkenZeichnen draws a single bar. The checks compare palette
 * colours, widths counted in sixths, tool tips and the label's text.
 */
#include "widgets/lernbalkenanzeige.h"
#include "widgets/masse.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

// A stand-in for a quiz window: the five named controls, nothing else.
class TstLernbalken : public QObject {
    Q_OBJECT
private slots:
    void wortbalken_data();
    void wortbalken();
    void unbekannteNoteBehaeltFarbe();
    void hauptfensterMaltDunkelrot();
};

namespace {

struct Quizfenster {
    QWidget form;
    Lernbalken b;
    QLabel* anzahl;
    Quizfenster() {
        b = LernbalkenErzeugen(&form);
        // The back panels are 660 + 90 = 750 twips wide. Less the 60 twips kept at 735 that leaves
        // 690 twips, which is 115 twips per sixth.
        b.dnfBack->setGeometry(0, 0, twipsZuPixelX(660 + 15 * 6), 10);
        b.fndBack->setGeometry(0, 20, twipsZuPixelX(660 + 15 * 6), 10);
        anzahl = new QLabel(&form);
        // VokabelStatusAnzeigen gets only the form, and the count checked at 741 is found in this
        // label by its object name.
        anzahl->setObjectName(QStringLiteral("lblAnzahlAbfragen"));
    }
};

QColor farbe(QWidget* w) {
    return w->palette().color(QPalette::Window);
}

} // namespace

void TstLernbalken::wortbalken_data() {
    QTest::addColumn<int>("noteFL");
    QTest::addColumn<int>("noteEN");
    QTest::addColumn<QColor>("farbeFL");
    QTest::addColumn<QColor>("farbeEN");
    QTest::addColumn<int>("sechstelFL");
    QTest::addColumn<int>("sechstelEN");
    // In every row the bar's sixths are 7 minus its grade: grade 2 fills 5/6, which is 575 of the
    // 690 usable twips, and grade 5 fills 2/6.
    QTest::newRow("2 and 5") << 2 << 5 << QColor(0, 255, 0) << QColor(255, 0, 0) << 5 << 2;
    QTest::newRow("1 and 6") << 1 << 6 << QColor(0, 128, 0) << QColor(128, 0, 0) << 6 << 1;
    QTest::newRow("3 and 4") << 3 << 4 << QColor(255, 255, 0) << QColor(255, 128, 0) << 4 << 3;
}

void TstLernbalken::wortbalken() {
    QFETCH(int, noteFL);
    QFETCH(int, noteEN);
    QFETCH(QColor, farbeFL);
    QFETCH(QColor, farbeEN);
    QFETCH(int, sechstelFL);
    QFETCH(int, sechstelEN);
    Quizfenster q;
    VokabelStatusAnzeigen(&q.form, noteFL, QStringLiteral("FL: x"), noteEN, QStringLiteral("EN: y"), 17);
    QCOMPARE(farbe(q.b.dnfState), farbeFL);
    QCOMPARE(farbe(q.b.fndState), farbeEN);
    QCOMPARE(farbe(q.b.dnfBack), QColor(Qt::white));
    QCOMPARE(farbe(q.b.fndBack), QColor(Qt::white));
    // Usable width: the back panel less 60 twips.
    const double nutz = pixelZuTwipsX(q.b.dnfBack->width()) - 60;
    QCOMPARE(q.b.dnfState->width(), twipsZuPixelX(nutz * sechstelFL / 6));
    QCOMPARE(q.b.fndState->width(), twipsZuPixelX(nutz * sechstelEN / 6));
    QCOMPARE(q.b.dnfState->toolTip(), QStringLiteral("FL: x"));
    QCOMPARE(q.b.dnfBack->toolTip(), QStringLiteral("FL: x"));
    QCOMPARE(q.b.fndState->toolTip(), QStringLiteral("EN: y"));
    QCOMPARE(q.anzahl->text(), QStringLiteral("17"));
}

void TstLernbalken::unbekannteNoteBehaeltFarbe() {
    Quizfenster q;
    VokabelStatusAnzeigen(&q.form, 2, QString(), 2, QString(), 0);
    // Grades 0 and 9 lie outside 1 to 6, and both bars keep the green they got for grade 2 in the
    // call before.
    VokabelStatusAnzeigen(&q.form, 0, QString(), 9, QString(), 0);
    QCOMPARE(farbe(q.b.dnfState), QColor(0, 255, 0));
    QCOMPARE(farbe(q.b.fndState), QColor(0, 255, 0));
}

void TstLernbalken::hauptfensterMaltDunkelrot() {
    Quizfenster q;
    LernbalkenZeichnen(q.b.dnfBack, q.b.dnfState, 2, QString(), true);
    // With the last argument true, grade 0 turns the bar to (128, 0, 0), the colour grade 6 gets
    // in wortbalken, instead of keeping grade 2's green as at 747.
    LernbalkenZeichnen(q.b.dnfBack, q.b.dnfState, 0, QString(), true);
    QCOMPARE(farbe(q.b.dnfState), QColor(128, 0, 0));
}

QTEST_MAIN(TstLernbalken)
#include "tst_lernbalken.moc"
