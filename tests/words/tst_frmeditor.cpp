/*
 * Drives the word editor window through its buttons, keys and boxes, then checks what the unit
 * table in AppState, the unit file on disk and the scripted user interface end up holding. Each
 * test builds an Umgebung: LektionsUmgebung's Spanish unit with the given words, plus the editor.
 * The editor is opened only after the test has set what its constructor reads. Questions the
 * editor asks are recorded in ui.meldungen with text, style and title, and answered from
 * ui.antworten, so a test sets the answers before the action that asks. Words are numbered from 1:
 * Vokabeln[1] is the first word.
 */
#include "words/frmeditor.h"

#include "../widgets/tabfolge.h"
#include "core/appstate.h"
#include "core/dateitests.h"
#include "core/lektionsdatei.h"
#include "core/vokabeltabelle.h"
#include "lektionstest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Object names of the three boxes: first entry, second entry and annotation. Which of the first
// two stores the foreign word depends on FremdDeutschEingabereihenfolge.
const QString A = QStringLiteral("Eingabe_AFeld");
const QString B = QStringLiteral("Eingabe_BFeld");
const QString Z = QStringLiteral("Eingabe_Zusatztextfeld");

using Wort = LektionsUmgebung::Wort;

} // namespace

class TestFrmEditor : public QObject {
    Q_OBJECT

    // One language with one unit of the given words, loaded as the main window would, and its editor.
    struct Umgebung : LektionsUmgebung {
        using LektionsUmgebung::LektionsUmgebung;
        // Declared in the derived struct, so it is destroyed before the base's app and ui: the
        // editor goes before the AppState it was built on.
        std::unique_ptr<frmEditor> ed;

        // Builds the editor only now, since the constructor takes app and depends on what the test
        // set there; the write-protection question, for one, comes during opening. The window is
        // shown and made active so that focus and key clicks reach it. If it never becomes active,
        // the test goes on with only a warning.
        frmEditor& oeffnen() {
            ed = std::make_unique<frmEditor>(app);
            ed->show();
            QApplication::setActiveWindow(ed.get());
            if (!QTest::qWaitForWindowActive(ed.get()))
                qWarning("editor window not active: focus checks may fail");
            return *ed;
        }
        // findChild gives null for an unknown name, and label dereferences the result at once, so
        // only existing names may be passed.
        QLineEdit* feld(const QString& name) const { return ed->findChild<QLineEdit*>(name); }
        QPushButton* knopf(const QString& name) const { return ed->findChild<QPushButton*>(name); }
        QString label(const QString& name) const { return ed->findChild<QLabel*>(name)->text(); }
        // Sets all three boxes without pressing anything; the annotation is cleared unless one is
        // given.
        void eingeben(const QString& a, const QString& b, const QString& z = QString()) const {
            feld(A)->setText(a);
            feld(B)->setText(b);
            feld(Z)->setText(z);
        }
    };

    // Only the first word has an annotation, so the annotation box shows when word 1 is reached.
    static QList<Wort> drei() {
        return {{QStringLiteral("uno"), QStringLiteral("one"), QStringLiteral("n1")},
                {QStringLiteral("dos"), QStringLiteral("two"), QString()},
                {QStringLiteral("tres"), QStringLiteral("three"), QString()}};
    }

private slots:
    // An empty unit opens in add mode with nothing to step to or delete, and opening asks nothing.
    void leereLektion() {
        Umgebung u;
        frmEditor& ed = u.oeffnen();
        QCOMPARE(ed.windowTitle(), QStringLiteral("Word Editor [Spanish - Lesson 1]"));
        QCOMPARE(ed.statusText(), QStringLiteral("Add new Word (No words existing)"));
        QCOMPARE(u.label(QStringLiteral("Eingabe_NeueVokabelNR")), QStringLiteral("1"));
        QVERIFY(!u.knopf(QStringLiteral("Eingabe_Zurück"))->isEnabled());
        QVERIFY(!u.knopf(QStringLiteral("Eingabe_Vor"))->isEnabled());
        QVERIFY(!u.knopf(QStringLiteral("Vokabel_loeschen"))->isEnabled());
        QCOMPARE(u.knopf(QStringLiteral("Aendern"))->text(), QStringLiteral("&Add"));
        QVERIFY(!ed.findChild<QWidget*>(QStringLiteral("FrameVokHinzufuegen"))->isHidden());
        QVERIFY(ed.findChild<QWidget*>(QStringLiteral("FrameVokVeraendern"))->isHidden());
        QVERIFY(u.ui.meldungen.isEmpty());
    }

    void feldreihenfolge_data() {
        QTest::addColumn<bool>("fremdZuerst");
        QTest::newRow("foreign first") << true;
        QTest::newRow("English first") << false;
    }
    // The flag swaps the captions and also which box is stored as the foreign word: with it off,
    // the first box holds the meaning. The annotation box is the same either way.
    void feldreihenfolge() {
        QFETCH(bool, fremdZuerst);
        Umgebung u;
        u.app.FremdDeutschEingabereihenfolge = fremdZuerst;
        u.oeffnen();
        QCOMPARE(u.label(QStringLiteral("SprachenName1")),
                 fremdZuerst ? QStringLiteral("Spanish:") : QStringLiteral("English:"));
        QCOMPARE(u.label(QStringLiteral("SprachenName2")),
                 fremdZuerst ? QStringLiteral("English:") : QStringLiteral("Spanish:"));
        u.eingeben(QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("note"));
        u.knopf(QStringLiteral("Aendern"))->click();
        const Vokabel& v = u.app.Vokabeln[1];
        QCOMPARE(v.Fremdwort, fremdZuerst ? QStringLiteral("first") : QStringLiteral("second"));
        QCOMPARE(v.Deutschwort, fremdZuerst ? QStringLiteral("second") : QStringLiteral("first"));
        QCOMPARE(v.Anmerkung, QStringLiteral("note"));
    }

    // The caption shows "R&D:" whole: its "&" is doubled, or the label would take it as its mnemonic.
    void kaufmannsUndImSprachnamen() {
        Umgebung u;
        u.ui.sprache = QStringLiteral("R&D");
        u.app.FremdDeutschEingabereihenfolge = true;
        u.oeffnen();
        QCOMPARE(u.label(QStringLiteral("SprachenName1")), QStringLiteral("R&&D:"));
        // The window title keeps the single ampersand, since a title takes no mnemonic.
        QCOMPARE(u.ed->windowTitle(), QStringLiteral("Word Editor [R&D - Lesson 1]"));
    }

    // The words are typed with key clicks, as a user would. After Add, the boxes empty and the
    // editor stays on the new entry with the counter one further, first 2 and then 3. The status
    // turns from singular to plural. The unit counts as unsaved, while Geaendert is false again
    // because the emptied boxes hold nothing typed.
    void hinzufuegenBleibtImHinzufuegemodus() {
        Umgebung u;
        frmEditor& ed = u.oeffnen();
        QTest::keyClicks(u.feld(A), QStringLiteral("gato"));
        QTest::keyClicks(u.feld(B), QStringLiteral("cat"));
        u.knopf(QStringLiteral("Aendern"))->click();
        QCOMPARE(u.app.VokabelAnzahl, 1);
        QCOMPARE(u.app.Vokabeln[1].Fremdwort, QStringLiteral("gato"));
        QCOMPARE(u.feld(A)->text(), QString());
        QCOMPARE(u.feld(B)->text(), QString());
        QCOMPARE(ed.statusText(), QStringLiteral("Add new word (One word existing)"));
        QCOMPARE(u.label(QStringLiteral("Eingabe_NeueVokabelNR")), QStringLiteral("2"));
        QVERIFY(u.knopf(QStringLiteral("Eingabe_Zurück"))->isEnabled());
        QVERIFY(ed.logik().Ungespeichert);
        QVERIFY(!ed.logik().Geaendert);

        u.eingeben(QStringLiteral("perro"), QStringLiteral("dog"));
        u.knopf(QStringLiteral("Aendern"))->click();
        QCOMPARE(ed.statusText(), QStringLiteral("Add new word (2 words existing)"));
        QCOMPARE(u.label(QStringLiteral("Eingabe_NeueVokabelNR")), QStringLiteral("3"));
    }

    // A field of blanks only is empty for the commit but filled for the take-over question.
    void leereFelder_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("first empty") << ""
                                     << "cat";
        QTest::newRow("second empty") << "gato"
                                      << "";
        QTest::newRow("second blanks") << "gato"
                                       << "   ";
        QTest::newRow("first tab") << "\t"
                                   << "cat";
    }
    // Vokabeln_aendern reports false and leaves no trace: no word, no unsaved mark, no message. A
    // lone tab counts as empty, just as blanks do.
    void leereFelder() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        Umgebung u;
        frmEditor& ed = u.oeffnen();
        u.eingeben(a, b);
        QVERIFY(!ed.Vokabeln_aendern());
        QCOMPARE(u.app.VokabelAnzahl, 0);
        QVERIFY(!ed.logik().Ungespeichert);
        QVERIFY(u.ui.meldungen.isEmpty());
    }

    // From the new entry with empty boxes, the first step back asks nothing and shows word 3.
    // Replacing tres with one blank is a change: empty for a commit but filled for the take-over
    // question. So the next step back asks, and No keeps tres while the step still goes on to word
    // 2.
    void leerzeichenZaehlenFuerUebernahmefrage() {
        Umgebung u(drei());
        frmEditor& ed = u.oeffnen();
        u.knopf(QStringLiteral("Eingabe_Zurück"))->click(); // word 3
        u.eingeben(QStringLiteral(" "), QStringLiteral("three"));
        u.ui.antworten = {UserInterface::No};
        u.knopf(QStringLiteral("Eingabe_Zurück"))->click();
        QCOMPARE(u.texte(), QStringList{QStringLiteral("Take over last input?")});
        QCOMPARE(u.ui.meldungen.first().stil, 35);
        QCOMPARE(u.ui.meldungen.first().titel, QStringLiteral("Word Editor"));
        QCOMPARE(ed.statusText(), QStringLiteral("Modify existing word (2 of 3)"));
        QCOMPARE(u.app.Vokabeln[3].Fremdwort, QStringLiteral("tres"));
    }

    // Whatever arrives in a field, the record stays one line of quoted fields.
    void eingabeBereinigt_data() {
        QTest::addColumn<QString>("feldName");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("gespeichert");
        for (const QString& f : {A, B, Z}) {
            QTest::addRow("%s quote", qPrintable(f)) << f << "el \"sol\""
                                                     << "el 'sol'";
            QTest::addRow("%s pasted lines", qPrintable(f)) << f << "line one\r\nline two\n"
                                                            << "line one  line two ";
            QTest::addRow("%s tab", qPrintable(f)) << f << "a\tb"
                                                   << "a b";
        }
    }
    // Stepping back to word 3 fills the boxes with its text; the input then goes into one box as a
    // paste would. After Modify, both the box and the table show the cleaned text. The saved file
    // is checked too: a quote or line break from the input would add a line or change the number
    // of quote characters on word 3's line.
    void eingabeBereinigt() {
        QFETCH(QString, feldName);
        QFETCH(QString, eingabe);
        QFETCH(QString, gespeichert);
        Umgebung u(drei());
        u.oeffnen();
        u.knopf(QStringLiteral("Eingabe_Zurück"))->click(); // modify word 3, fields keep their text
        u.feld(feldName)->clear();
        u.feld(feldName)->insert(eingabe);
        u.knopf(QStringLiteral("Aendern"))->click();
        QCOMPARE(u.feld(feldName)->text(), gespeichert);
        const Vokabel& v = u.app.Vokabeln[3];
        const QString wert = feldName == A ? v.Fremdwort : feldName == B ? v.Deutschwort : v.Anmerkung;
        QCOMPARE(wert, gespeichert);

        QVERIFY(LektionSpeichern(u.app) == 1);
        QFile f(u.app.LektionPfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> zeilen = f.readAll().split('\n');
        QCOMPARE(zeilen.size(), 5); // header, three words, nothing after the last CR LF
        QCOMPARE(zeilen.last(), QByteArray());
        QCOMPARE(zeilen.at(3).count('"'), 48);
    }

    void laengengrenzen_data() {
        QTest::addColumn<QString>("feldName");
        QTest::addColumn<int>("getippt");
        QTest::addColumn<int>("gespeichert");
        QTest::newRow("word at the limit") << A << 12 << 12;
        QTest::newRow("word beyond") << A << 13 << 12;
        QTest::newRow("meaning beyond") << B << 40 << 12;
        QTest::newRow("annotation at the limit") << Z << 20 << 20;
        QTest::newRow("annotation beyond") << Z << 21 << 20;
    }
    // MaxLenWordMeanings bounds both the word and the meaning, and MaxLenWordAnnotation bounds the
    // annotation. The other boxes are filled so the commit goes through. Thirteen letters in the
    // word box are stored as 12, and 40 in the meaning box also as 12.
    void laengengrenzen() {
        QFETCH(QString, feldName);
        QFETCH(int, getippt);
        Umgebung u;
        u.app.MaxLenWordMeanings = 12;
        u.app.MaxLenWordAnnotation = 20;
        u.oeffnen();
        u.eingeben(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
        u.feld(feldName)->clear();
        u.feld(feldName)->insert(QString(getippt, u'w'));
        u.knopf(QStringLiteral("Aendern"))->click();
        QCOMPARE(u.app.VokabelAnzahl, 1);
        const Vokabel& v = u.app.Vokabeln[1];
        const QString wert = feldName == A ? v.Fremdwort : feldName == B ? v.Deutschwort : v.Anmerkung;
        QTEST(int(wert.size()), "gespeichert");
    }

    // A limit of 0 or less is no limit: the boxes take long words and the commit stores them whole.
    void ohneGrenze_data() {
        QTest::addColumn<int>("grenze");
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -3;
    }
    // Each box is focused and typed into letter by letter, 300 letters in all, and keeps every
    // one; the commit then stores all three whole.
    void ohneGrenze() {
        QFETCH(int, grenze);
        Umgebung u;
        u.app.MaxLenWordMeanings = grenze;
        u.app.MaxLenWordAnnotation = grenze;
        u.oeffnen();
        const QString lang(300, u'w');
        for (const QString& name : {A, B, Z}) {
            u.feld(name)->setFocus();
            QTest::keyClicks(u.feld(name), lang);
            QCOMPARE(u.feld(name)->text(), lang);
        }
        u.knopf(QStringLiteral("Aendern"))->click();
        QCOMPARE(u.app.VokabelAnzahl, 1);
        QCOMPARE(u.app.Vokabeln[1].Fremdwort, lang);
        QCOMPARE(u.app.Vokabeln[1].Deutschwort, lang);
        QCOMPARE(u.app.Vokabeln[1].Anmerkung, lang);
    }

    // A stored word longer than today's limit is shown whole and kept whole when another field changes;
    // typing cannot make it longer.
    void langesGespeichertesWort() {
        // EditorVonDisplay with AktuelleVokabel 1 opens the editor on that word in modify mode.
        // end(false) puts the cursor after the 30 letters without selecting them, so the typed
        // letters could only be added, and the box refuses them. Changing only the annotation and
        // committing keeps the long word as it was. Stepping forward from word 1 of 1 then reaches
        // the empty new-word entry.
        const QString wort(30, u'a');
        Umgebung u({{wort, QStringLiteral("long"), QStringLiteral("n")}});
        u.app.MaxLenWordMeanings = 12;
        u.app.EditorVonDisplay = true;
        u.app.AktuelleVokabel = 1;
        u.oeffnen();
        QCOMPARE(u.feld(A)->text(), wort);
        u.feld(A)->setFocus();
        u.feld(A)->end(false);
        QTest::keyClicks(u.feld(A), QStringLiteral("bc"));
        QCOMPARE(u.feld(A)->text(), wort);
        u.feld(Z)->setText(QStringLiteral("new note"));
        u.knopf(QStringLiteral("Aendern"))->click();
        QCOMPARE(u.app.Vokabeln[1].Fremdwort, wort);
        QCOMPARE(u.app.Vokabeln[1].Anmerkung, QStringLiteral("new note"));
        // In add mode the limit holds again.
        u.knopf(QStringLiteral("Eingabe_Vor"))->click();
        QVERIFY(u.feld(A)->text().isEmpty());
        QTest::keyClicks(u.feld(A), wort);
        QCOMPARE(u.feld(A)->text(), QString(12, u'a'));
    }

    // Escape does nothing in the editor; Enter presses the focused button.
    void tasten_data() {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("woerter");
        QTest::addColumn<bool>("offen");
        QTest::newRow("word box, Escape") << A << int(Qt::Key_Escape) << 3 << true;
        QTest::newRow("Exit, Escape") << "Beenden" << int(Qt::Key_Escape) << 3 << true;
        QTest::newRow("Exit, Return") << "Beenden" << int(Qt::Key_Return) << 3 << false;
        QTest::newRow("Add, Return") << "Aendern" << int(Qt::Key_Return) << 4 << true;
    }
    // Return on Add commits cuatro as word 4 and keeps the window open. Return on Exit closes it
    // with three words left. Escape leaves it open with nothing added, whichever of the two has
    // focus.
    void tasten() {
        QFETCH(QString, fokus);
        QFETCH(int, taste);
        Umgebung u(drei());
        frmEditor& ed = u.oeffnen();
        u.eingeben(QStringLiteral("cuatro"), QStringLiteral("four"));
        u.ui.antworten = {int(UserInterface::No)}; // closing: drop the typed word
        QWidget* w = ed.findChild<QWidget*>(fokus);
        w->setFocus();
        QVERIFY(w->hasFocus());
        QTest::keyClick(w, Qt::Key(taste));
        QTEST(ed.isVisible(), "offen");
        QTEST(int(u.app.VokabelAnzahl), "woerter");
    }

    // Tab: the fields, the button column from top to bottom, then the step back through the unit and the
    // switch of the peculiars beside it.
    void tabFolge() {
        // Starts from the word box on the new-word entry. Eingabe_Vor is not a stop, because it is
        // disabled on that entry, as blaettern shows.
        Umgebung u(drei());
        frmEditor& ed = u.oeffnen();
        QCOMPARE(TabFolge(ed, u.feld(A)),
                 (QStringList{A, B, Z, "Aendern", "Speichern", "cmdHelp", "Beenden",
                              QStringLiteral("Eingabe_Zur\u00FCck"), "Sonderzeichen"}));
    }

    // The limit is lowered to the three words already there, so the fourth is refused. The typed
    // boxes are kept, and nothing is marked unsaved.
    void volleLektion() {
        Umgebung u(drei());
        u.app.MaxWordsPerUnit = 3;
        frmEditor& ed = u.oeffnen();
        u.eingeben(QStringLiteral("cuatro"), QStringLiteral("four"));
        QVERIFY(!ed.Vokabeln_aendern());
        QCOMPARE(u.ui.meldungen.size(), 1);
        QCOMPARE(u.ui.letzterText(),
                 QStringLiteral("This unit already reached the maximum number (3)! Create a new unit."));
        QCOMPARE(u.ui.meldungen.first().stil, 16);
        QCOMPARE(u.ui.meldungen.first().titel, QStringLiteral("Entering words"));
        QCOMPARE(u.app.VokabelAnzahl, 3);
        QCOMPARE(u.feld(A)->text(), QStringLiteral("cuatro"));
        QCOMPARE(u.feld(B)->text(), QStringLiteral("four"));
        QVERIFY(!ed.logik().Ungespeichert);
    }

    // Steps through the unit by buttons and by Page Up and Page Down. From the new entry, back
    // shows word 3 in modify mode; two more steps reach word 1. There back is disabled, and Page
    // Up only beeps, as the gepiept spy counts. Forward past word 3 returns to the empty new
    // entry, where Page Down beeps and Page Up goes back to word 3. Nothing changed, so no step
    // asks a question.
    void blaettern() {
        Umgebung u(drei());
        frmEditor& ed = u.oeffnen();
        QSignalSpy piep(&ed, &frmEditor::gepiept);
        QCOMPARE(ed.statusText(), QStringLiteral("Add new word (3 words existing)"));
        auto* zurueck = u.knopf(QStringLiteral("Eingabe_Zurück"));
        auto* vor = u.knopf(QStringLiteral("Eingabe_Vor"));
        QCOMPARE(zurueck->text(), QStringLiteral("<-"));
        QCOMPARE(vor->text(), QStringLiteral("->"));

        zurueck->click();
        QCOMPARE(ed.statusText(), QStringLiteral("Modify existing word (3 of 3)"));
        QCOMPARE(u.feld(A)->text(), QStringLiteral("tres"));
        QCOMPARE(u.label(QStringLiteral("Eingabe_VokabelNR")), QStringLiteral("3"));
        QCOMPARE(u.label(QStringLiteral("EingabeVokabelnGesamt")), QStringLiteral("3"));
        QCOMPARE(u.knopf(QStringLiteral("Aendern"))->text(), QStringLiteral("&Modify"));
        QVERIFY(u.knopf(QStringLiteral("Vokabel_loeschen"))->isEnabled());
        zurueck->click();
        zurueck->click();
        QCOMPARE(ed.statusText(), QStringLiteral("Modify existing word (1 of 3)"));
        QCOMPARE(u.feld(Z)->text(), QStringLiteral("n1"));
        QVERIFY(!zurueck->isEnabled());
        QTest::keyClick(u.feld(A), Qt::Key_PageUp);
        QCOMPARE(piep.size(), 1);

        vor->click();
        vor->click();
        QCOMPARE(ed.statusText(), QStringLiteral("Modify existing word (3 of 3)"));
        vor->click();
        QCOMPARE(ed.statusText(), QStringLiteral("Add new word (3 words existing)"));
        QCOMPARE(u.feld(A)->text(), QString());
        QVERIFY(!vor->isEnabled());
        QTest::keyClick(u.feld(A), Qt::Key_PageDown);
        QCOMPARE(piep.size(), 2);
        QTest::keyClick(u.feld(A), Qt::Key_PageUp);
        QCOMPARE(ed.statusText(), QStringLiteral("Modify existing word (3 of 3)"));
        QVERIFY(u.ui.meldungen.isEmpty());
    }

    // Ctrl+S in the word box turns jump mode on and relabels the arrows. One Page Up then jumps
    // from the new entry straight to word 1, ends the mode and restores the plain arrow. A jump
    // forward from word 1 lands on the new entry. Two Ctrl+S presses in a row turn the mode on and
    // off again. Any ordinary key ends the mode and still types its letter into the box.
    void springen() {
        Umgebung u(drei());
        frmEditor& ed = u.oeffnen();
        auto* zurueck = u.knopf(QStringLiteral("Eingabe_Zurück"));
        auto* vor = u.knopf(QStringLiteral("Eingabe_Vor"));
        QTest::keyClick(u.feld(A), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(ed.logik().SpringenModus);
        QCOMPARE(zurueck->text(), QStringLiteral("<<-"));
        QCOMPARE(zurueck->toolTip(), QStringLiteral("First word"));
        QCOMPARE(vor->text(), QStringLiteral("->>"));
        QCOMPARE(vor->toolTip(), QStringLiteral("New word"));
        QTest::keyClick(u.feld(A), Qt::Key_PageUp);
        QCOMPARE(ed.statusText(), QStringLiteral("Modify existing word (1 of 3)"));
        QVERIFY(!ed.logik().SpringenModus);
        QCOMPARE(zurueck->text(), QStringLiteral("<-"));

        QTest::keyClick(u.feld(A), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(u.feld(A), Qt::Key_PageDown);
        QCOMPARE(ed.statusText(), QStringLiteral("Add new word (3 words existing)"));
        QVERIFY(!ed.logik().SpringenModus);

        // twice toggles back without moving
        QTest::keyClick(u.feld(A), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(u.feld(A), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!ed.logik().SpringenModus);
        QCOMPARE(ed.statusText(), QStringLiteral("Add new word (3 words existing)"));

        // any other key ends it
        QTest::keyClick(u.feld(A), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(u.feld(A), Qt::Key_X);
        QVERIFY(!ed.logik().SpringenModus);
        QCOMPARE(u.feld(A)->text(), QStringLiteral("x"));
    }

    // After word 2's meaning is changed to TWO, the step forward asks to take it over. Yes stores
    // TWO and No drops it, and both go on to word 3. Cancel stays on word 2 with TWO still in its
    // box and nothing stored.
    void uebernahmefrage_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("status");
        QTest::newRow("yes") << int(UserInterface::Yes) << "TWO"
                             << "Modify existing word (3 of 3)";
        QTest::newRow("no") << int(UserInterface::No) << "two"
                            << "Modify existing word (3 of 3)";
        QTest::newRow("cancel") << int(UserInterface::Cancel) << "two"
                                << "Modify existing word (2 of 3)";
    }
    // Two steps back from the new entry of three words reach word 2. Only Yes leaves the unit
    // unsaved, since only Yes changed the table.
    void uebernahmefrage() {
        QFETCH(int, antwort);
        Umgebung u(drei());
        frmEditor& ed = u.oeffnen();
        u.knopf(QStringLiteral("Eingabe_Zurück"))->click();
        u.knopf(QStringLiteral("Eingabe_Zurück"))->click();
        u.feld(B)->setText(QStringLiteral("TWO"));
        u.ui.antworten = {antwort};
        u.knopf(QStringLiteral("Eingabe_Vor"))->click();
        QCOMPARE(u.texte(), QStringList{QStringLiteral("Take over last input?")});
        QTEST(u.app.Vokabeln[2].Deutschwort, "gespeichert");
        QTEST(ed.statusText(), "status");
        QCOMPARE(ed.logik().Ungespeichert, antwort == UserInterface::Yes);
        if (antwort == UserInterface::Cancel)
            QCOMPARE(u.feld(B)->text(), QStringLiteral("TWO"));
    }

    // "<-" from the new-word entry after taking over the input shows the word before the added one.
    void zurueckNachHinzufuegen() {
        // Back from the new entry with typed input asks to take it over. Yes adds the input as
        // word 4, and the step lands on word 3, matching the logic's row for a step back after
        // adding.
        Umgebung u(drei());
        frmEditor& ed = u.oeffnen();
        u.eingeben(QStringLiteral("cuatro"), QStringLiteral("four"));
        u.ui.antworten = {UserInterface::Yes};
        u.knopf(QStringLiteral("Eingabe_Zurück"))->click();
        QCOMPARE(u.app.VokabelAnzahl, 4);
        QCOMPARE(ed.statusText(), QStringLiteral("Modify existing word (3 of 4)"));
    }

    // Deleting word 2 of 3 asks nothing. The former word 3 moves up to position 2 and is shown,
    // and the unit is left unsaved.
    void loeschen() {
        Umgebung u(drei());
        frmEditor& ed = u.oeffnen();
        u.knopf(QStringLiteral("Eingabe_Zurück"))->click();
        u.knopf(QStringLiteral("Eingabe_Zurück"))->click(); // word 2
        u.knopf(QStringLiteral("Vokabel_loeschen"))->click();
        QCOMPARE(u.app.VokabelAnzahl, 2);
        QCOMPARE(ed.statusText(), QStringLiteral("Modify existing word (2 of 2)"));
        QCOMPARE(u.feld(A)->text(), QStringLiteral("tres"));
        QVERIFY(ed.logik().Ungespeichert);
        QVERIFY(u.ui.meldungen.isEmpty());
    }

    // Deleting the only word returns the editor to the new entry of an empty unit, where delete is
    // off again.
    void letztesWortLoeschen() {
        Umgebung u({{QStringLiteral("uno"), QStringLiteral("one"), QString()}});
        frmEditor& ed = u.oeffnen();
        u.knopf(QStringLiteral("Eingabe_Zurück"))->click();
        QCOMPARE(ed.statusText(), QStringLiteral("Modify existing word (1 of 1)"));
        u.knopf(QStringLiteral("Vokabel_loeschen"))->click();
        QCOMPARE(u.app.VokabelAnzahl, 0);
        QCOMPARE(ed.statusText(), QStringLiteral("Add new Word (No words existing)"));
        QVERIFY(!u.knopf(QStringLiteral("Vokabel_loeschen"))->isEnabled());
    }

    // The clock is moved to a later day after the unit was made, so the unit's change date shows
    // that saving takes the time from it. Saving with typed input asks to include it. Yes commits
    // cuatro first, so the reloaded file holds it as word 4, and the word count shown on the ui
    // becomes 4.
    void speichern() {
        Umgebung u(drei());
        u.env.setzeJetzt(QDateTime(QDate(2026, 12, 12), QTime(14, 0, 0)));
        frmEditor& ed = u.oeffnen();
        u.eingeben(QStringLiteral("cuatro"), QStringLiteral("four"));
        u.ui.antworten = {UserInterface::Yes};
        u.knopf(QStringLiteral("Speichern"))->click();
        QCOMPARE(u.texte(), QStringList{QStringLiteral("Include last input?")});
        QCOMPARE(u.ui.meldungen.first().stil, 36);
        QVERIFY(!ed.logik().Ungespeichert);
        QCOMPARE(u.ui.angezeigteVokabelAnzahl, 4);
        QCOMPARE(u.app.LektionGeaendertAm, datumAus(QDateTime(QDate(2026, 12, 12), QTime(14, 0, 0))));

        LektionLaden(u.app);
        QCOMPARE(u.app.VokabelAnzahl, 4);
        QCOMPARE(u.app.Vokabeln[4].Fremdwort, QStringLiteral("cuatro"));
    }

    // After a deletion the unit holds two words and is unsaved. Yes saves the two, and No reloads
    // the file's three into the table. Cancel keeps the editor open, with two words in the table
    // and three in the file.
    void schliessenMitAenderungen_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("geschlossen");
        QTest::addColumn<int>("anzahlDanach"); // words in the table afterwards
        QTest::addColumn<int>("anzahlDatei");
        QTest::newRow("yes saves") << int(UserInterface::Yes) << true << 2 << 2;
        QTest::newRow("no reloads") << int(UserInterface::No) << true << 3 << 3;
        QTest::newRow("cancel stays") << int(UserInterface::Cancel) << false << 2 << 3;
    }
    // close() returns whether the window went. The shown count is first set to -1, so its value
    // afterwards proves the editor refreshed it on closing. A separate AppState loads the file to
    // see what was written.
    void schliessenMitAenderungen() {
        QFETCH(int, antwort);
        QFETCH(bool, geschlossen);
        Umgebung u(drei());
        frmEditor& ed = u.oeffnen();
        u.knopf(QStringLiteral("Eingabe_Zurück"))->click();
        u.knopf(QStringLiteral("Vokabel_loeschen"))->click(); // now on word 2 of 2
        u.ui.angezeigteVokabelAnzahl = -1;
        u.ui.antworten = {antwort};
        QCOMPARE(ed.close(), geschlossen);
        QCOMPARE(u.texte(), QStringList{QStringLiteral("Should the changes be saved?")});
        QCOMPARE(u.ui.meldungen.first().stil, 35);
        QTEST(u.app.VokabelAnzahl, "anzahlDanach");
        if (geschlossen) {
            QCOMPARE(u.app.AktuelleVokabel, 1);
            QCOMPARE(u.ui.angezeigteVokabelAnzahl, u.app.VokabelAnzahl);
        } else {
            QVERIFY(ed.isVisible());
            QCOMPARE(ed.statusText(), QStringLiteral("Modify existing word (2 of 2)"));
            QVERIFY(ed.logik().Ungespeichert);
        }
        AppState pruef;
        pruef.LektionPfad = u.app.LektionPfad;
        LektionLaden(pruef);
        QTEST(pruef.VokabelAnzahl, "anzahlDatei");
    }

    void schliessenMitOffenerEingabe_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("geschlossen");
        QTest::addColumn<int>("anzahlDatei");
        QTest::newRow("yes commits and saves") << int(UserInterface::Yes) << true << 4;
        QTest::newRow("no drops the input") << int(UserInterface::No) << true << 3;
        QTest::newRow("cancel stays") << int(UserInterface::Cancel) << false << 3;
    }
    // With cuatro typed into the new entry and nothing else changed, closing asks once. Yes
    // commits and saves, giving four words in the file. No drops the input, and Cancel keeps the
    // window with cuatro still in the box.
    void schliessenMitOffenerEingabe() {
        QFETCH(int, antwort);
        QFETCH(bool, geschlossen);
        Umgebung u(drei());
        frmEditor& ed = u.oeffnen();
        u.eingeben(QStringLiteral("cuatro"), QStringLiteral("four"));
        u.ui.antworten = {antwort};
        QCOMPARE(ed.close(), geschlossen);
        QCOMPARE(u.texte(), QStringList{QStringLiteral("Take over last input and save?")});
        AppState pruef;
        pruef.LektionPfad = u.app.LektionPfad;
        LektionLaden(pruef);
        QTEST(pruef.VokabelAnzahl, "anzahlDatei");
        if (!geschlossen)
            QCOMPARE(u.feld(A)->text(), QStringLiteral("cuatro"));
    }

    // With nothing typed or changed, closing asks nothing.
    void schliessenOhneAenderungFragtNicht() {
        Umgebung u(drei());
        frmEditor& ed = u.oeffnen();
        QVERIFY(ed.close());
        QVERIFY(u.ui.meldungen.isEmpty());
    }

    void schreibgeschuetztBeimOeffnen_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("schreibbar");
        QTest::newRow("yes lifts it")
            << int(UserInterface::Yes) << "Word Editor [Spanish - Lesson 1]" << true;
        QTest::newRow("no keeps it") << int(UserInterface::No)
                                     << "Word Editor [Spanish - Lesson 1] <WRITE-PROTECTED>" << false;
    }
    // The file is made read-only before opening, so the question comes while the editor is being
    // built. Yes makes the file writable again and leaves the title plain; No keeps it read-only
    // and marks the title.
    void schreibgeschuetztBeimOeffnen() {
        QFETCH(int, antwort);
        Umgebung u(drei());
        QVERIFY(QFile::setPermissions(u.app.LektionPfad, QFile::ReadOwner | QFile::ReadGroup));
        u.ui.antworten = {antwort};
        frmEditor& ed = u.oeffnen();
        QCOMPARE(u.ui.meldungen.size(), 1);
        QCOMPARE(u.ui.meldungen.first().text,
                 QStringLiteral(
                     "This unit is write-protected. Your modifications can't be saved if you don't remove "
                     "the write-protection! Should the write-protection be removed?"));
        QCOMPARE(u.ui.meldungen.first().stil, 52);
        QCOMPARE(u.ui.meldungen.first().titel, QStringLiteral("Remove Write-Protection?"));
        QTEST(ed.windowTitle(), "titel");
        QTEST(!IstSchreibgeschuetzt(u.app.LektionPfad), "schreibbar");
    }

    // A save that fails keeps the editor open with every change; only No lets go of them.
    void speichernScheitert_data() {
        QTest::addColumn<bool>("loeschen"); // the file vanishes, or turns read-only
        QTest::newRow("made read-only") << false;
        QTest::newRow("deleted") << true;
    }
    // A fourth word is committed, then the file is deleted or made read-only so that saving fails.
    // The failed save shows one message and keeps the unsaved mark and all four words. Closing
    // with Yes tries the save again and, failing, refuses to close; that leaves two messages, the
    // question and the failure. Only No then lets the window close.
    void speichernScheitert() {
        QFETCH(bool, loeschen);
        Umgebung u(drei());
        frmEditor& ed = u.oeffnen();
        u.eingeben(QStringLiteral("cuatro"), QStringLiteral("four"));
        u.knopf(QStringLiteral("Aendern"))->click();
        if (loeschen)
            QVERIFY(QFile::remove(u.app.LektionPfad));
        else
            QVERIFY(QFile::setPermissions(u.app.LektionPfad, QFile::ReadOwner));

        u.knopf(QStringLiteral("Speichern"))->click();
        QCOMPARE(u.ui.meldungen.size(), 1); // the store's own message
        QVERIFY(ed.logik().Ungespeichert);
        QCOMPARE(u.app.VokabelAnzahl, 4);

        u.ui.meldungen.clear();
        u.ui.antworten = {UserInterface::Yes};
        QVERIFY(!ed.close());
        QCOMPARE(u.ui.meldungen.first().text, QStringLiteral("Should the changes be saved?"));
        QCOMPARE(u.ui.meldungen.size(), 2);
        QVERIFY(ed.isVisible());
        QVERIFY(ed.logik().Ungespeichert);
        QCOMPARE(u.app.VokabelAnzahl, 4);

        u.ui.antworten = {UserInterface::No};
        QVERIFY(ed.close());
    }

    // Each character of app.Sonderzeichen gets a button named SZButton, and a click types it into
    // the box that had focus. After focus moves to Save, the click still goes to the meaning box,
    // the last entry box used (LetztesFeld 2), and the word box stays empty.
    void sonderzeichen() {
        Umgebung u;
        u.app.Sonderzeichen = QStringLiteral("çñ");
        frmEditor& ed = u.oeffnen();
        ed.ShowSZeichen(true);
        QVERIFY(!ed.findChild<QWidget*>(QStringLiteral("SZFrame"))->isHidden());
        QPushButton* n = nullptr;
        for (auto* k : ed.findChildren<QPushButton*>(QStringLiteral("SZButton")))
            if (k->text() == QStringLiteral("ñ"))
                n = k;
        QVERIFY(n);
        u.feld(B)->setFocus();
        u.feld(B)->setText(QStringLiteral("a"));
        n->click(); // into the field being typed in
        QCOMPARE(u.feld(B)->text(), QStringLiteral("añ"));
        u.knopf(QStringLiteral("Speichern"))->setFocus(); // B loses the focus last
        n->click();
        QCOMPARE(ed.logik().LetztesFeld, 2);
        QCOMPARE(u.feld(B)->text(), QStringLiteral("aññ"));
        QCOMPARE(u.feld(A)->text(), QString());
    }
    // With no special characters, the bar holds a button that opens their editor instead of
    // typing. Its click emits sonderzeichenEditorGewuenscht and records the call in app, with this
    // editor as caller. ShowSZeichen is reached through the meta-object, so it must stay invokable
    // by name.
    void sonderzeichenOhneZeichen() {
        Umgebung u;
        frmEditor& ed = u.oeffnen();
        QSignalSpy editor(&ed, &frmEditor::sonderzeichenEditorGewuenscht);
        // the special-character editor switches the bar by name
        QVERIFY(QMetaObject::invokeMethod(&ed, "ShowSZeichen", Q_ARG(bool, true)));
        auto* rahmen = ed.findChild<QWidget*>(QStringLiteral("SZFrame"));
        QVERIFY(!rahmen->isHidden());
        ed.findChild<QPushButton*>(QStringLiteral("SZButton"))->click(); // "Adjust peculiars..."
        QCOMPARE(editor.size(), 1);
        QVERIFY(u.app.SZEditorAufruf);
        QCOMPARE(u.app.SZAufruferForm, &ed);
        QVERIFY(u.feld(A)->text().isEmpty());

        QVERIFY(ed.close());
        AppState neu;
        neu.setUi(&u.ui);
        frmEditor wieder(neu);
        QVERIFY(!wieder.findChild<QWidget*>(QStringLiteral("SZFrame"))->isHidden()); // the bar state was kept
    }

    // Opened from the unit table: starts at its word and has it refreshed after a save.
    void ausDerTabelle() {
        // EditorVonDisplay with AktuelleVokabel 2 opens the editor on word 2. Saving emits
        // displayAktualisieren once, and closing clears EditorVonDisplay and sets the current word
        // back to 1.
        Umgebung u(drei());
        u.app.EditorVonDisplay = true;
        u.app.AktuelleVokabel = 2;
        frmEditor& ed = u.oeffnen();
        QSignalSpy tabelle(&ed, &frmEditor::displayAktualisieren);
        QCOMPARE(ed.statusText(), QStringLiteral("Modify existing word (2 of 3)"));
        QCOMPARE(u.feld(A)->text(), QStringLiteral("dos"));
        u.knopf(QStringLiteral("Speichern"))->click();
        QCOMPARE(tabelle.size(), 1);
        QVERIFY(ed.close());
        QVERIFY(!u.app.EditorVonDisplay);
        QCOMPARE(u.app.AktuelleVokabel, 1);
    }
};

// A full QApplication is needed, since the editor is a shown, focused window.
QTEST_MAIN(TestFrmEditor)
#include "tst_frmeditor.moc"
