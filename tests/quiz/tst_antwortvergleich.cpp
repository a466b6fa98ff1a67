/*
 * Data-driven QTest cases pin down how vergleiche judges a typed answer against a stored solution:
 * case, word order, repeats and separators do not count, words in parentheses may be left out,
 * every other solution word must be typed, and a typed word that is not in the solution makes the
 * answer wrong. gleicheTexte feeds Unicode-equivalent spellings through vergleiche in both
 * directions. normalisieren checks the text AntwortNormalisieren produces, with istAntwort telling
 * an answer from a solution. wortlisten inspects the required, optional and answer lists of
 * WortlistenBilden directly, including the MaxWoerter cap. Each _data slot fills the rows that the
 * slot of the same name then reads by column name.
 */
#include "quiz/antwortvergleich.h"

#include <QTest>

class TestAntwortvergleich : public QObject {
    Q_OBJECT

private slots:
    void vergleich_data() {
        // The column names must match the QFETCH names in vergleich; each row is a stored
        // solution, a typed answer and the expected verdict.
        QTest::addColumn<QString>("loesung");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("richtig");
        QTest::newRow("case") << "to go"
                              << "TO GO" << true;
        QTest::newRow("order is free") << "the house"
                                       << "house the" << true;
        QTest::newRow("optional word left out") << "(to) go"
                                                << "go" << true;
        QTest::newRow("optional word typed") << "(to) go"
                                             << "to go" << true;
        QTest::newRow("required word missing") << "(to) go"
                                               << "to" << false;
        QTest::newRow("separated list in any order") << "go, went, gone"
                                                     << "gone went go" << true;
        QTest::newRow("one of a list missing") << "go, went, gone"
                                               << "go went" << false;
        // A slash separates like a blank and offers no choice: "go/goes" gives two required words,
        // so "go" alone fails and both words in any order pass.
        QTest::newRow("slash is no alternative") << "go/goes"
                                                 << "go" << false;
        QTest::newRow("slash needs both") << "go/goes"
                                          << "goes go" << true;
        QTest::newRow("repeats are free") << "go"
                                          << "go go" << true;
        QTest::newRow("full stop separates") << "Haus"
                                             << "haus." << true;
        // The hyphen splits "e-mail" into two words, so the single word "email" matches neither of
        // them.
        QTest::newRow("hyphen splits") << "e-mail"
                                       << "email" << false;
        QTest::newRow("hyphen as blank") << "e-mail"
                                         << "e mail" << true;
        // "word(s)" is read as "word (s)", which is "word" plus an optional "s", so the glued
        // spelling "words" is a stranger.
        QTest::newRow("glued parenthesis is a word of its own") << "word(s)"
                                                                << "words" << false;
        QTest::newRow("glued parenthesis typed apart") << "word(s)"
                                                       << "word s" << true;
        // An opening parenthesis that is never closed makes every word after it optional, as the
        // wortlisten slot shows for "Der (kleine Hund".
        QTest::newRow("unclosed parenthesis makes the rest optional") << "(to go"
                                                                      << "go" << true;
        // Parentheses in the answer are dropped as blanks, so the typed "(to) go" becomes "to go".
        QTest::newRow("answer parentheses are blanks") << "to go"
                                                       << "(to) go" << true;
        // Empty cases: no typed words fail against a required word, two empty texts pass, and any
        // typed word fails against an empty solution because it is a stranger.
        QTest::newRow("empty answer") << "house"
                                      << "" << false;
        QTest::newRow("both empty") << ""
                                    << "" << true;
        QTest::newRow("empty solution") << ""
                                        << "house" << false;
        QTest::newRow("blanks around") << "  to go "
                                       << "to go   " << true;
        QTest::newRow("only separators typed") << "go"
                                               << ",.;" << false;
        // For "((a))" the lists become optional "(a" and required ")", so a plain "a" misses the
        // required word; the next row expects the whole text typed again, apart from case, to pass
        // anyway.
        QTest::newRow("nested parentheses") << "((a))"
                                            << "a" << false;
        QTest::newRow("nested parentheses typed exactly") << "((a))"
                                                          << "((A))" << true;
        // "()" yields a required word that no ordinary answer can supply; only the exact text
        // passes.
        QTest::newRow("empty parentheses") << "()"
                                           << "x" << false;
        QTest::newRow("empty parentheses typed exactly") << "()"
                                                         << "()" << true;
        // When every solution word is optional, any subset of them passes, even a single word, but
        // a word from outside the solution still fails.
        QTest::newRow("only optional words") << "(to go)"
                                             << "go to" << true;
        QTest::newRow("only optional words, one") << "(to go)"
                                                  << "to" << true;
        QTest::newRow("only optional words, a stranger") << "(to go)"
                                                         << "to come" << false;
        QTest::newRow("leading and trailing separators") << ",go."
                                                         << "go" << true;
        // With no opening parenthesis the ")" is not read as a group; the rows expect only the
        // exact text to be accepted.
        QTest::newRow("unopened parenthesis needs the exact text") << "go)"
                                                                   << "go" << false;
        QTest::newRow("optional group in the middle") << "to (quickly) run away"
                                                      << "away run to" << true;
        // Every required word is present here; the single stranger "fast" is enough to fail the
        // answer.
        QTest::newRow("a wrong extra word") << "to (quickly) run away"
                                            << "to run away fast" << false;
        QTest::newRow("two groups") << "(a) b (c)"
                                    << "c b" << true;
        QTest::newRow("case inside words") << "Der Hund"
                                           << "der hund!" << true;
        // The solution has twenty words a to t; the answer's twenty-first word "x" lies past the
        // cap and is never stored, so it cannot count as a stranger.
        QTest::newRow("a word past the twentieth is not stored")
            << "a b c d e f g h i j k l m n o p q r s t"
            << "t s r q p o n m l k j i h g f e d c b a x" << true;
        // The cap drops nothing from a twenty-word solution, so leaving out "t" is still detected.
        QTest::newRow("a missing word among the first twenty")
            << "a b c d e f g h i j k l m n o p q r s t"
            << "a b c d e f g h i j k l m n o p q r s" << false;
    }

    // Texts that Unicode counts as the same answer, whichever way the word or the answer was written.
    void gleicheTexte_data() {
        QTest::addColumn<QString>("loesung");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("richtig");
        QTest::newRow("decomposed umlaut typed, composed stored") << "M\u00E4dchen"
                                                                  << "Ma\u0308dchen" << true;
        QTest::newRow("composed umlaut typed, decomposed stored") << "die Ma\u0308nner"
                                                                  << "M\u00E4nner die" << true;
        QTest::newRow("decomposed capitals") << "\u00FCber"
                                             << "U\u0308BER" << true;
        QTest::newRow("decomposed umlaut inside an optional word") << "(zu) gro\u00DF"
                                                                   << "zu gro\u00DF" << true;
        // Two combining marks typed in either order must compare equal, which needs canonical
        // reordering of the marks rather than a comparison of code units.
        QTest::newRow("Arabic marks, shadda first typed") << "\u0645\u062F\u064E\u0651"
                                                          << "\u0645\u062F\u0651\u064E" << true;
        QTest::newRow("Arabic marks, fatha first typed") << "\u0645\u062F\u0651\u064E"
                                                         << "\u0645\u062F\u064E\u0651" << true;
        // A presentation ligature must match its separate letters, and the next rows extend this
        // to a Latin ligature and full-width letters; the rows thus expect compatibility
        // equivalence, not just canonical equivalence.
        QTest::newRow("lam and alef typed, ligature stored") << "\u0633\uFEFB\u0645"
                                                             << "\u0633\u0644\u0627\u0645" << true;
        QTest::newRow("ligature typed, lam and alef stored") << "\u0633\u0644\u0627\u0645"
                                                             << "\u0633\uFEFB\u0645" << true;
        QTest::newRow("Latin ligature") << "\uFB01sh"
                                        << "fish" << true;
        QTest::newRow("full-width letters") << "Haus"
                                            << "\uFF48\uFF41\uFF55\uFF53" << true;
        QTest::newRow("no-break space between words") << "to go"
                                                      << "to\u00A0go" << true;
        // The negative rows check that normalisation keeps marks: another mark, a missing mark, a
        // doubled mark or a different letter must each still count as a wrong answer.
        QTest::newRow("another vowel") << "M\u00E4dchen"
                                       << "Mo\u0308dchen" << false;
        QTest::newRow("the letter without its mark") << "M\u00E4dchen"
                                                     << "Madchen" << false;
        QTest::newRow("the mark on another letter") << "M\u00E4dchen"
                                                    << "Ma\u0308\u0308dchen" << false;
        QTest::newRow("another Arabic mark") << "\u0645\u062F\u0651\u064E"
                                             << "\u0645\u062F\u064F\u0651" << false;
        QTest::newRow("Arabic without its marks") << "\u0645\u062F\u0651\u064E"
                                                  << "\u0645\u062F" << false;
        QTest::newRow("lam and alef maksura against the ligature") << "\u0633\uFEFB\u0645"
                                                                   << "\u0633\u0644\u0649\u0645" << false;
    }
    void gleicheTexte() {
        QFETCH(QString, loesung);
        QFETCH(QString, antwort);
        QFETCH(bool, richtig);
        QCOMPARE(vergleiche(loesung, antwort), richtig);
        // Each row holds either way round: which form is stored and which typed does not matter.
        QCOMPARE(vergleiche(antwort, loesung), richtig);
    }

    // Only one direction is tested here, because rows such as "empty solution" and "a wrong extra
    // word" give different verdicts when the two texts are swapped.
    void vergleich() {
        QFETCH(QString, loesung);
        QFETCH(QString, antwort);
        QFETCH(bool, richtig);
        QCOMPARE(vergleiche(loesung, antwort), richtig);
    }

    void normalisieren_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("istAntwort");
        QTest::addColumn<QString>("ergebnis");
        // A run of commas, blanks, semicolons and an exclamation mark collapses to a single blank.
        QTest::newRow("runs of separators") << "go,  went; gone!" << false << "go went gone";
        // A blank is inserted before a parenthesis glued to a word, and the blank after an opening
        // parenthesis is removed, so groups always start right at their first word.
        QTest::newRow("glued parenthesis") << "word(s)" << false << "word (s)";
        QTest::newRow("leading group") << "(to) go" << false << "(to) go";
        QTest::newRow("separator after an opening parenthesis") << "a ( b)" << false << "a (b)";
        // In answer mode the parentheses themselves are removed and become blanks.
        QTest::newRow("parentheses in an answer") << "(to) go" << true << "to go";
        QTest::newRow("ends") << " ,go. " << false << "go";
    }
    void normalisieren() {
        QFETCH(QString, text);
        QFETCH(bool, istAntwort);
        QFETCH(QString, ergebnis);
        QCOMPARE(AntwortNormalisieren(text, istAntwort), ergebnis);
    }

    void wortlisten() {
        // Only the first "(" opens a group and the first ")" closes it, so the inner "(a" lands in
        // the optional list while the trailing ")" becomes a required word; the typed "A" arrives
        // lowercased as "a".
        const Wortlisten l = WortlistenBilden(QStringLiteral("((a))"), QStringLiteral("A"), true);
        QCOMPARE(l.optional, QStringList{QStringLiteral("(a")});
        QCOMPARE(l.pflicht, QStringList{QStringLiteral(")")});
        QCOMPARE(l.antwort, QStringList{QStringLiteral("a")});

        // An unclosed group takes every word up to the end, and an empty answer text yields an
        // empty answer list.
        const Wortlisten offen = WortlistenBilden(QStringLiteral("Der (kleine Hund"), QString(), false);
        QCOMPARE(offen.pflicht, QStringList{QStringLiteral("Der")});
        QCOMPARE(offen.optional, (QStringList{QStringLiteral("kleine"), QStringLiteral("Hund")}));
        QVERIFY(offen.antwort.isEmpty());

        // Thirty words "w0 " to "w29 " exceed the cap, and both the required list and the answer
        // list are cut to exactly MaxWoerter entries.
        QString lang;
        for (int i = 0; i < 30; ++i)
            lang += QStringLiteral("w%1 ").arg(i);
        QCOMPARE(WortlistenBilden(lang, lang, true).pflicht.size(), Wortlisten::MaxWoerter);
        QCOMPARE(WortlistenBilden(lang, lang, true).antwort.size(), Wortlisten::MaxWoerter);
    }
};

// QTEST_GUILESS_MAIN is enough because these tests build no widgets.
QTEST_GUILESS_MAIN(TestAntwortvergleich)
#include "tst_antwortvergleich.moc"
