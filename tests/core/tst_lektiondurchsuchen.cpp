/*
 * Tests the search of one unit file, which appends matching words to the hit list in the
 * application state and stops at 100 hits. Each test builds a fresh AppFixture in init, writes
 * unit files from wortZeile lines, mostly behind the kopfV30 header, and calls LektionDurchsuchen
 * through suchen with option letters. treffer reads the 1-based hit list back. Hits pile up across
 * calls until SuchTrefferAnzahl is reset, so several calls act as one search over several units.
 * Messages land in ui.meldungen and status texts in status_. Some tests first load the unit with
 * LektionLaden, to check that the search ends a damaged file where loading does.
 */
#include "appfixture.h"
#include "core/lektiondurchsuchen.h"
#include "core/lektionsdatei.h"
#include "core/suchmuster.h"
#include "dateihilfen.h"

#include <QDir>
#include <QTest>
#include <optional>

Q_DECLARE_METATYPE(Suchoptionen)

namespace {

// Options by their letters: F foreign word, D meaning, A annotation, B beginning of the word.
Suchoptionen optionen(const QString& o) {
    // Each letter is looked up with contains, so order doesn't matter, other letters are ignored,
    // and an empty string turns every option off.
    return Suchoptionen{o.contains(u'F'), o.contains(u'D'), o.contains(u'A'), o.contains(u'B')};
}

// Builds anzahl lines named name0, name1 and so on, each with count 1. Their meaning and note hold
// neither wort nor Wort, so for the names used here only the foreign words can match.
QByteArray worte(int anzahl, const QByteArray& name) {
    QByteArray inhalt;
    for (int i = 0; i < anzahl; ++i)
        inhalt += wortZeile("1", name + QByteArray::number(i), "meaning", "note");
    return inhalt;
}

} // namespace

// The search of one unit file: the matching rules, the 100-hit limit and the files it can't read.
class TestLektionDurchsuchen : public QObject {
    Q_OBJECT

    std::optional<AppFixture> f_;
    // Every text the search sends to its status target, in order.
    QStringList status_;

    QString pfad(const QString& name = QStringLiteral("Unit 1")) const {
        return f_->env.pfad(name + QStringLiteral(".lek"));
    }
    void suchen(const QString& datei, const QString& text, const QString& o,
                const QString& lektion = QStringLiteral("Unit 1")) {
        // The unit name given here is what each new hit stores as its Lektion.
        LektionDurchsuchen(f_->st, datei, text, lektion, optionen(o));
    }
    QStringList treffer() const {
        QStringList t;
        // The hit list is indexed from 1 to SuchTrefferAnzahl.
        for (int i = 1; i <= f_->st.SuchTrefferAnzahl; ++i)
            t << f_->st.SuchTreffer[std::size_t(i)].Fremdwort;
        return t;
    }

private slots:
    void init() {
        f_.emplace();
        status_.clear();
        // Routes status texts into status_ for the current test only, since the fixture that holds
        // the target is rebuilt for each test.
        f_->ui.setSuchstatusZiel([this](const QString& text) { status_ << text; });
    }
    void cleanup() { f_.reset(); }

    void regeln_data();
    void regeln();
    void gleicheTexte_data();
    void gleicheTexte();
    void trefferFelder();
    void hundertTreffer();
    void hundertUndEinTreffer();
    void dateien_data();
    void dateien();
    void gemischteKodierung();
    void ohneDatei();
    void beschaedigteZeile_data();
    void beschaedigteZeile();
    void beschaedigteZeileZwischenTreffern_data();
    void beschaedigteZeileZwischenTreffern();
    void langerText();
    void wortTabelleBleibt();
};

void TestLektionDurchsuchen::regeln_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("optionen");
    QTest::addColumn<QStringList>("erwartet");
    // B restricts matches to the start of a field: Kabel and Rabe hold ab only inside.
    QTest::newRow("beginning: ab finds Abend, not Kabel or Rabe") << "ab"
                                                                  << "FB" << QStringList{"Abend"};
    QTest::newRow("anywhere: ab finds all three") << "ab"
                                                  << "F" << QStringList{"Abend", "Kabel", "Rabe"};
    QTest::newRow("case ignored") << "AB"
                                  << "FB" << QStringList{"Abend"};
    // Case folding covers accented capitals: the lower-case text finds ÉCOLE.
    QTest::newRow("accented capitals") << "\u00E9cole"
                                       << "FB" << QStringList{"\u00C9COLE", "\u00E9cole maternelle"};
    QTest::newRow("umlaut, upper case text") << "\u00D6L"
                                             << "FB" << QStringList{"\u00D6l"};
    QTest::newRow("sharp s among capitals") << "STRA\u00DFE"
                                            << "F" << QStringList{"Stra\u00DFe"};
    QTest::newRow("first occurrence must be the start") << "an"
                                                        << "FB" << QStringList{};
    // Abend's own meaning is evening; only Haus holds abend, in its meaning house abend.
    QTest::newRow("meaning only") << "abend"
                                  << "D" << QStringList{"Haus"};
    QTest::newRow("foreign word or meaning, one hit each") << "abend"
                                                           << "FD" << QStringList{"Abend", "Haus"};
    // Kabel is found through its note ab und zu and Straße through Ab-kürzung. The foreign words
    // play no part without F.
    QTest::newRow("annotation only, beginning") << "ab"
                                                << "AB" << QStringList{"Kabel", "Stra\u00DFe"};
    QTest::newRow("annotation only: the foreign word does not count") << "Rabe"
                                                                      << "A" << QStringList{};
    // Kabel matches in its foreign word and its note yet appears once. Hits come in file order, so
    // Haus, found by its meaning, comes last.
    QTest::newRow("a word matching in two fields gives one hit")
        << "ab"
        << "FDA" << QStringList{"Abend", "Kabel", "Rabe", "Stra\u00DFe", "Haus"};
    QTest::newRow("nothing ticked finds nothing") << "ab"
                                                  << "" << QStringList{};
    // The text is matched as literal characters, so *, ?, ., brackets and a regular expression
    // only find themselves.
    QTest::newRow("wildcard characters are plain") << "*c?"
                                                   << "F" << QStringList{"a.b*c?"};
    QTest::newRow("a dot is a dot") << "."
                                    << "F" << QStringList{"a.b*c?"};
    QTest::newRow("brackets are plain") << "[x]"
                                        << "D" << QStringList{"a.b*c?"};
    QTest::newRow("regular expression is plain") << "a.b"
                                                 << "FB" << QStringList{"a.b*c?"};
    // Blanks in the text are kept, not trimmed. One blank also finds the space inside école
    // maternelle, and leading blanks must match at the start of the field.
    QTest::newRow("two blanks") << "  "
                                << "F" << QStringList{"  Leerzeichen"};
    QTest::newRow("one blank") << " "
                               << "F" << QStringList{"\u00E9cole maternelle", "  Leerzeichen"};
    QTest::newRow("blanks at the beginning") << "  l"
                                             << "FB" << QStringList{"  Leerzeichen"};
    // An empty text with B matches at the start of every field, so all ten words come back in file
    // order.
    QTest::newRow("empty text matches every word")
        << ""
        << "FB" << QStringList{"Abend",       "Kabel",      "Rabe",
                               "Stra\u00DFe", "\u00C9COLE", "\u00E9cole maternelle",
                               "a.b*c?",      "Haus",       "  Leerzeichen",
                               "\u00D6l"};
    QTest::newRow("longer than every word") << "Abendessen"
                                            << "FDA" << QStringList{};
}

void TestLektionDurchsuchen::regeln() {
    QFETCH(QString, text);
    QFETCH(QString, optionen);
    QFETCH(QStringList, erwartet);
    // A byte escape is split from a following hex-digit letter by adjacent literals; otherwise the
    // escape would absorb the e, C or c that follows.
    dateiSchreiben(pfad(),
                   kopfV30 + wortZeile("1", "Abend", "evening") +
                       wortZeile("2", "Kabel", "cable", "ab und zu") + wortZeile("0", "Rabe", "raven") +
                       wortZeile("0",
                                 "Stra\xC3\x9F"
                                 "e",
                                 "street", "Ab-k\xC3\xBCrzung: Str.") +
                       wortZeile("0",
                                 "\xC3\x89"
                                 "COLE",
                                 "school", "f.") +
                       wortZeile("0",
                                 "\xC3\xA9"
                                 "cole maternelle",
                                 "nursery school") +
                       wortZeile("0", "a.b*c?", "wildcards [x]", "(regex)") +
                       wortZeile("0", "Haus", "house abend") + wortZeile("0", "  Leerzeichen", "blanks") +
                       wortZeile("0", "\xC3\x96l", "oil", "\xC3\xB6l ist teuer"));
    suchen(pfad(), text, optionen);
    QCOMPARE(treffer(), erwartet);
    QVERIFY(!f_->st.SuchAbbruchZuViele);
    QVERIFY(f_->ui.meldungen.isEmpty());
    QVERIFY(status_.isEmpty());
}

// Words stored in either form are found by a text in either form, and the hits keep the stored form.
void TestLektionDurchsuchen::gleicheTexte_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("optionen");
    QTest::addColumn<QStringList>("erwartet");
    const QString maenner = QStringLiteral("M\u00E4nner");
    const QString maedchen = QStringLiteral("Ma\u0308dchen");
    const QString maerz = QStringLiteral("M\u00E4rz");
    // madd stores shadda before fatha; the two Arabic-mark rows search with both orders.
    const QString madd = QStringLiteral("\u0645\u062F\u0651\u064E");
    // salamLigatur writes lam and alef as the single ligature U+FEFB, while salam writes them as
    // two letters.
    const QString salamLigatur = QStringLiteral("\u0633\uFEFB\u0645");
    const QString salam = QStringLiteral("\u0633\u0644\u0627\u0645");
    // The rows expect equivalent spellings to compare equal: composed and decomposed ä, both
    // orders of two Arabic marks, and the lam-alef ligature against its two letters. A different
    // vowel or mark finds nothing.
    QTest::newRow("composed umlaut") << "M\u00E4"
                                     << "FB" << QStringList{maenner, maedchen, maerz};
    QTest::newRow("decomposed umlaut") << "ma\u0308"
                                       << "FB" << QStringList{maenner, maedchen, maerz};
    QTest::newRow("decomposed umlaut in the meaning") << "ma\u0308dchen"
                                                      << "D" << QStringList{QStringLiteral("M\u00E4dchen")};
    // Ma finds only Mann, so the decomposed Mädchen is not matched through its plain a.
    QTest::newRow("the letter without the mark") << "Ma"
                                                 << "FB" << QStringList{QStringLiteral("Mann")};
    QTest::newRow("another vowel") << "M\u00F6"
                                   << "F" << QStringList{};
    QTest::newRow("Arabic marks, fatha first") << "\u062F\u064E\u0651"
                                               << "F" << QStringList{madd};
    QTest::newRow("Arabic marks, shadda first") << "\u062F\u0651\u064E"
                                                << "F" << QStringList{madd};
    QTest::newRow("another Arabic mark") << "\u062F\u064F"
                                         << "F" << QStringList{};
    QTest::newRow("lam and alef") << "\u0633\u0644\u0627"
                                  << "FB" << QStringList{salamLigatur, salam};
    QTest::newRow("the ligature") << "\uFEFB"
                                  << "F" << QStringList{salamLigatur, salam};
    QTest::newRow("lam and alef maksura") << "\u0644\u0649"
                                          << "F" << QStringList{};
}

void TestLektionDurchsuchen::gleicheTexte() {
    QFETCH(QString, text);
    QFETCH(QString, optionen);
    QFETCH(QStringList, erwartet);
    QStringList gefunden;
    // The three ä words are written as composed UTF-8, decomposed UTF-8 and one Windows-1252 byte.
    // Mann carries a composed Mädchen as its meaning, for the D row.
    dateiSchreiben(pfad(),
                   kopfV30 + wortZeile("0", "M\xC3\xA4nner", "men") +
                       wortZeile("0",
                                 "Ma\xCC\x88"
                                 "dchen",
                                 "girl") +
                       wortZeile("0", "M\xE4rz", "March") + // Windows-1252
                       wortZeile("0", QStringLiteral("\u0645\u062F\u0651\u064E").toUtf8(), "to extend") +
                       wortZeile("0", QStringLiteral("\u0633\uFEFB\u0645").toUtf8(), "peace") +
                       wortZeile("0", QStringLiteral("\u0633\u0644\u0627\u0645").toUtf8(), "peace") +
                       wortZeile("0", "Mann",
                                 "M\xC3\xA4"
                                 "dchen"));
    suchen(pfad(), text, optionen);
    for (int i = 1; i <= f_->st.SuchTrefferAnzahl; ++i) {
        const SuchTrefferEintrag& t = f_->st.SuchTreffer[std::size_t(i)];
        // With D alone the meaning is the field that matched, so the meaning is what gets
        // collected.
        gefunden << (optionen == u"D" ? t.Deutschwort : t.Fremdwort);
    }
    QCOMPARE(gefunden, erwartet);
}

void TestLektionDurchsuchen::trefferFelder() {
    dateiSchreiben(pfad(), kopfV30 + wortZeile("4", "perro", "dog", "m.") + wortZeile("1", "gato", "cat"));
    // Starting from one hit, the new hits must land at positions 2 and 3.
    f_->st.SuchTrefferAnzahl = 1; // a hit of an earlier unit of the same search
    // g is in the meaning dog and in gato, so both words are hits under FDA.
    suchen(pfad(), QStringLiteral("g"), QStringLiteral("FDA"), QStringLiteral("Lecci\u00F3n 2"));
    QCOMPARE(f_->st.SuchTrefferAnzahl, 3);
    const SuchTrefferEintrag& a = f_->st.SuchTreffer[2];
    QCOMPARE(a.Fremdwort, QStringLiteral("perro"));
    QCOMPARE(a.Deutschwort, QStringLiteral("dog"));
    QCOMPARE(a.Anmerkung, QStringLiteral("m."));
    QCOMPARE(a.Lektion, QStringLiteral("Lecci\u00F3n 2"));
    QCOMPARE(f_->st.SuchTreffer[3].Fremdwort, QStringLiteral("gato"));
    // A word without a note gives an empty annotation.
    QCOMPARE(f_->st.SuchTreffer[3].Anmerkung, QString());
}

void TestLektionDurchsuchen::hundertTreffer() {
    dateiSchreiben(pfad(QStringLiteral("a")), kopfV30 + worte(60, "wort"));
    dateiSchreiben(pfad(QStringLiteral("b")), kopfV30 + worte(40, "Wort"));
    // 60 plus 40 hits reach exactly 100, which is still allowed: no stop flag and no message. The
    // upper-case Wort names match the lower-case text.
    suchen(pfad(QStringLiteral("a")), QStringLiteral("wort"), QStringLiteral("FB"), QStringLiteral("a"));
    suchen(pfad(QStringLiteral("b")), QStringLiteral("wort"), QStringLiteral("FB"), QStringLiteral("b"));
    QCOMPARE(f_->st.SuchTrefferAnzahl, 100);
    QVERIFY(!f_->st.SuchAbbruchZuViele);
    QVERIFY(f_->ui.meldungen.isEmpty());
    QCOMPARE(f_->st.SuchTreffer[100].Fremdwort, QStringLiteral("Wort39"));
    QCOMPARE(f_->st.SuchTreffer[100].Lektion, QStringLiteral("b"));
}

void TestLektionDurchsuchen::hundertUndEinTreffer() {
    dateiSchreiben(pfad(QStringLiteral("a")), kopfV30 + worte(60, "wort"));
    dateiSchreiben(pfad(QStringLiteral("b")), kopfV30 + worte(41, "wort"));
    dateiSchreiben(pfad(QStringLiteral("c")), kopfV30 + worte(5, "wort"));
    // 60 plus 41 is 101: the 101st hit, wort40 of b, sets the stop flag, and c is then not read.
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        suchen(pfad(name), QStringLiteral("wort"), QStringLiteral("FB"), name);
    QVERIFY(f_->st.SuchAbbruchZuViele);
    QCOMPARE(f_->st.SuchTrefferAnzahl, 100);
    QCOMPARE(f_->st.SuchTreffer[100].Fremdwort, QStringLiteral("wort39")); // the 101st is not stored
    // Exactly one message and one status text appear, so the third file adds neither.
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QCOMPARE(f_->ui.meldungen.at(0).text, QStringLiteral("Too much words found!"));
    QCOMPARE(f_->ui.meldungen.at(0).titel, QStringLiteral("Word Search"));
    QCOMPARE(f_->ui.meldungen.at(0).stil, int(UserInterface::Exclamation));
    QCOMPARE(status_, QStringList{QStringLiteral("Enter search text")});
}

void TestLektionDurchsuchen::dateien_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QStringList>("erwartet");
    const QByteArray zwei = wortZeile("0", "abc", "x") + wortZeile("0", "abd", "y");
    QTest::newRow("V 3.0") << kopfV30 + zwei << QStringList{"abc", "abd"};
    QTest::newRow("without header: read from its first line") << zwei << QStringList{"abc", "abd"};
    // The V 2.5 and V 1.0 rows use dotted dates like 01.05.2004 rather than the dashed dates used
    // elsewhere.
    QTest::newRow("V 2.5") << QByteArray("\"V 2.5\" \"38053.5<<>>38054<<>>31456\"\r\n") +
                                  wortZeile("3", "abc", "x", "", "01.05.2004", "10")
                           << QStringList{"abc"};
    QTest::newRow("V 1.0 with locale dates")
        << wortZeile("3", "abc", "x", "note", "01.05.2004", "10") << QStringList{"abc"};
    // A header naming any other version yields no words.
    QTest::newRow("unsupported version") << "\"V 4.0\" \"\"\r\n" + zwei << QStringList{};
    QTest::newRow("header only") << kopfV30 << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("Windows-1252") << kopfV30 + wortZeile("0", "ab\xE9", "x") << QStringList{"ab\u00E9"};
    QTest::newRow("UTF-8 and Windows-1252 mixed")
        << kopfV30 + wortZeile("0", "ab\xC3\xA9", "x") + wortZeile("0", "ab\xE9", "y")
        << QStringList{"ab\u00E9", "ab\u00E9"};
    QTest::newRow("LF line ends") << QByteArray(kopfV30 + zwei).replace("\r\n", "\n")
                                  << QStringList{"abc", "abd"};
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + kopfV30 + zwei << QStringList{"abc", "abd"};
    // The last line has only three fields and no line end, so abe is left out although it matches.
    QTest::newRow("last line cut short")
        << kopfV30 + zwei + "\"0\" \"abe\" \"z\"" << QStringList{"abc", "abd"};
    // 131 is odd, so every 256 consecutive bytes hold each byte value once, nulls included.
    QByteArray binaer(4096, '\0');
    for (int i = 0; i < binaer.size(); ++i)
        binaer[i] = char((i * 131 + 7) % 256);
    QTest::newRow("binary file") << binaer << QStringList{};
}

void TestLektionDurchsuchen::dateien() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, erwartet);
    dateiSchreiben(pfad(), inhalt);
    // AB with B matches abc, abd and abé, so each row's list is exactly the words the file yields.
    suchen(pfad(), QStringLiteral("AB"), QStringLiteral("FB"));
    QCOMPARE(treffer(), erwartet);
    // No file content, however broken, produces a message.
    QVERIFY(f_->ui.meldungen.isEmpty());
}

// Each field is decoded on its own, so an accented text is found whichever way its field was written.
void TestLektionDurchsuchen::gemischteKodierung() {
    dateiSchreiben(pfad(), kopfV30 + wortZeile("0", "caf\xC3\xA9", "x") + wortZeile("0", "x", "caf\xE9") +
                               wortZeile("0", "cafe", "y"));
    // The first word holds café in UTF-8 in its foreign word, the second holds it in Windows-1252
    // in its meaning, and plain cafe is no hit.
    suchen(pfad(), QStringLiteral("CAF\u00C9"), QStringLiteral("FD"));
    QCOMPARE(f_->st.SuchTrefferAnzahl, 2);
    QCOMPARE(f_->st.SuchTreffer[1].Fremdwort, QStringLiteral("caf\u00E9"));
    QCOMPARE(f_->st.SuchTreffer[2].Deutschwort, QStringLiteral("caf\u00E9"));
}

void TestLektionDurchsuchen::ohneDatei() {
    // A missing file and a folder named like a unit file both give no hits, and, as checked below,
    // no message.
    suchen(pfad(QStringLiteral("gone")), QStringLiteral("a"), QStringLiteral("FB"));
    QDir().mkpath(pfad(QStringLiteral("a folder")));
    suchen(pfad(QStringLiteral("a folder")), QStringLiteral("a"), QStringLiteral("FB"));
    QCOMPARE(f_->st.SuchTrefferAnzahl, 0);

    // A search stopped at the limit reads no further file.
    dateiSchreiben(pfad(), kopfV30 + wortZeile("0", "abc", "x"));
    // The flag is set by hand, as a search stopped at 100 hits would leave it.
    f_->st.SuchAbbruchZuViele = true;
    suchen(pfad(), QStringLiteral("a"), QStringLiteral("FB"));
    QCOMPARE(f_->st.SuchTrefferAnzahl, 0);
    QVERIFY(f_->ui.meldungen.isEmpty());
    QVERIFY(status_.isEmpty());
}

// The search ends a file where loading the unit ends it: the hits are the words the unit shows.
void TestLektionDurchsuchen::beschaedigteZeile_data() {
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<int>("geladen");
    // The third line, w2, is damaged in one field. geladen is how many words LektionLaden keeps: 2
    // when loading stops there, 5 when the line is accepted, and -1 where the count is not fixed.
    QTest::newRow("count not a number") << wortZeile("x", "w2", "m") << 2;
    QTest::newRow("count beyond 32 bits") << wortZeile("99999999999", "w2", "m") << 2;
    QTest::newRow("result not a number") << wortZeile("0", "w2", "m", "", "1986-02-13", "a") << 2;
    QTest::newRow("result beyond 16 bits") << wortZeile("0", "w2", "m", "", "1986-02-13", "40000") << 2;
    // A negative result is accepted, and so are 31 January and 29 February 2024.
    QTest::newRow("signed result") << wortZeile("0", "w2", "m", "", "1986-02-13", "-6") << 5;
    QTest::newRow("month 13") << wortZeile("0", "w2", "m", "", "2024-13-01") << -1;
    QTest::newRow("not a date") << wortZeile("0", "w2", "m", "", "soon") << 2;
    QTest::newRow("day 31 of a long month") << wortZeile("0", "w2", "m", "", "2024-01-31") << 5;
    QTest::newRow("29 February of a leap year") << wortZeile("0", "w2", "m", "", "2024-02-29") << 5;
    QTest::newRow("30 February") << wortZeile("0", "w2", "m", "", "2023-02-30") << -1;
    QTest::newRow("year 1898") << wortZeile("0", "w2", "m", "", "1898-05-01") << -1;
    QTest::newRow("date with a time") << wortZeile("0", "w2", "m", "", "2024-05-01 10:00:00") << -1;
    // Five fields are too few for a word line.
    QTest::newRow("too few fields") << QByteArray("\"0\" \"w2\" \"m\" \"\" \"0\"\r\n") << -1;
}

void TestLektionDurchsuchen::beschaedigteZeile() {
    QFETCH(QByteArray, zeile);
    QFETCH(int, geladen);
    dateiSchreiben(pfad(), kopfV30 + wortZeile("0", "w0", "m") + wortZeile("0", "w1", "m") + zeile +
                               wortZeile("0", "w3", "m") + wortZeile("0", "w4", "m"));
    f_->st.LektionPfad = pfad();
    // Loading first gives the count that the search must reproduce.
    LektionLaden(f_->st);
    if (geladen >= 0)
        QCOMPARE(f_->st.VokabelAnzahl, geladen);
    const int vokabeln = f_->st.VokabelAnzahl;
    // Messages from loading are dropped, so only the search's own are checked.
    f_->ui.meldungen.clear();

    suchen(pfad(), QStringLiteral("w"), QStringLiteral("FB"));
    // w starts every foreign word, so the hit count must equal the number of loaded words.
    QCOMPARE(f_->st.SuchTrefferAnzahl, vokabeln);
    QVERIFY(f_->ui.meldungen.isEmpty());
}

// Lines that don't match still end the search where they are damaged, wherever the hits around them lie:
// the letters give the lines (t a hit, n no hit, d a damaged line that is no hit, D a damaged hit).
void TestLektionDurchsuchen::beschaedigteZeileZwischenTreffern_data() {
    QTest::addColumn<QString>("zeilen");
    QTest::addColumn<int>("treffer");
    // In tndnt the damaged line at index 2 ends the file after the first hit, so the last t is not
    // counted.
    QTest::newRow("damaged between two hits") << "tndnt" << 1;
    QTest::newRow("damaged after the last hit") << "tnntnd" << 2;
    QTest::newRow("damaged before the first hit") << "ndtt" << 0;
    QTest::newRow("damaged right before a hit") << "ttdt" << 2;
    // A damaged hit is not counted itself.
    QTest::newRow("damaged hit") << "tnDt" << 1;
    QTest::newRow("sound lines only") << "tnnntnt" << 3;
}

void TestLektionDurchsuchen::beschaedigteZeileZwischenTreffern() {
    QFETCH(QString, zeilen);
    QFETCH(int, treffer);
    QByteArray inhalt = kopfV30;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const char art = zeilen.at(i).toLatin1();
        // Lines are named hit or other plus their index, so only t and D lines can match the text
        // hit.
        const QByteArray wort = (art == 't' || art == 'D' ? "hit" : "other") + QByteArray::number(i);
        // The date soon damages a line; sound lines get 29 February 2024, which loads.
        const QByteArray datum = art == 'd' || art == 'D' ? "soon" : "2024-02-29";
        inhalt += wortZeile("3", wort, "m", "note", datum, "10");
    }
    dateiSchreiben(pfad(), inhalt);
    f_->st.LektionPfad = pfad();
    LektionLaden(f_->st);
    suchen(pfad(), QStringLiteral("hit"), QStringLiteral("FB"));
    QCOMPARE(f_->st.SuchTrefferAnzahl, treffer);
    // the hits are the words the loaded unit shows
    int geladen = 0;
    for (int i = 1; i <= f_->st.VokabelAnzahl; ++i)
        geladen += f_->st.Vokabeln[i].Fremdwort.startsWith(u"hit");
    QCOMPARE(geladen, treffer);
}

void TestLektionDurchsuchen::langerText() {
    // 250 characters: 249 ä followed by an x.
    const QString lang = QString(249, u'\u00E4') + u'x';
    dateiSchreiben(pfad(),
                   kopfV30 + wortZeile("0", lang.toUtf8(), "long") + wortZeile("0", "\xC3\xA4", "short"));
    // The upper-case form of the whole text still finds the long word at its start.
    suchen(pfad(), lang.toUpper(), QStringLiteral("FB"));
    QCOMPARE(treffer(), QStringList{lang});
    // Hits pile up across calls, so the count is cleared before the next search.
    f_->st.SuchTrefferAnzahl = 0;
    // One character longer than the word finds nothing, and the short ä word is no match either.
    suchen(pfad(), lang + u'x', QStringLiteral("F"));
    QCOMPARE(treffer(), QStringList{});
}

void TestLektionDurchsuchen::wortTabelleBleibt() {
    AppState& st = f_->st;
    dateiSchreiben(pfad(), kopfV30 + wortZeile("0", "Abend", "evening"));
    st.LektionPfad = pfad();
    LektionLaden(st);
    // Changes the loaded word in memory only.
    st.Vokabeln[1].Fremdwort = QStringLiteral("changed, not saved");
    st.AktuelleVokabel = 1;
    // The search reads the file, so it finds Abend and leaves the word table, its count and the
    // current word as they were.
    suchen(pfad(), QStringLiteral("abend"), QStringLiteral("FB"));
    QCOMPARE(treffer(), QStringList{"Abend"});
    QCOMPARE(st.Vokabeln[1].Fremdwort, QStringLiteral("changed, not saved"));
    QCOMPARE(st.VokabelAnzahl, 1);
    QCOMPARE(st.AktuelleVokabel, 1);
}

QTEST_GUILESS_MAIN(TestLektionDurchsuchen)
#include "tst_lektiondurchsuchen.moc"
