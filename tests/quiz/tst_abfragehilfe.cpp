/*
 * Tests the help line shown during a typed quiz. AbfrageMaske hides every letter of the expected
 * answer behind MaskenZeichen but keeps blanks and punctuation, and AbfrageMaskeAufdecken uncovers
 * the words the user has already typed. AbfrageHilfeBerechnen turns this into the text and display
 * style to show. When nothing is uncovered, when help is off, or when the fourth argument is
 * false, a centred bold placeholder replaces the mask.
 */
#include "quiz/abfragehilfe.h"

#include <QTest>

namespace {
// The placeholder expected whenever no word of the answer is uncovered.
const QString EnterAWord = QStringLiteral("< Enter a word >");
}

class TestAbfragehilfe : public QObject {
    Q_OBJECT

private slots:
    // Matching is by whole words and ignores case, but an uncovered word keeps the solution's case
    // ("Der" from "der"). A word found only inside a longer word ("go" in "ago") stays hidden.
    void maske_data() {
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing typed") << "to go (away)"
                                       << "" << EnterAWord;
        QTest::newRow("required word") << "to go (away)"
                                       << "go" << u"¬¬ go (¬¬¬¬)"_qs;
        QTest::newRow("optional word in another case") << "to go (away)"
                                                       << "AWAY" << u"¬¬ ¬¬ (away)"_qs;
        QTest::newRow("required word in another case") << "to go (away)"
                                                       << "TO" << u"to ¬¬ (¬¬¬¬)"_qs;
        QTest::newRow("all words") << "to go (away)"
                                   << "away to go"
                                   << "to go (away)";
        QTest::newRow("a word inside another stays hidden") << "ago go"
                                                            << "go" << u"¬¬¬ go"_qs;
        QTest::newRow("only inside another word") << "ago"
                                                  << "go" << EnterAWord;
        // Blanks and punctuation are never masked, so once every word is typed the text equals the
        // solution.
        QTest::newRow("punctuation was visible all along") << "go, went"
                                                           << "go went"
                                                           << "go, went";
        QTest::newRow("a wrong word uncovers nothing") << "to go (away)"
                                                       << "run" << EnterAWord;
        QTest::newRow("wrong and right words") << "to go (away)"
                                               << "run go" << u"¬¬ go (¬¬¬¬)"_qs;
        QTest::newRow("leading blanks keep their place") << "  der Hund"
                                                         << "hund" << u"  ¬¬¬ Hund"_qs;
        QTest::newRow("every place of a word") << "go - go"
                                               << "go"
                                               << "go - go";
        // Separators in the typed answer split it into words too, so "mail!" yields "mail" and
        // uncovers the part after the hyphen.
        QTest::newRow("separators of the answer") << "e-mail"
                                                  << "mail!" << u"¬-mail"_qs;
        // Parentheses split words even without blanks, and an unclosed parenthesis still does.
        QTest::newRow("glued group") << "word(s)"
                                     << "word" << u"word(¬)"_qs;
        QTest::newRow("unclosed group") << "(to go"
                                        << "go" << u"(¬¬ go"_qs;
        QTest::newRow("the solution's own case") << "Der Hund"
                                                 << "der" << u"Der ¬¬¬¬"_qs;
    }
    void maske() {
        QFETCH(QString, erwartet);
        QFETCH(QString, antwort);
        QFETCH(QString, text);
        const AbfrageHilfeAnzeige a = AbfrageHilfeBerechnen(erwartet, antwort, true);
        QCOMPARE(a.text, text);
        // The style follows the kind of text. A mask is shown at size 14 with colour 0. The
        // placeholder is centred and bold at size 10, with the other colour value.
        const bool istMaske = text != EnterAWord;
        QCOMPARE(a.maske, istMaske);
        QCOMPARE(a.zentriert, !istMaske);
        QCOMPARE(a.fett, !istMaske);
        QCOMPARE(a.schriftgroesse, istMaske ? 14 : 10);
        QCOMPARE(a.farbe, istMaske ? 0 : qint32(0x8000000Cu));
    }

    void platzhalter() {
        QCOMPARE(AbfrageMaske(QStringLiteral("to go (away)")), u"¬¬ ¬¬ (¬¬¬¬)"_qs);
        // Each of ; / . , - : ? ! stays in place while every letter between them is masked.
        QCOMPARE(AbfrageMaske(QStringLiteral("a;b/c.d,e-f:g?h!")), u"¬;¬/¬.¬,¬-¬:¬?¬!"_qs);
        QCOMPARE(MaskenZeichen, QChar(0x00AC));
    }

    void hilfeAus() {
        const AbfrageHilfeAnzeige a =
            AbfrageHilfeBerechnen(QStringLiteral("go"), QStringLiteral("go"), false);
        // With help off, the placeholder states that, using the same style as the empty-mask
        // placeholder.
        QCOMPARE(a.text, QStringLiteral("< Requuest help deactivated >"));
        QVERIFY(!a.maske);
        QVERIFY(a.zentriert);
        QVERIFY(a.fett);
        QCOMPARE(a.schriftgroesse, 10);
        QCOMPARE(a.farbe, qint32(0x8000000Cu));
        // Switching the help on shows the mask at once.
        QCOMPARE(AbfrageHilfeBerechnen(QStringLiteral("go"), QStringLiteral("go"), true).text,
                 QStringLiteral("go"));
    }

    void ohneAktuellesWort() {
        // With false as the fourth argument, even a fully typed answer shows the placeholder.
        QCOMPARE(AbfrageHilfeBerechnen(QStringLiteral("go"), QStringLiteral("go"), true, false).text,
                 EnterAWord);
    }

    void aufdeckAnzahl() {
        int anzahl = -1;
        // The counter passed by pointer receives how many places were uncovered: at least 2 for
        // both "go"s. It is overwritten rather than added to, because the second call gives 0 even
        // though the counter held the earlier count.
        QCOMPARE(AbfrageMaskeAufdecken(QStringLiteral("go - go"), QStringLiteral("go"), &anzahl), "go - go");
        QVERIFY(anzahl >= 2);
        AbfrageMaskeAufdecken(QStringLiteral("go"), QStringLiteral("went"), &anzahl);
        QCOMPARE(anzahl, 0);
    }
};

QTEST_GUILESS_MAIN(TestAbfragehilfe)
#include "tst_abfragehilfe.moc"
