/*
 * Checks the word editor's decisions apart from any window: what the status line, counters and
 * step buttons show for the mode flags and a position in the unit; where a step or a jump lands
 * and whether it beeps; which action a key maps to; and how field text is cleaned and judged
 * empty. Each test sets the public mode fields on a fresh EditorLogik before calling it, since the
 * results depend on them. taste, beendetSpringen, bereinigt and leer are static and need no
 * object.
 */
#include "words/editorlogik.h"

#include <QTest>

class TestEditorLogik : public QObject {
    Q_OBJECT

private slots:
    // In add mode the counter is the number the new word will get, one past the count, so 2 words
    // give 3. In modify mode it is the word's own number. Back is off only where nothing comes
    // before: the empty unit, or word 1. Forward stays on at the last word, since it leads on to
    // the new-word entry.
    void statusUndZaehler_data() {
        QTest::addColumn<bool>("neu");
        QTest::addColumn<int>("aktuelle");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("zaehler"); // add counter, or the modify counter's word
        QTest::addColumn<bool>("zurueck");
        QTest::addColumn<bool>("vor");
        QTest::newRow("empty unit") << true << 0 << 0 << "Add new Word (No words existing)" << 1 << false
                                    << false;
        QTest::newRow("one word") << true << 1 << 1 << "Add new word (One word existing)" << 2 << true
                                  << false;
        QTest::newRow("two words") << true << 2 << 2 << "Add new word (2 words existing)" << 3 << true
                                   << false;
        QTest::newRow("first of many")
            << false << 1 << 7 << "Modify existing word (1 of 7)" << 1 << false << true;
        QTest::newRow("second") << false << 2 << 7 << "Modify existing word (2 of 7)" << 2 << true << true;
        QTest::newRow("last") << false << 7 << 7 << "Modify existing word (7 of 7)" << 7 << true << true;
    }
    // One column serves both modes. It is compared with neueNr in add mode and with nr in modify
    // mode, and gesamt is checked only in modify mode. Within the unit, a word is shown exactly
    // when not adding.
    void statusUndZaehler() {
        QFETCH(bool, neu);
        QFETCH(int, aktuelle);
        QFETCH(int, anzahl);
        EditorLogik l;
        l.NeueVokabelModus = neu;
        const EditorLogik::Anzeige a = l.anzeige(aktuelle, anzahl);
        QTEST(a.status, "status");
        QTEST(neu ? a.neueNr : a.nr, "zaehler");
        if (!neu)
            QCOMPARE(a.gesamt, anzahl);
        QTEST(a.zurueckAktiv, "zurueck");
        QTEST(a.vorAktiv, "vor");
        QCOMPARE(a.wortZeigen, !neu);
    }

    // Positions count from 1. In modify mode, position 0, one past the count and any position in
    // an empty unit lie outside 1..anzahl, and none of them shows a word.
    void wortNurImBereich() {
        EditorLogik l;
        l.NeueVokabelModus = false;
        QVERIFY(!l.anzeige(0, 3).wortZeigen);
        QVERIFY(!l.anzeige(4, 3).wortZeigen);
        QVERIFY(!l.anzeige(1, 0).wortZeigen);
    }

    // springen is jump mode, neu is add mode, and hinzugefuegt means the step back has just taken
    // the typed input over as a new word. Forward from word 5 of 5 keeps 5 but enters add mode.
    // Back from the new entry shows the last word, but after adding (now 6 words) it shows 5, the
    // word before the added one. A jump forward lands on the new entry with the position at the
    // count; a jump back lands on word 1.
    void navigation_data() {
        QTest::addColumn<bool>("springen");
        QTest::addColumn<bool>("neu");
        QTest::addColumn<bool>("vorwaerts");
        QTest::addColumn<int>("aktuelle");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<bool>("hinzugefuegt");
        QTest::addColumn<bool>("piep");
        QTest::addColumn<bool>("neuDanach");
        QTest::addColumn<int>("aktuelleDanach");
        // forward, step by step
        QTest::newRow("-> middle") << false << false << true << 2 << 5 << false << false << false << 3;
        QTest::newRow("-> last enters add mode")
            << false << false << true << 5 << 5 << false << false << true << 5;
        QTest::newRow("-> in add mode beeps")
            << false << true << true << 5 << 5 << false << true << true << 5;
        // back, step by step
        QTest::newRow("<- middle") << false << false << false << 3 << 5 << false << false << false << 2;
        QTest::newRow("<- first beeps") << false << false << false << 1 << 5 << false << true << false << 1;
        QTest::newRow("<- from new entry shows last")
            << false << true << false << 5 << 5 << false << false << false << 5;
        QTest::newRow("<- after adding shows the one before")
            << false << true << false << 6 << 6 << true << false << false << 5;
        QTest::newRow("<- new entry of one word")
            << false << true << false << 1 << 1 << false << false << false << 1;
        QTest::newRow("<- empty unit beeps")
            << false << true << false << 0 << 0 << false << true << true << 0;
        // jumps
        QTest::newRow("->> to new entry") << true << false << true << 2 << 5 << false << false << true << 5;
        QTest::newRow("->> from last word") << true << false << true << 5 << 5 << false << false << true << 5;
        QTest::newRow("->> nothing there") << true << true << true << 0 << 0 << false << true << true << 0;
        QTest::newRow("<<- to first") << true << false << false << 4 << 5 << false << false << false << 1;
        QTest::newRow("<<- from new entry")
            << true << true << false << 5 << 5 << false << false << false << 1;
        QTest::newRow("<<- on first beeps")
            << true << false << false << 1 << 5 << false << true << false << 1;
        QTest::newRow("<<- empty unit beeps")
            << true << true << false << 0 << 0 << false << true << true << 0;
    }
    // Only the step back takes the just-added flag. The Schritt it returns tells whether to beep,
    // the mode afterwards and the new position.
    void navigation() {
        QFETCH(bool, springen);
        QFETCH(bool, neu);
        QFETCH(bool, vorwaerts);
        QFETCH(int, aktuelle);
        QFETCH(int, anzahl);
        QFETCH(bool, hinzugefuegt);
        EditorLogik l;
        l.SpringenModus = springen;
        l.NeueVokabelModus = neu;
        const EditorLogik::Schritt s =
            vorwaerts ? l.vor(aktuelle, anzahl) : l.zurueck(aktuelle, anzahl, hinzugefuegt);
        QTEST(s.piep, "piep");
        QTEST(s.neuModus, "neuDanach");
        QTEST(s.aktuelle, "aktuelleDanach");
    }

    // Only Ctrl with S and nothing else toggles jump mode; with Shift added, or without Ctrl, S is
    // an ordinary key. Page Up and Page Down are the steps and leave jump mode on, so they can
    // carry out the jump. The lone Ctrl press that precedes every Ctrl+S must not end the mode.
    // Otherwise a second Ctrl+S would find the mode already ended and turn it on again.
    void tasten_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("beendet");
        using T = EditorLogik::Taste;
        QTest::newRow("ctrl+s") << int(Qt::Key_S) << int(Qt::ControlModifier) << int(T::SpringenUmschalten)
                                << false;
        QTest::newRow("ctrl+shift+s")
            << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier) << int(T::Weiter) << true;
        QTest::newRow("s") << int(Qt::Key_S) << 0 << int(T::Weiter) << true;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << int(T::Zurueck) << false;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << int(T::Vor) << false;
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << int(T::Weiter) << true;
        QTest::newRow("ctrl alone") << int(Qt::Key_Control) << int(Qt::ControlModifier) << int(T::Weiter)
                                    << false;
    }
    // Keys, modifiers and the expected Taste travel as ints and are cast back for the static
    // calls.
    void tasten() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto m = Qt::KeyboardModifiers(modifiers);
        QTEST(int(EditorLogik::taste(key, m)), "taste");
        QTEST(EditorLogik::beendetSpringen(key, m), "beendet");
    }

    // Each double quote becomes a single quote, and each CR, LF and tab becomes one blank, so the
    // length stays the same. A CR LF pair therefore leaves two blanks between "one" and "two".
    // Accented characters pass unchanged.
    void bereinigt_data() {
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QString>("aus");
        QTest::newRow("quote") << "say \"hi\""
                               << "say 'hi'";
        QTest::newRow("crlf") << "one\r\ntwo"
                              << "one  two";
        QTest::newRow("lf") << "one\ntwo\n"
                            << "one two ";
        QTest::newRow("tab") << "a\tb"
                             << "a b";
        QTest::newRow("plain") << QString::fromUtf8("çà ü") << QString::fromUtf8("çà ü");
    }
    void bereinigt() {
        QFETCH(QString, ein);
        QTEST(EditorLogik::bereinigt(ein), "aus");
    }

    // leer holds for a null string and for blanks only. eingabeOffen needs Geaendert: with it set,
    // a first field of one blank counts as input but an empty one does not. With it clear, even
    // two filled fields are no open input.
    void leerUndOffen() {
        QVERIFY(EditorLogik::leer(QString()));
        QVERIFY(EditorLogik::leer(QStringLiteral("   ")));
        QVERIFY(!EditorLogik::leer(QStringLiteral(" x ")));
        EditorLogik l;
        l.Geaendert = true;
        // blanks count as filled for the take-over questions
        QVERIFY(l.eingabeOffen(QStringLiteral(" "), QStringLiteral("b")));
        QVERIFY(!l.eingabeOffen(QString(), QStringLiteral("b")));
        l.Geaendert = false;
        QVERIFY(!l.eingabeOffen(QStringLiteral("a"), QStringLiteral("b")));
    }
};

// No GUI application is needed, because keys are plain values and no widget is built.
QTEST_GUILESS_MAIN(TestEditorLogik)
#include "tst_editorlogik.moc"
