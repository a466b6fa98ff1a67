/*
 * Tests the word table kept in AppState: Vokabeln holds the words from index 1 to VokabelAnzahl,
 * and AktuelleVokabel marks the current one. VokabelHinzufuegen appends a word, and
 * VokabelLoeschen and VokabelnLoeschen remove rows and move the later ones up. BedeutungenTauschen
 * swaps the two language sides of a range of rows. Each slot fills a fresh AppState with fuellen,
 * then checks names, counts and the current row afterwards.
 */
#include "core/appstate.h"
#include "core/vokabeltabelle.h"

#include <QTest>

namespace {

// A table of n words named "1".."n".
void fuellen(AppState& s, int n) {
    // Row 0 is never filled, because the table counts from 1. fuellen never resizes Vokabeln, so
    // the vector must already hold n + 1 rows.
    s.VokabelAnzahl = n;
    for (int i = 1; i <= n; ++i) {
        s.Vokabeln[i] = Vokabel{};
        s.Vokabeln[i].Fremdwort = QString::number(i);
        // Value and lesson follow the row number, so a moved row can be recognized by more than
        // its name.
        s.Vokabeln[i].Wert = i * 10;
        s.Vokabeln[i].LektionNr = i;
    }
}

QString namen(const AppState& s) {
    QStringList n;
    for (int i = 1; i <= s.VokabelAnzahl; ++i)
        n << s.Vokabeln[i].Fremdwort;
    // An empty table gives the empty string, which the data rows use for "no words left".
    return n.join(u',');
}

} // namespace

class TestVokabeltabelle : public QObject {
    Q_OBJECT

private slots:
    void hinzufuegen() {
        AppState s;
        fuellen(s, 2);
        // Row 3 already holds counts, and the new word must start from defaults instead of keeping
        // them.
        s.Vokabeln[3].AnzahlAbfragen = 9; // stale data beyond the table
        s.Vokabeln[3].ErgebnisseEN[2] = 10;
        QVERIFY(
            VokabelHinzufuegen(s, QStringLiteral("casa"), QStringLiteral("house"), QStringLiteral("note")));
        QCOMPARE(s.VokabelAnzahl, 3);
        // The new word becomes the current one.
        QCOMPARE(s.AktuelleVokabel, 3);
        const Vokabel& v = s.Vokabeln[3];
        QCOMPARE(v.Fremdwort, QStringLiteral("casa"));
        QCOMPARE(v.Deutschwort, QStringLiteral("house"));
        QCOMPARE(v.Anmerkung, QStringLiteral("note"));
        QCOMPARE(v.AnzahlAbfragen, 0);
        QCOMPARE(v.ErgebnisseEN[2], 0);
        // A new word has no quiz dates (KeinDatum), lesson -1 and value 0.
        QCOMPARE(v.AbfragedatumFL[4], KeinDatum);
        QCOMPARE(v.LektionNr, -1);
        QCOMPARE(v.Wert, 0);
    }

    void grenzen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("300 characters cut to 250") << QString(300, u'x') << 250 << QString(250, u'x');
        QTest::newRow("shorter text unchanged") << QStringLiteral("abc") << 250 << QStringLiteral("abc");
        // A limit of 0 or below means no cut.
        QTest::newRow("limit 0: no limit") << QString(300, u'x') << 0 << QString(300, u'x');
        QTest::newRow("negative limit: no limit") << QStringLiteral("abc") << -1 << QStringLiteral("abc");
        // Cutting counts UTF-16 units but never splits a surrogate pair: with limit 3 the third
        // unit would be the first half of the emoji, so only "ab" is kept.
        QTest::newRow("pair not split") << QStringLiteral(u"ab\U0001F600") << 3 << QStringLiteral("ab");
        // A double quote becomes an apostrophe, and CR, LF and tab each become one space, so CR LF
        // turns into two spaces.
        QTest::newRow("quote and breaks")
            << QStringLiteral("a\"b\r\nc\td") << 250 << QStringLiteral("a'b  c d");
    }
    void grenzen() {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, gespeichert);
        AppState s;
        // Both limits get the same value, so the rows cannot tell which field follows which limit.
        s.MaxLenWordMeanings = limit;
        s.MaxLenWordAnnotation = limit;
        QVERIFY(VokabelHinzufuegen(s, text, text, text));
        QCOMPARE(s.Vokabeln[1].Fremdwort, gespeichert);
        QCOMPARE(s.Vokabeln[1].Deutschwort, gespeichert);
        QCOMPARE(s.Vokabeln[1].Anmerkung, gespeichert);
    }

    void volleTabelle() {
        AppState s;
        // A full table refuses the word and leaves the count, the current row and the next row
        // untouched.
        s.MaxWordsPerUnit = 4;
        fuellen(s, 4);
        s.AktuelleVokabel = 2;
        QVERIFY(!VokabelHinzufuegen(s, QStringLiteral("x"), QString(), QString()));
        QCOMPARE(s.VokabelAnzahl, 4);
        QCOMPARE(s.AktuelleVokabel, 2);
        QCOMPARE(s.Vokabeln[5].Fremdwort, QString());
    }

    void loeschen_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("aktuell");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<int>("aktuellDanach");
        // Later rows move up. The current row number stays, unless it was the last row, when it
        // moves to the new last row, or the table is emptied, when it becomes 0.
        QTest::newRow("word 2 of 5") << 5 << 2 << true << "1,3,4,5" << 2;
        QTest::newRow("word 1 of 5") << 5 << 1 << true << "2,3,4,5" << 1;
        QTest::newRow("word 5 of 5") << 5 << 5 << true << "1,2,3,4" << 4;
        QTest::newRow("the only word") << 1 << 1 << true << "" << 0;
        // A current row outside 1..count, or an empty table, deletes nothing and leaves the
        // current row as it was, even when it is invalid.
        QTest::newRow("no current word") << 5 << 0 << false << "1,2,3,4,5" << 0;
        QTest::newRow("empty table") << 0 << 1 << false << "" << 1;
        QTest::newRow("current beyond the table") << 5 << 7 << false << "1,2,3,4,5" << 7;
        QTest::newRow("negative current") << 5 << -1 << false << "1,2,3,4,5" << -1;
    }
    void loeschen() {
        QFETCH(int, anzahl);
        QFETCH(int, aktuell);
        QFETCH(bool, ergebnis);
        QFETCH(QString, danach);
        QFETCH(int, aktuellDanach);
        AppState s;
        fuellen(s, anzahl);
        s.AktuelleVokabel = aktuell;
        QCOMPARE(VokabelLoeschen(s), ergebnis);
        QCOMPARE(namen(s), danach);
        QCOMPARE(s.AktuelleVokabel, aktuellDanach);
    }

    void loeschenNimmtAlleFelderMit() {
        AppState s;
        fuellen(s, 3);
        // Row 3 gets dates, results and counts of its own, so the test can see them arrive in row
        // 2.
        s.Vokabeln[3].AbfragedatumEN[4] = 40000;
        s.Vokabeln[3].ErgebnisseFL[1] = 6;
        s.Vokabeln[3].AnzahlAbfragen = 12;
        s.AktuelleVokabel = 2;
        QVERIFY(VokabelLoeschen(s));
        const Vokabel& v = s.Vokabeln[2];
        QCOMPARE(v.Fremdwort, QStringLiteral("3"));
        QCOMPARE(v.AbfragedatumEN[4], 40000.0);
        QCOMPARE(v.ErgebnisseFL[1], 6);
        QCOMPARE(v.AnzahlAbfragen, 12);
        QCOMPARE(v.Wert, 30);
        QCOMPARE(v.LektionNr, 3);
    }

    // One move gives what deleting b, b-1, ..., a one by one gives: the same words and current word.
    void bereichLoeschenWieEinzeln() {
        // All 25 pairs are tried, both orders included, because the range may be given high to
        // low.
        for (int a = 1; a <= 5; ++a) {
            for (int b = 1; b <= 5; ++b) {
                AppState einzeln;
                fuellen(einzeln, 5);
                // Deleting from the highest row down keeps the lower row numbers in place while
                // rows move up.
                for (int i = qMax(a, b); i >= qMin(a, b); --i) {
                    einzeln.AktuelleVokabel = i;
                    VokabelLoeschen(einzeln);
                }
                AppState bereich;
                fuellen(bereich, 5);
                QVERIFY(VokabelnLoeschen(bereich, a, b));
                const QByteArray fall = QByteArray::number(a) + ".." + QByteArray::number(b);
                QVERIFY2(namen(bereich) == namen(einzeln), fall.constData());
                QVERIFY2(bereich.AktuelleVokabel == einzeln.AktuelleVokabel, fall.constData());
                QCOMPARE(bereich.VokabelAnzahl, einzeln.VokabelAnzahl);
            }
        }
    }

    void bereichLoeschen_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<QString>("danach");
        // A range may run backwards and may end beyond the table, where it is clipped to the last
        // row, but it must start at a real row; row 0 or an empty table deletes nothing.
        QTest::newRow("rows 5 to 3, bottom-up") << 5 << 5 << 3 << true << "1,2";
        QTest::newRow("all words") << 5 << 1 << 5 << true << "";
        QTest::newRow("beyond the end is clipped") << 5 << 4 << 9 << true << "1,2,3";
        QTest::newRow("row 0 is no word") << 5 << 0 << 0 << false << "1,2,3,4,5";
        QTest::newRow("empty table") << 0 << 1 << 1 << false << "";
    }
    void bereichLoeschen() {
        QFETCH(int, anzahl);
        QFETCH(int, von);
        QFETCH(int, bis);
        AppState s;
        fuellen(s, anzahl);
        // QTEST compares with the data column of the same name.
        QTEST(VokabelnLoeschen(s, von, bis), "ergebnis");
        QTEST(namen(s), "danach");
    }

    void tauschen() {
        AppState s;
        fuellen(s, 4);
        for (int i = 1; i <= 4; ++i) {
            Vokabel& v = s.Vokabeln[i];
            v.Deutschwort = QStringLiteral("m") + QString::number(i);
            v.Anmerkung = QStringLiteral("a") + QString::number(i);
            v.AnzahlAbfragen = i;
            // EN and FL results and dates differ in every slot, so both a swap and a missed swap
            // show.
            for (int k = 0; k < 5; ++k) {
                v.ErgebnisseEN[k] = k;
                v.ErgebnisseFL[k] = 10 - k;
                v.AbfragedatumEN[k] = 45000 + k;
                v.AbfragedatumFL[k] = KeinDatum;
            }
        }
        // A copy of the whole vector, kept to compare against after the swaps.
        const std::vector<Vokabel> vorher = s.Vokabeln;
        // The range is given high to low and still swaps rows 2 and 3: the two language sides
        // trade places along with their results and dates, while note, count, value and lesson
        // stay.
        BedeutungenTauschen(s, 3, 2);
        for (int i : {2, 3}) {
            const Vokabel& v = s.Vokabeln[i];
            const Vokabel& alt = vorher[std::size_t(i)];
            QCOMPARE(v.Fremdwort, alt.Deutschwort);
            QCOMPARE(v.Deutschwort, alt.Fremdwort);
            QCOMPARE(v.ErgebnisseEN, alt.ErgebnisseFL);
            QCOMPARE(v.ErgebnisseFL, alt.ErgebnisseEN);
            QCOMPARE(v.AbfragedatumEN, alt.AbfragedatumFL);
            QCOMPARE(v.AbfragedatumFL, alt.AbfragedatumEN);
            QCOMPARE(v.Anmerkung, alt.Anmerkung);
            QCOMPARE(v.AnzahlAbfragen, alt.AnzahlAbfragen);
            QCOMPARE(v.Wert, alt.Wert);
            QCOMPARE(v.LektionNr, alt.LektionNr);
        }
        QCOMPARE(s.Vokabeln[1].Fremdwort, QStringLiteral("1"));
        QCOMPARE(s.Vokabeln[4].Fremdwort, QStringLiteral("4"));

        // A second swap of the same rows restores them.
        BedeutungenTauschen(s, 2, 3);
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(s.Vokabeln[i].Fremdwort, vorher[std::size_t(i)].Fremdwort);
            QCOMPARE(s.Vokabeln[i].AbfragedatumFL, vorher[std::size_t(i)].AbfragedatumFL);
            QCOMPARE(s.Vokabeln[i].ErgebnisseEN, vorher[std::size_t(i)].ErgebnisseEN);
        }
        BedeutungenTauschen(s, 0, 9); // clipped to words 1..4: no word beyond the table changes
        QCOMPARE(s.Vokabeln[5].Fremdwort, QString());
        // Row 4 had not been swapped before, so its native side, "m4", is now the foreign word.
        QCOMPARE(s.Vokabeln[4].Fremdwort, QStringLiteral("m4"));
    }
};

QTEST_GUILESS_MAIN(TestVokabeltabelle)
#include "tst_vokabeltabelle.moc"
