/*
 * Tests VokabelShowAblauf, the slideshow's state machine, without any window. Each test calls its
 * click, key and timer handlers directly and reads back the results. These are its state, the
 * current word in the shared AppState, the controls' enabled flags, the texts and the progress
 * values. init builds a fresh AppFixture and cleanup destroys it, so no row sees another's words
 * or settings; woerter fills the word table. The ablauf test counts a beep wherever a handler
 * returns false. Further tests cover the random display order, reading the stored settings with
 * fallback to defaults, and the timer interval per speed.
 */
#include "quiz/vokabelshowablauf.h"

#include "appfixture.h"
#include "core/einstellungstabelle.h"

#include <QTest>
#include <optional>

using Ablauf = VokabelShowAblauf;

// The slideshow's states and transitions over a table of n words "fw<i>" / "mean<i>" / "note<i>".
class TestVokabelShowAblauf : public QObject {
    Q_OBJECT

    std::optional<AppFixture> f_;

    // Fills entries 1 to n, leaving index 0 unused, and sets the count to n. Callers keep n within
    // AppState::MaxVokabeln, which ablauf does with qMin.
    void woerter(int n) {
        f_->st.VokabelAnzahl = n;
        for (int i = 1; i <= n; ++i) {
            Vokabel& v = f_->st.Vokabeln[std::size_t(i)];
            v.Fremdwort = QStringLiteral("fw%1").arg(i);
            v.Deutschwort = QStringLiteral("mean%1").arg(i);
            v.Anmerkung = QStringLiteral("note%1").arg(i);
        }
    }

private slots:
    // The fixture lives in an optional, so each row gets a new one here and its destructor runs in
    // cleanup.
    void init() { f_.emplace(); }
    void cleanup() { f_.reset(); }

    // Steps: play, stop, next, last, pgup, pgdn, key (any other key), tick, tick*<k>, count:<n> (the word
    // table changes underneath, as a reload would), word:<k> (the current word is set from outside).
    void ablauf_data() {
        QTest::addColumn<int>("woerter");
        QTest::addColumn<bool>("wiederholen");
        QTest::addColumn<QStringList>("schritte");
        // The state as an int. By the rows and the checks at the end, 0 is playing, 1 paused, 2
        // stopped and 3 no words.
        QTest::addColumn<int>("zustand");
        QTest::addColumn<int>("aktuell");
        // For example, "11001" while playing means stop and play/pause are enabled, next and last
        // are disabled, and the timer runs.
        QTest::addColumn<QString>("knoepfe"); // stop, play, next, last, timer as 0/1
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<int>("pieps");

        QTest::newRow("opens stopped on word 1") << 5 << false << QStringList{} << 2 << 1 << "01100"
                                                 << "Word 1 of 5" << 0;
        QTest::newRow("one word") << 1 << false << QStringList{} << 2 << 1 << "00000"
                                  << "Word 1 of 1" << 0;
        QTest::newRow("no words") << 0 << false << QStringList{} << 3 << 0 << "00000"
                                  << "No words available" << 0;
        // Only the two page keys are counted as beeps; a tick's result is not counted, so the
        // total is 2.
        QTest::newRow("no words: keys beep")
            << 0 << false << QStringList{"pgdn", "pgup", "tick"} << 3 << 0 << "00000"
            << "No words available" << 2;
        QTest::newRow("play") << 5 << false << QStringList{"play"} << 0 << 1 << "11001"
                              << "Word 1 of 5" << 0;
        QTest::newRow("play, two ticks") << 5 << false << QStringList{"play", "tick*2"} << 0 << 3 << "11001"
                                         << "Word 3 of 5" << 0;
        QTest::newRow("play again pauses")
            << 5 << false << QStringList{"play", "tick", "play"} << 1 << 2 << "11110"
            << "Word 2 of 5" << 0;
        // Four ticks take word 1 to word 5. The fifth finds no next word and, without repeat,
        // pauses there with stop and last enabled.
        QTest::newRow("end without repeat pauses on the last word")
            << 5 << false << QStringList{"play", "tick*4", "tick"} << 1 << 5 << "10010"
            << "Word 5 of 5" << 0;
        QTest::newRow("then stop returns to word 1")
            << 5 << false << QStringList{"play", "tick*5", "stop"} << 2 << 1 << "01100"
            << "Word 1 of 5" << 0;
        QTest::newRow("end with repeat starts again")
            << 5 << true << QStringList{"play", "tick*4", "tick"} << 0 << 1 << "11001"
            << "Word 1 of 5" << 0;
        // Seven ticks on three words with repeat go 2, 3, 1, 2, 3, 1, 2 and end on word 2, still
        // playing.
        QTest::newRow("repeat keeps going") << 3 << true << QStringList{"play", "tick*7"} << 0 << 2 << "11001"
                                            << "Word 2 of 3" << 0;
        // With a single word, all four steps fail, giving 4 beeps.
        QTest::newRow("one word: nothing to step to")
            << 1 << true << QStringList{"pgdn", "next", "pgup", "last"} << 2 << 1 << "00000"
            << "Word 1 of 1" << 4;
        QTest::newRow("next from stop pauses") << 5 << false << QStringList{"next"} << 1 << 2 << "11110"
                                               << "Word 2 of 5" << 0;
        QTest::newRow("page down is next") << 5 << false << QStringList{"pgdn", "pgdn"} << 1 << 3 << "11110"
                                           << "Word 3 of 5" << 0;
        QTest::newRow("page up on word 1 beeps") << 5 << false << QStringList{"pgup"} << 2 << 1 << "01100"
                                                 << "Word 1 of 5" << 1;
        QTest::newRow("page down on the last word beeps")
            << 3 << false << QStringList{"pgdn", "pgdn", "pgdn"} << 1 << 3 << "10010"
            << "Word 3 of 3" << 1;
        QTest::newRow("previous from pause")
            << 5 << false << QStringList{"next", "next", "last"} << 1 << 2 << "11110"
            << "Word 2 of 5" << 0;
        QTest::newRow("last on word 1 beeps") << 5 << false << QStringList{"last"} << 2 << 1 << "01100"
                                              << "Word 1 of 5" << 1;
        QTest::newRow("next on the last word beeps")
            << 2 << false << QStringList{"next", "next"} << 1 << 2 << "10010"
            << "Word 2 of 2" << 1;
        // Page keys are refused while playing even when a word follows, so both count as beeps.
        QTest::newRow("page keys while playing beep")
            << 5 << false << QStringList{"play", "tick", "pgdn", "pgup"} << 0 << 2 << "11001"
            << "Word 2 of 5" << 2;
        // "key" sends Space, which is accepted without effect: no beep and no move.
        QTest::newRow("other keys do nothing") << 5 << false << QStringList{"key", "key"} << 2 << 1 << "01100"
                                               << "Word 1 of 5" << 0;
        QTest::newRow("stop while playing")
            << 5 << false << QStringList{"play", "tick*3", "stop"} << 2 << 1 << "01100"
            << "Word 1 of 5" << 0;
        QTest::newRow("a tick outside play does nothing")
            << 5 << false << QStringList{"next", "tick"} << 1 << 2 << "11110"
            << "Word 2 of 5" << 0;
        // The table shrinks underneath: no word past its end is read.
        QTest::newRow("reloaded shorter while playing")
            << 5 << false << QStringList{"play", "tick*3", "count:2", "tick"} << 1 << 4 << "10010"
            << "Word 4 of 5" << 0;
        // Two steps back from word 4 land on word 2, and the number text now takes the new count.
        QTest::newRow("reloaded shorter, then previous")
            << 5 << false << QStringList{"play", "tick*3", "count:2", "tick", "last", "last"} << 1 << 2
            << "10010"
            << "Word 2 of 2" << 0;
        QTest::newRow("reloaded empty while playing with repeat")
            << 5 << true << QStringList{"play", "tick", "count:0", "tick"} << 3 << 0 << "00000"
            << "No words available" << 0;
        QTest::newRow("reloaded empty, then stop")
            << 5 << false << QStringList{"next", "count:0", "stop"} << 3 << 0 << "00000"
            << "No words available" << 0;
        // The current word is set to 9000 with three words. Both steps beep and the word stays
        // 9000, while the number text shows word 1 of 3.
        QTest::newRow("current word beyond the table")
            << 3 << false << QStringList{"word:9000", "next", "pgdn"} << 2 << 9000 << "01100"
            << "Word 1 of 3" << 2;
        // The table holds only MaxVokabeln entries, but the count says 7000. From word 5999, next
        // reaches 6000 and the second next beeps, so the count is taken as 6000.
        QTest::newRow("count beyond the table")
            << 7000 << false << QStringList{"word:5999", "next", "next"} << 1 << 6000 << "10010"
            << "Word 6000 of 6000" << 1;
    }
    void ablauf() {
        QFETCH(int, woerter);
        QFETCH(bool, wiederholen);
        QFETCH(QStringList, schritte);
        // At most MaxVokabeln entries get texts; the raw count is set after that, so a row can
        // claim more words than the table holds.
        this->woerter(qMin(woerter, AppState::MaxVokabeln));
        f_->st.VokabelAnzahl = woerter;
        Ablauf a(f_->st);
        // Set before laden, like the order in texteUndFortschritt.
        a.wiederholen = wiederholen;
        a.laden();
        int pieps = 0;
        for (const QString& schritt : schritte) {
            // Splits a step such as "tick*3" into art "tick" and mal 3, and "count:2" into art
            // "count" and zahl 2. A step without ':' gives zahl 0.
            const QString art = schritt.section(u':', 0, 0).section(u'*', 0, 0);
            const int mal = schritt.contains(u'*') ? schritt.section(u'*', 1).toInt() : 1;
            const int zahl = schritt.section(u':', 1).toInt();
            for (int i = 0; i < mal; ++i) {
                if (art == u"play")
                    a.PlayPause_Click();
                else if (art == u"stop")
                    a.cmdStop_Click();
                else if (art == u"next")
                    pieps += a.cmdNext_Click() ? 0 : 1;
                else if (art == u"last")
                    pieps += a.cmdLast_Click() ? 0 : 1;
                else if (art == u"pgup")
                    pieps += a.taste(Qt::Key_PageUp) ? 0 : 1;
                else if (art == u"pgdn")
                    pieps += a.taste(Qt::Key_PageDown) ? 0 : 1;
                else if (art == u"key")
                    pieps += a.taste(Qt::Key_Space) ? 0 : 1;
                else if (art == u"tick")
                    a.Timer_Timer();
                else if (art == u"count")
                    f_->st.VokabelAnzahl = zahl;
                else if (art == u"word")
                    f_->st.AktuelleVokabel = zahl;
            }
        }
        QTEST(a.zustand(), "zustand");
        QTEST(f_->st.AktuelleVokabel, "aktuell");
        const Ablauf::Steuerung& s = a.steuerung();
        QString knoepfe;
        // The flags are appended in the column's order: stop, play/pause, next, last, timer.
        for (const bool b : {s.stop, s.playPause, s.naechste, s.letzte, s.timer})
            knoepfe += b ? u'1' : u'0';
        QTEST(knoepfe, "knoepfe");
        QTEST(a.texte().nummer, "nummer");
        QTEST(pieps, "pieps");
        // The lamps and the play picture follow the state alone.
        QCOMPARE(s.playZeichen, a.zustand() == Ablauf::Spielen);
        QCOMPARE(s.pausenZeichen, a.zustand() == Ablauf::Pause);
        QCOMPARE(s.stopZeichen, a.zustand() >= Ablauf::Stopp);
        QCOMPARE(s.playPauseBild, a.zustand() == Ablauf::Spielen ? 2 : 1);
    }

    void texteUndFortschritt_data() {
        QTest::addColumn<int>("woerter");
        // By the rows, 0 shows the foreign word first and 1 the meaning first;
        // zufaelligeReihenfolge uses 2.
        QTest::addColumn<int>("reihenfolge");
        QTest::addColumn<int>("weiter"); // times next
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("wert");
        QTest::newRow("foreign word first")
            << 4 << 0 << 2 << QStringList{"fw3", "mean3", "note3"} << 3.0 << 2;
        QTest::newRow("meaning first") << 4 << 1 << 0 << QStringList{"mean1", "fw1", "note1"} << 3.0 << 0;
        // With one word or none, the maximum is 0.1 rather than 0.
        QTest::newRow("one word") << 1 << 0 << 0 << QStringList{"fw1", "mean1", "note1"} << 0.1 << 0;
        QTest::newRow("no words") << 0 << 0 << 0 << QStringList{"", "< No words available >", ""} << 0.1 << 0;
    }
    void texteUndFortschritt() {
        QFETCH(int, woerter);
        QFETCH(int, reihenfolge);
        QFETCH(int, weiter);
        this->woerter(woerter);
        Ablauf a(f_->st);
        a.reihenfolge = reihenfolge;
        a.laden();
        for (int i = 0; i < weiter; ++i)
            a.cmdNext_Click();
        QTEST((QStringList{a.texte().text1, a.texte().text2, a.texte().anmerkung}), "texte");
        QTEST(a.fortschritt().maximum, "maximum");
        QTEST(a.fortschritt().wert, "wert");
    }

    // Random order draws once per word shown, from the process's one source.
    void zufaelligeReihenfolge() {
        woerter(3);
        // By the checks below, a draw under 0.5 puts the foreign word first and 0.5 or more the
        // meaning: 0.2 foreign, 0.7 meaning, 0.49 foreign, 0.5 meaning.
        f_->env.setzeZufallFolge({0.2, 0.7, 0.49, 0.5});
        Ablauf a(f_->st);
        a.reihenfolge = 2;
        a.laden(); // 0.2: foreign word first
        QCOMPARE(a.texte().text1, QStringLiteral("fw1"));
        // Stop redisplays word 1 and takes the next draw, so the same word can change its order.
        a.cmdStop_Click(); // the same word again, 0.7: meaning first
        QCOMPARE(a.texte().text1, QStringLiteral("mean1"));
        QCOMPARE(a.texte().text2, QStringLiteral("fw1"));
        a.cmdNext_Click(); // 0.49
        QCOMPARE(a.texte().text1, QStringLiteral("fw2"));
        a.cmdNext_Click(); // 0.5
        QCOMPARE(a.texte().text1, QStringLiteral("mean3"));
    }

    void einstellungen_data() {
        // "-" deletes the key, so the reader finds it missing.
        QTest::addColumn<QStringList>("gespeichert"); // Tempo, Anzeigereihenfolge, Wiederholen; "-" missing
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("reihenfolge");
        QTest::addColumn<bool>("wiederholen");
        QTest::newRow("defaults") << QStringList{"-", "-", "-"} << 6 << 0 << false;
        QTest::newRow("stored") << QStringList{"11", "2", "1"} << 11 << 2 << true;
        QTest::newRow("slowest") << QStringList{"1", "1", "0"} << 1 << 1 << false;
        // Tempo 12, order 3 and repeat 2 are each refused and replaced by the default. The other
        // rows put the accepted ranges at tempo 1 to 11, order 0 to 2 and repeat 0 or 1.
        QTest::newRow("out of range") << QStringList{"12", "3", "2"} << 6 << 0 << false;
        QTest::newRow("below range") << QStringList{"0", "-1", "-1"} << 6 << 0 << false;
        QTest::newRow("not numbers") << QStringList{"fast", "x", "yes"} << 6 << 0 << false;
    }
    void einstellungen() {
        QFETCH(QStringList, gespeichert);
        // Every key is written or deleted in each row, so no value carries over from an earlier
        // row into VokabelShowEinstellungenLesen.
        Einstellungsspeicher speicher;
        const QStringView schluessel[] = {u"Tempo", u"Anzeigereihenfolge", u"Wiederholen"};
        for (int i = 0; i < 3; ++i) {
            if (gespeichert[i] == u"-")
                speicher.loesche(Einstellung::VokabelShow, schluessel[i]);
            else
                speicher.schreibeText(Einstellung::VokabelShow, schluessel[i], gespeichert[i]);
        }
        const VokabelShowEinstellungen e = VokabelShowEinstellungenLesen();
        QTEST(e.tempo, "tempo");
        QTEST(e.reihenfolge, "reihenfolge");
        QTEST(e.wiederholen, "wiederholen");
    }

    // The interval falls by 700 per speed step; 8400 − 700 × tempo gives all three values, e.g.
    // 8400 − 700 × 6 = 4200.
    void intervall() {
        QCOMPARE(VokabelShowIntervall(1), 7700);
        QCOMPARE(VokabelShowIntervall(6), 4200);
        QCOMPARE(VokabelShowIntervall(11), 700);
    }
};

// No widget is built, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestVokabelShowAblauf)
#include "tst_vokabelshowablauf.moc"
