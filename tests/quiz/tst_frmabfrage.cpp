/*
 * Widget tests drive the typed quiz window FrmAbfrage and, through the fixture's abfrageFenster,
 * the multiple-choice window as well, against the vocabulary state f.st and the messages recorded
 * in f.ui. Controls are looked up by object name, so a renamed child aborts the test through
 * qFatal. An answer is entered by setting the line edit and clicking TEST; beimDialog sets up a
 * handler for the frmCorrect dialog before that click, and the returned guard keeps the handler in
 * place for its scope. The slots cover captions and titles, long words and names fitting their
 * boxes, scoring, pause, the clock with the time per word, too few words, the answer help, the
 * beep switch and the special-character buttons. cleanup restores the C locale after every slot,
 * because one slot changes the default locale.
 */
#include "quiz/frmabfrage.h"
#include "quiz/frmcorrect.h"
#include "quiz/frmmcabfrage.h"
#include "widgets/klartext.h"

#include "../widgets/zeilentest.h"
#include "quiztest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <memory>

class TestFrmAbfrage : public QObject {
    Q_OBJECT

    template <typename T = QWidget> static T* kind(QWidget& w, const char* name) {
        // The child is looked up by object name and type T; instead of returning null, a miss
        // aborts, so callers dereference the result without checks. The default QWidget serves for
        // enabled and visibility checks.
        T* c = w.findChild<T*>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }

    static QString text(QWidget& w, const char* name) {
        // A label is tried first and a line edit second, so captions built from either widget read
        // the same way; a name that is neither aborts inside kind.
        if (auto* l = w.findChild<QLabel*>(QLatin1String(name)))
            return l->text();
        return kind<QLineEdit>(w, name)->text();
    }

    // Types the answer and presses Check; a wrong answer's correction dialog is read and closed.
    static void antworten(FrmAbfrage& w, const QString& antwort,
                          QMap<QString, QString>* korrektur = nullptr) {
        kind<QLineEdit>(w, "AntwortK")->setText(antwort);
        // The handler must exist before the click, because the correction dialog appears while the
        // click is being handled; wache keeps it alive until antworten returns.
        const auto wache = beimDialog(QStringLiteral("frmCorrect"), [korrektur](QDialog* d) {
            // Only when the caller passes a map are the language caption, the given side, the
            // solution and the typed answer recorded under their box names.
            if (korrektur) {
                for (const char* n : {"txtSprachenname", "Bedeutung", "CE", "ICE"})
                    korrektur->insert(QLatin1String(n), text(*d, n));
            }
            d->findChild<QPushButton*>(QStringLiteral("Aha"))->click();
        });
        // A right answer opens no correction dialog, so the handler simply never runs.
        QTest::mouseClick(kind<QPushButton>(w, "TEST"), Qt::LeftButton);
    }

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void vorbereitungZeigtErstesWort() {
        // Five words are enough for a quiz; the window prepares the quiz in its constructor, so a
        // word is already chosen, with AktuelleVokabel counted from 1.
        QuizFixture f(5);
        FrmAbfrage w(f.st);
        QCOMPARE(w.windowTitle(), QStringLiteral("Quiz [French - Unit 1]"));
        QVERIFY(f.st.AktuelleVokabel >= 1);
        QCOMPARE(text(w, "AngabeK"), f.aktuell().Deutschwort);
        QCOMPARE(text(w, "Angabe"), QStringLiteral("English:"));
        QCOMPARE(text(w, "Antwort"), QStringLiteral("French:"));
        QCOMPARE(text(w, "AnmerkungK"), f.aktuell().Anmerkung);
        QCOMPARE(text(w, "InfoZeile"), QStringLiteral("0 of 0 words correct"));
        QCOMPARE(text(w, "lblAbgefragt"), QStringLiteral("0 percent quizzed"));
        QCOMPARE(text(w, "Label"), QStringLiteral("Quizzed by now:"));
        QCOMPARE(text(w, "AntwortKX"), QStringLiteral("< Enter a word >"));
        // With five words no message box is raised, unlike in ohneWoerter and
        // zuWenigeWoerterMeldungAberQuiz.
        QVERIFY(f.ui.meldungen.isEmpty());
    }

    void woerterNieAlsMarkup() {
        QuizFixture f(3);
        // Every word gets the markup text, so the check holds whichever word the quiz picks first.
        for (int i = 1; i <= 3; ++i)
            f.st.Vokabeln[std::size_t(i)].Deutschwort = QStringLiteral("<b>big</b> & small");
        FrmAbfrage w(f.st);
        QCOMPARE(text(w, "AngabeK"), QStringLiteral("<b>big</b> & small"));
        const QString tipp = kind(w, "AngabeK")->toolTip();
        // The label shows the angle brackets and ampersand as literal text, while the tooltip
        // carries them HTML-escaped; KlartextTipp leaves text without such characters unchanged.
        QVERIFY(tipp.contains(QStringLiteral("&lt;b&gt;big&lt;/b&gt; &amp; small")));
        QCOMPARE(KlartextTipp(QStringLiteral("plain word")), QStringLiteral("plain word"));
    }

    void mehrereLektionen_data() {
        QTest::addColumn<bool>("multipleChoice");
        QTest::addColumn<QString>("titel");
        QTest::newRow("typed") << false << "Multi Unit Quiz [French; 12 words]";
        QTest::newRow("multiple choice") << true << "Multiple Choice Quiz [French; 12 words]";
    }
    void mehrereLektionen() {
        QFETCH(bool, multipleChoice);
        QFETCH(QString, titel);
        QuizFixture f(12);
        f.st.MultiUnitAbfrage = true;
        f.st.MultiLektionenAnzahl = 2;
        f.st.MultiLektionen[1].Name = QStringLiteral("First");
        f.st.MultiLektionen[2].Name = QStringLiteral("Second");
        // Words 1 to 6 belong to unit 1 and words 7 to 12 to unit 2, so the expected unit name
        // follows from the index of the word that was picked.
        for (int i = 1; i <= 12; ++i)
            f.st.Vokabeln[std::size_t(i)].LektionNr = i <= 6 ? 1 : 2;
        // abfrageFenster returns either window kind through the common AbfrageFenster base, so one
        // body serves both data rows.
        const std::unique_ptr<AbfrageFenster> fenster = f.abfrageFenster(multipleChoice);
        AbfrageFenster& w = *fenster;
        QCOMPARE(w.windowTitle(), titel);
        QCOMPARE(text(w, "Label"), QStringLiteral("Unit:"));
        QCOMPARE(text(w, "lblHerkunftslektion"),
                 f.st.AktuelleVokabel <= 6 ? QStringLiteral("First") : QStringLiteral("Second"));
    }

    // A unit name too long for the "Unit:" box shows its start, for every word.
    void langerLektionsname_data() {
        QTest::addColumn<bool>("multipleChoice");
        QTest::newRow("typed") << false;
        QTest::newRow("multiple choice") << true;
    }
    void langerLektionsname() {
        QFETCH(bool, multipleChoice);
        QuizFixture f(12);
        f.st.MultiUnitAbfrage = true;
        f.st.MultiLektionenAnzahl = 1;
        // The 150 trailing letters make the name wider than its box, and the accented letters keep
        // non-ASCII text in play.
        const QString name = QStringLiteral("Caf\u00E9 et p\u00E2tisserie ") + QString(150, u'x');
        f.st.MultiLektionen[1].Name = name;
        for (int i = 1; i <= 12; ++i)
            f.st.Vokabeln[std::size_t(i)].LektionNr = 1;
        const std::unique_ptr<AbfrageFenster> fenster = f.abfrageFenster(multipleChoice);
        AbfrageFenster& w = *fenster;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* feld = kind<QLineEdit>(w, "lblHerkunftslektion");
        QCOMPARE(feld->text(), name);
        // This check makes sure the name really overflows; otherwise the cursor checks below would
        // prove nothing.
        QVERIFY(feld->width() < feld->fontMetrics().horizontalAdvance(name));
        // A cursor position of 0 keeps the start of the name in view, and it must remain 0 after
        // moving on to the next word.
        QCOMPARE(feld->cursorPosition(), 0);
        w.NaechsteVokabelAbfragen();
        QCOMPARE(feld->cursorPosition(), 0);
    }

    void langesWort_data() {
        QTest::addColumn<bool>("multipleChoice");
        QTest::addColumn<QString>("wort");
        QTest::addColumn<bool>("zuerst"); // the window opens with it; else it follows a short word
        const QString kompositum = LangesKompositum();
        // Each case is added once for the typed window and once for the multiple-choice window,
        // and addRow formats the row name from the window kind.
        for (const bool mc : {false, true}) {
            const char* art = mc ? "multiple choice" : "typed";
            QTest::addRow("%s, 48-character compound", art) << mc << kompositum << true;
            QTest::addRow("%s, 48-character compound after a short word", art) << mc << kompositum << false;
            QTest::addRow("%s, 300 characters without a blank", art) << mc << QString(300, u'w') << true;
            QTest::addRow("%s, 300 characters without a blank after a short word", art)
                << mc << QString(300, u'w') << false;
        }
    }
    // A long question and annotation show every character: their lines fit the boxes by the font's
    // measure, the boxes hold all the lines, and the window holds the boxes.
    void langesWort() {
        QFETCH(bool, multipleChoice);
        QFETCH(QString, wort);
        QFETCH(bool, zuerst);
        QuizFixture f(6);
        f.st.BeiAbfrageAnmerkungenAnzeigen = true;
        // All six words receive the long text, so whichever word is shown carries it.
        const auto langeWoerter = [&f, &wort] {
            for (int i = 1; i <= 6; ++i)
                f.texte(i, wort);
        };
        if (zuerst)
            langeWoerter();
        const std::unique_ptr<AbfrageFenster> fenster = f.abfrageFenster(multipleChoice);
        AbfrageFenster& w = *fenster;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // When the long word does not come first, it is set after the window is already shown, and
        // NaechsteVokabelAbfragen must lay the boxes out again for the new text.
        if (!zuerst) {
            langeWoerter();
            w.NaechsteVokabelAbfragen();
        }
        for (const char* name : {"AngabeK", "AnmerkungK"}) {
            auto* l = kind<UmbruchLabel>(w, name);
            // QTRY_VERIFY2 retries because relayout happens after pending events; a height of at
            // least heightForWidth means every wrapped line fits.
            QTRY_VERIFY2(l->height() >= l->heightForWidth(l->width()), name);
            PruefeAlleZeichen(l, wort);
            // The label's rectangle is mapped into window coordinates so it can be compared with
            // the window's own rectangle.
            const QRect ort(l->mapTo(&w, QPoint(0, 0)), l->size());
            QVERIFY2(w.rect().contains(ort), name);
        }
    }

    // The correction shows every character of a long question, solution and answer.
    void korrekturLangesWort_data() {
        QTest::addColumn<QString>("wort");
        QTest::newRow("48-character compound") << LangesKompositum();
        QTest::newRow("300 characters without a blank") << QString(300, u'w');
    }
    void korrekturLangesWort() {
        QFETCH(QString, wort);
        QuizFixture f(3);
        for (int i = 1; i <= 3; ++i)
            f.st.Vokabeln[std::size_t(i)].Fremdwort = f.st.Vokabeln[std::size_t(i)].Deutschwort = wort;
        // The correction dialog is built from an AbfrageZustand directly: the state is prepared, a
        // word is chosen, and an answer one character longer than the solution is set, so no quiz
        // window is involved.
        AbfrageZustand zustand(f.st);
        zustand.vorbereiten(false);
        zustand.naechsteVokabelWaehlen();
        zustand.AntwortAnzeige = wort + QStringLiteral("x");
        FrmCorrect d(f.st, zustand);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Each pair names a box and the text it must show in full.
        for (const auto& [name, text] : {std::pair{"Bedeutung", wort}, std::pair{"CE", wort},
                                         std::pair{"ICE", zustand.AntwortAnzeige}}) {
            auto* l = kind<UmbruchLabel>(d, name);
            QTRY_VERIFY2(l->height() >= l->heightForWidth(l->width()), name);
            PruefeAlleZeichen(l, text);
            QVERIFY2(d.rect().contains(QRect(l->mapTo(&d, QPoint(0, 0)), l->size())), name);
        }
    }

    void ergebnisse_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<QString>("richtige");
        QTest::addColumn<QString>("falsche");
        QTest::addColumn<QString>("note");
        // art selects the path through the slot; ergebnis is the score expected in the word's
        // first result slot: 10 for a right answer, 6 when the hint was used first, 0 for a wrong
        // one.
        QTest::newRow("right") << "right" << 10 << "1"
                               << "0"
                               << "A";
        QTest::newRow("right after hint") << "hint" << 6 << "1"
                                          << "0"
                                          << "A";
        QTest::newRow("wrong") << "wrong" << 0 << "0"
                               << "1"
                               << "F";
    }
    void ergebnisse() {
        QFETCH(QString, art);
        QFETCH(int, ergebnis);
        QuizFixture f(5);
        FrmAbfrage w(f.st);
        w.show();
        // The word's index and solution are saved first, because answering moves the quiz on to
        // another word.
        const int wort = f.st.AktuelleVokabel;
        const QString loesung = f.aktuell().Fremdwort;
        if (art == QLatin1String("hint")) {
            QTest::mouseClick(kind<QPushButton>(w, "Tip"), Qt::LeftButton);
            // The hint fills in the first two characters of the solution and sets TipGenutzt.
            QCOMPARE(text(w, "AntwortK"), loesung.left(2));
            QVERIFY(w.zustand().TipGenutzt);
        }
        antworten(w, art == QLatin1String("wrong") ? QStringLiteral("nonsense") : loesung);

        const Vokabel& v = f.st.Vokabeln[std::size_t(wort)];
        // With the fixture's default direction only ErgebnisseFL[0] gets the score, while
        // ErgebnisseEN[0] stays 0.
        QCOMPARE(v.ErgebnisseFL[0], ergebnis);
        QCOMPARE(v.AbfragedatumFL[0], datumAus(QDate(2024, 5, 17)));
        QCOMPARE(v.ErgebnisseEN[0], 0);
        QCOMPARE(v.AnzahlAbfragen, 1);
        QTEST(text(w, "Richtige"), "richtige");
        QTEST(text(w, "Falsche"), "falsche");
        QTEST(text(w, "NotenFeld"), "note");
        QCOMPARE(text(w, "Abgefragt"), QStringLiteral("1"));
        QCOMPARE(text(w, "InfoZeile"), QStringLiteral("%1 of 1 words correct").arg(ergebnis > 0 ? 1 : 0));
        // One of five words answered gives 1 / 5 = 20 percent.
        QCOMPARE(text(w, "lblAbgefragt"), QStringLiteral("20 percent quizzed"));
        QCOMPARE(text(w, "lblProzentAbgefragt"), QStringLiteral("20 %"));
        // The next word starts afresh: no hint taken, empty answer.
        QVERIFY(!w.zustand().TipGenutzt);
        QCOMPARE(text(w, "AntwortK"), QString());
    }

    void korrekturBeideRichtungen_data() {
        QTest::addColumn<int>("bedeutung");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("sprachenname");
        QTest::addColumn<bool>("fremdwortGefragt");
        // Asking with AbgefragteBedeutung 1 expects the foreign word under the "English:" caption,
        // while 2 expects the meaning under "French:"; an empty answer is shown as "<No input>".
        QTest::newRow("foreign word expected") << 1 << "typo"
                                               << "English:" << true;
        QTest::newRow("meaning expected") << 2 << "typo"
                                          << "French:" << false;
        QTest::newRow("empty answer") << 1 << ""
                                      << "English:" << true;
    }
    void korrekturBeideRichtungen() {
        QFETCH(int, bedeutung);
        QFETCH(QString, eingabe);
        QFETCH(bool, fremdwortGefragt);
        QuizFixture f(5);
        f.st.AbgefragteBedeutung = bedeutung;
        FrmAbfrage w(f.st);
        w.show();
        // A copy of the word is taken because the current word changes once the answer has been
        // checked.
        const Vokabel v = f.aktuell();
        QMap<QString, QString> k;
        antworten(w, eingabe, &k);
        QTEST(k.value(QStringLiteral("txtSprachenname")), "sprachenname");
        // CE holds the solution that was expected and Bedeutung the side that was given, so the
        // two boxes swap with the direction.
        QCOMPARE(k.value(QStringLiteral("CE")), fremdwortGefragt ? v.Fremdwort : v.Deutschwort);
        QCOMPARE(k.value(QStringLiteral("Bedeutung")), fremdwortGefragt ? v.Deutschwort : v.Fremdwort);
        QCOMPARE(k.value(QStringLiteral("ICE")), eingabe.isEmpty() ? QStringLiteral("<No input>") : eingabe);
    }

    // A long language name stands whole in the caption boxes of the quiz and of the correction.
    void langerSprachname() {
        QuizFixture f(5);
        f.ui.sprache = QStringLiteral("Serbo-Croatian (Latin script)");
        f.st.AbgefragteBedeutung = 2;
        const QString beschriftung = f.ui.sprache + QStringLiteral(":");
        // The caption counts as whole when the text matches, the cursor sits at its start and the
        // box is wider than the text's measured advance.
        const auto ganz = [&beschriftung](QLineEdit* e) {
            return e->text() == beschriftung && e->cursorPosition() == 0 &&
                   e->width() > e->fontMetrics().horizontalAdvance(beschriftung);
        };
        FrmAbfrage w(f.st);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(ganz(kind<QLineEdit>(w, "Angabe")));
        bool korrekturGanz = false;
        // The handler only records the result; it is checked after click() returns, once the
        // dialog has been handled.
        const auto wache = beimDialog(QStringLiteral("frmCorrect"), [&](QDialog* d) {
            korrekturGanz = ganz(d->findChild<QLineEdit*>(QStringLiteral("txtSprachenname")));
        });
        kind<QLineEdit>(w, "AntwortK")->setText(QStringLiteral("wrong"));
        kind<QPushButton>(w, "TEST")->click();
        QVERIFY(korrekturGanz);
    }

    void pause() {
        QuizFixture f(5);
        FrmAbfrage w(f.st);
        w.show();
        auto* pause = kind<QPushButton>(w, "Uhr_an_aus");
        auto* uhr = kind<QTimer>(w, "AbfrageUhrT");
        QVERIFY(uhr->isActive());
        QCOMPARE(pause->text(), QStringLiteral("&Break"));
        pause->click();
        QCOMPARE(pause->text(), QStringLiteral("&Continue"));
        QVERIFY(!uhr->isActive());
        QVERIFY(!w.zustand().AbfrageLaeuft);
        // While paused, none of the answer controls, including the question and the help boxes,
        // accepts input.
        for (const char* n : {"TEST", "Tip", "AngabeK", "AntwortK", "AntwortKX", "AnmerkungK"})
            QVERIFY2(!kind(w, n)->isEnabled(), n);
        // A hint requested during the pause must leave the answer box empty.
        w.Tip_Click();
        QCOMPARE(text(w, "AntwortK"), QString());

        // Text set while paused stays; on resuming, focus returns to the answer box with the
        // cursor at its end, position 2 for "ab".
        kind<QLineEdit>(w, "AntwortK")->setText(QStringLiteral("ab"));
        pause->click();
        QCOMPARE(pause->text(), QStringLiteral("&Break"));
        QVERIFY(uhr->isActive());
        for (const char* n : {"TEST", "Tip", "AngabeK", "AntwortK", "AntwortKX", "AnmerkungK"})
            QVERIFY2(kind(w, n)->isEnabled(), n);
        QCOMPARE(w.focusWidget(), kind(w, "AntwortK"));
        QCOMPARE(kind<QLineEdit>(w, "AntwortK")->cursorPosition(), 2);
    }

    void uhrUndZeitProWort_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("sekunden");
        QTest::addColumn<QString>("uhr");
        QTest::addColumn<QString>("zpv");
        // The time per word is the elapsed seconds divided by the three words answered, with one
        // decimal and the locale's separator: 65 / 3 = 21.7, 60 / 3 = 20.0 and 3723 / 3 = 1241.0;
        // the clock reads hh:mm:ss.
        QTest::newRow("point, 65 s") << QLocale(QLocale::English, QLocale::UnitedStates) << 65 << "00:01:05"
                                     << "21.7";
        QTest::newRow("comma, 65 s") << QLocale(QLocale::German, QLocale::Germany) << 65 << "00:01:05"
                                     << "21,7";
        QTest::newRow("point, 60 s") << QLocale(QLocale::English, QLocale::UnitedStates) << 60 << "00:01:00"
                                     << "20.0";
        QTest::newRow("comma, 60 s") << QLocale(QLocale::German, QLocale::Germany) << 60 << "00:01:00"
                                     << "20,0";
        QTest::newRow("hours") << QLocale(QLocale::English, QLocale::UnitedStates) << 3723 << "01:02:03"
                               << "1241.0";
    }
    void uhrUndZeitProWort() {
        QFETCH(QLocale, locale);
        QFETCH(int, sekunden);
        QLocale::setDefault(locale);
        QuizFixture f(5);
        FrmAbfrage w(f.st);
        w.show();
        // Each call of AbfrageUhrT_Timer stands for one second; before any answer the time per
        // word shows "---".
        w.AbfrageUhrT_Timer();
        QCOMPARE(text(w, "ZPV"), QStringLiteral("---"));
        for (int i = 0; i < 3; ++i)
            antworten(w, f.aktuell().Fremdwort);
        // Together with the first call, sekunden ticks in total are counted.
        for (int i = 1; i < sekunden; ++i)
            w.AbfrageUhrT_Timer();
        QTEST(text(w, "AbfrageUhr"), "uhr");
        QTEST(text(w, "ZPV"), "zpv");
    }

    void ohneWoerter() {
        // With no words, exactly one message box is raised, no word is chosen and the answer
        // controls stay disabled.
        QuizFixture f(0);
        FrmAbfrage w(f.st);
        w.show();
        QCOMPARE(f.ui.meldungen.size(), 1);
        QCOMPARE(f.ui.meldungen[0].text, QStringLiteral("There are not enough words for a quiz!"));
        QCOMPARE(f.ui.meldungen[0].titel, QStringLiteral("Quiz"));
        QCOMPARE(f.ui.meldungen[0].stil, 16);
        QCOMPARE(f.st.AktuelleVokabel, 0);
        QCOMPARE(text(w, "AngabeK"), QString());
        QVERIFY(!kind(w, "TEST")->isEnabled());
        QVERIFY(!kind(w, "Tip")->isEnabled());
        // Toggling the pause on and off must not enable TEST or Tip while there is nothing to ask,
        // and a direct TEST_Click counts no word.
        kind<QPushButton>(w, "Uhr_an_aus")->click();
        kind<QPushButton>(w, "Uhr_an_aus")->click();
        QVERIFY(!kind(w, "TEST")->isEnabled());
        QVERIFY(!kind(w, "Tip")->isEnabled());
        w.TEST_Click();
        QCOMPARE(w.zustand().AnzahlAbgefragt, 0);
    }

    void zuWenigeWoerterMeldungAberQuiz() {
        // Two words trigger the same message, but the quiz still starts and TEST stays enabled.
        QuizFixture f(2);
        FrmAbfrage w(f.st);
        QCOMPARE(f.ui.letzterText(), QStringLiteral("There are not enough words for a quiz!"));
        QVERIFY(kind(w, "TEST")->isEnabled());
        QVERIFY(f.st.AktuelleVokabel >= 1);
    }

    void antworthilfe() {
        QuizFixture f(5);
        for (int i = 1; i <= 5; ++i)
            f.st.Vokabeln[std::size_t(i)].Fremdwort = QStringLiteral("to go (away)");
        FrmAbfrage w(f.st);
        w.show();
        auto* hilfe = kind<QLineEdit>(w, "AntwortKX");
        kind<QLineEdit>(w, "AntwortK")->setText(QStringLiteral("go"));
        // The help masks every character of a solution word not yet typed: "to go (away)" with
        // "go" typed shows "¬¬ go (¬¬¬¬)", keeping blanks and parentheses.
        QCOMPARE(hilfe->text(), QStringLiteral(u"¬¬ go (¬¬¬¬)"));
        QCOMPARE(hilfe->font().pointSize(), 14);
        auto* box = kind<QCheckBox>(w, "AHilfeAnzeigen");
        QVERIFY(box->isChecked());
        // Unchecking the box writes the setting back to f.st and replaces the help with a bold
        // note.
        box->click();
        QVERIFY(!f.st.AbfrageHilfeAnzeigen);
        QCOMPARE(hilfe->text(), QStringLiteral("< Requuest help deactivated >"));
        QVERIFY(hilfe->font().bold());
        const QPalette p = hilfe->palette();
        // A lightness gap above 50 between the base and text colours is the test's measure of a
        // readable note.
        QVERIFY2(std::abs(p.color(QPalette::Base).lightness() - p.color(QPalette::Text).lightness()) > 50,
                 "the note must be readable on the help box");
        box->click();
        // Checking the box again brings the masked help back at once, without any new typing.
        QCOMPARE(hilfe->text(), QStringLiteral(u"¬¬ go (¬¬¬¬)"));
    }

    void beepSchalter() {
        QuizFixture f(5);
        // The checkbox starts from f.st.Beep, and a click writes the new state back to the
        // fixture.
        f.st.Beep = true;
        FrmAbfrage w(f.st);
        auto* beep = kind<QCheckBox>(w, "Beep");
        QVERIFY(beep->isChecked());
        beep->click();
        QVERIFY(!f.st.Beep);
    }

    void sonderzeichenTippen() {
        QuizFixture f(5);
        // One SZButton is created for each special character in the frame; clicking one inserts
        // its character at the cursor, so "ab" with the cursor at 1 becomes "aßb".
        f.st.Sonderzeichen = QStringLiteral("éß");
        FrmAbfrage w(f.st);
        w.show();
        w.ShowSZeichen(true);
        QVERIFY(kind(w, "SZFrame")->isVisible());
        auto* antwort = kind<QLineEdit>(w, "AntwortK");
        antwort->setText(QStringLiteral("ab"));
        antwort->setCursorPosition(1);
        QList<QPushButton*> knoepfe =
            kind(w, "SZFrame")->findChildren<QPushButton*>(QStringLiteral("SZButton"));
        QPushButton* sz = nullptr;
        for (QPushButton* k : knoepfe)
            if (k->text() == QStringLiteral("ß"))
                sz = k;
        QVERIFY(sz);
        sz->click();
        QCOMPARE(antwort->text(), QStringLiteral("aßb"));
        // While paused the answer box takes nothing.
        kind<QPushButton>(w, "Uhr_an_aus")->click();
        sz->click();
        QCOMPARE(antwort->text(), QStringLiteral("aßb"));
        w.ShowSZeichen(false);
        QVERIFY(!kind(w, "SZFrame")->isVisible());
    }
};

QTEST_MAIN(TestFrmAbfrage)
#include "tst_frmabfrage.moc"
