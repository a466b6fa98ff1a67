/*
 * Tests the multiple-choice quiz window FrmMCAbfrage and the free functions AntwortenGenerieren
 * and TipEintragWaehlen over a QuizFixture, whose state st the window reads and updates. The
 * helpers find child widgets by object name. pruefen clicks TEST while a hook on the "frmCorrect"
 * dialog records its ICE label, so each answer goes through the window's own judging and the next
 * word follows. The cases cover five distinct answers per round, layout with long answers, spread
 * of the right position, hints, scoring, grading, pause and an empty vocabulary.
 */
#include "quiz/frmmcabfrage.h"
#include "quiz/mcantworten.h"

#include "../widgets/zeilentest.h"
#include "quiztest.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

class TestFrmMCAbfrage : public QObject {
    Q_OBJECT

    static QListWidget* liste(QWidget& w) {
        return w.findChild<QListWidget*>(QStringLiteral("Antwortmöglichkeiten"));
    }
    static QString label(QWidget& w, const char* name) {
        return w.findChild<QLabel*>(QLatin1String(name))->text();
    }
    // RichtigePosition counts from 1, so position 3 reads antworten[2].
    static QString richtigerText(const FrmMCAbfrage& w) {
        return w.auswahl().antworten[std::size_t(w.auswahl().RichtigePosition - 1)].Text;
    }
    // With gleich true this returns the first row showing text; with false it returns the first
    // row that differs, which the tests use as a wrong answer. It returns -1 when no row
    // qualifies.
    static int zeileMit(QListWidget* l, const QString& text, bool gleich) {
        for (int i = 0; i < l->count(); ++i)
            if ((l->item(i)->text() == text) == gleich)
                return i;
        return -1;
    }
    // The hook wache lives until the return, so it sees a dialog opened by the click. ice stays
    // empty when no "frmCorrect" dialog appears; ergebnisse shows this happens for right answers.
    static QString pruefen(FrmMCAbfrage& w) {
        QString ice;
        const auto wache = beimDialog(QStringLiteral("frmCorrect"), [&ice](QDialog* d) {
            ice = d->findChild<QLabel*>(QStringLiteral("ICE"))->text();
        });
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("TEST")), Qt::LeftButton);
        return ice;
    }

private slots:
    // n is the word count. bedeutung 1 lists Fremdwort and prompts with Deutschwort, and 2 does
    // the reverse, as the checks below show.
    void fuenfVerschiedeneWoerter_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("bedeutung");
        QTest::newRow("5 words") << 5 << 1;
        QTest::newRow("7 words, meanings") << 7 << 2;
        QTest::newRow("40 words") << 40 << 1;
    }
    void fuenfVerschiedeneWoerter() {
        QFETCH(int, n);
        QFETCH(int, bedeutung);
        QuizFixture f(n);
        f.st.AbgefragteBedeutung = bedeutung;
        FrmMCAbfrage w(f.st);
        QCOMPARE(w.windowTitle(), QStringLiteral("Multiple Choice Quiz [French - Unit 1]"));
        // Each round answers right through pruefen, so every pass checks a fresh selection for the
        // next word.
        for (int runde = 0; runde < 20; ++runde) {
            const MCAuswahl& a = w.auswahl();
            QSet<int> woerter;
            for (const MCAntwort& m : a.antworten) {
                QVERIFY(m.Index >= 1 && m.Index <= n);
                woerter.insert(m.Index);
            }
            QCOMPARE(woerter.size(), 5);
            // The entry at the right position is always the word being asked.
            QCOMPARE(a.antworten[std::size_t(a.RichtigePosition - 1)].Index, f.st.AktuelleVokabel);
            QCOMPARE(liste(w)->count(), 5);
            for (int i = 0; i < 5; ++i) {
                const Vokabel& v = f.st.Vokabeln[std::size_t(a.antworten[std::size_t(i)].Index)];
                QCOMPARE(liste(w)->item(i)->text(), bedeutung == 1 ? v.Fremdwort : v.Deutschwort);
            }
            QCOMPARE(liste(w)->currentRow(), 0);
            QCOMPARE(w.findChild<QLabel*>(QStringLiteral("AngabeK"))->text(),
                     bedeutung == 1 ? f.aktuell().Deutschwort : f.aktuell().Fremdwort);
            liste(w)->setCurrentRow(a.RichtigePosition - 1);
            pruefen(w);
        }
    }

    // Long answers bring the horizontal scroll bar below the list; all five answers stay in sight above it.
    void langeAntworten_data() {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<bool>("leiste");
        QTest::newRow("short answers: no scroll bar") << QStringLiteral("fw") << false;
        QTest::newRow("two compounds") << LangesKompositum().repeated(2) << true;
        // A single 300-character word has no blank to wrap at.
        QTest::newRow("300 characters without a blank") << QString(300, u'w') << true;
    }
    void langeAntworten() {
        QFETCH(QString, wort);
        QFETCH(bool, leiste);
        QuizFixture f(6);
        for (int i = 1; i <= 6; ++i)
            f.st.Vokabeln[std::size_t(i)].Fremdwort = wort + QString::number(i);
        FrmMCAbfrage w(f.st);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QListWidget* l = liste(w);
        // The scroll bar settles only after layout runs in the event loop, hence the retrying
        // compare.
        QTRY_COMPARE(l->horizontalScrollBar()->isVisible(), leiste);
        QCOMPARE(l->count(), 5);
        for (int i = 0; i < 5; ++i) {
            const QRect zeile = l->visualItemRect(l->item(i));
            // Every row must fit vertically inside the viewport.
            QVERIFY2(zeile.top() >= 0 && zeile.bottom() < l->viewport()->height(),
                     qPrintable(QString::number(i)));
        }
        QVERIFY(!l->verticalScrollBar()->isVisible());
    }

    void richtigePositionGleichverteilt() {
        QuizFixture f(8);
        f.env.setzeZufall({});
        std::array<int, 5> anzahl{};
        // With 1000 draws over five positions the expected count is 200 each; the bounds 130..270
        // allow 70 either way.
        for (int i = 0; i < 1000; ++i)
            ++anzahl[std::size_t(AntwortenGenerieren(f.st, 1).RichtigePosition - 1)];
        for (int a : anzahl)
            QVERIFY2(a > 130 && a < 270, qPrintable(QString::number(a)));
    }

    // With only 3 words the five answers must reuse indexes. The second argument, 2, comes back as
    // the right answer's index.
    void wenigeWoerterWiederholen() {
        QuizFixture f(3);
        const MCAuswahl a = AntwortenGenerieren(f.st, 2);
        for (const MCAntwort& m : a.antworten)
            QVERIFY(m.Index >= 1 && m.Index <= 3);
        QCOMPARE(a.antworten[std::size_t(a.RichtigePosition - 1)].Index, 2);
    }

    void ergebnisse_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("ergebnis");
        // ergebnis is what ErgebnisseFL[0] records: 6 right, 3 right after a hint, 0 wrong.
        QTest::newRow("right") << "right" << 6;
        QTest::newRow("right after hint") << "hint" << 3;
        QTest::newRow("wrong") << "wrong" << 0;
    }
    void ergebnisse() {
        QFETCH(QString, art);
        QFETCH(int, ergebnis);
        QuizFixture f(6);
        FrmMCAbfrage w(f.st);
        w.show();
        const int wort = f.st.AktuelleVokabel;
        const QString richtig = richtigerText(w);
        if (art == QLatin1String("hint")) {
            w.Tip_Click();
            // A hint drops one entry and keeps the right one, so 5 becomes 4.
            QCOMPARE(liste(w)->count(), 4);
            QVERIFY(zeileMit(liste(w), richtig, true) >= 0);
        }
        // For "wrong", gleich is false and the first row that is not the right text is chosen.
        liste(w)->setCurrentRow(zeileMit(liste(w), richtig, art != QLatin1String("wrong")));
        const QString ice = pruefen(w);
        QCOMPARE(f.st.Vokabeln[std::size_t(wort)].ErgebnisseFL[0], ergebnis);
        QCOMPARE(f.st.Vokabeln[std::size_t(wort)].AnzahlAbfragen, 1);
        QCOMPARE(label(w, "Richtige"), ergebnis > 0 ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(label(w, "Falsche"), ergebnis > 0 ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(ice.isEmpty(), ergebnis > 0);
        // After judging, the list is refilled with five answers for the next word.
        QCOMPARE(liste(w)->count(), 5);
    }

    void notenskalaStreng() {
        // 92 percent: grade B on the multiple-choice scale.
        QuizFixture f(30);
        FrmMCAbfrage w(f.st);
        w.show();
        // i < 2 picks a wrong row for the first two answers, giving 23 of 25 = 92 percent.
        for (int i = 0; i < 25; ++i) {
            liste(w)->setCurrentRow(zeileMit(liste(w), richtigerText(w), i >= 2));
            pruefen(w);
        }
        QCOMPARE(w.zustand().AbfrageProzent, 92);
        QCOMPARE(label(w, "NotenFeld"), QStringLiteral("B"));
    }

    // One hint per word: a second click leaves 4 rows. After the answer, the next word's first
    // hint again leaves 4.
    void hinweisNurEinmal() {
        QuizFixture f(6);
        FrmMCAbfrage w(f.st);
        w.show();
        w.Tip_Click();
        QCOMPARE(liste(w)->count(), 4);
        w.Tip_Click();
        QCOMPARE(liste(w)->count(), 4);
        liste(w)->setCurrentRow(zeileMit(liste(w), richtigerText(w), true));
        pruefen(w);
        w.Tip_Click();
        QCOMPARE(liste(w)->count(), 4);
    }

    // All three answers read "same", so the hint finds no entry to drop, the list keeps 5 rows,
    // and TipGenutzt stays false. TipEintragWaehlen returns -1 for an empty list, and otherwise an
    // index whose text differs, e.g. 1 for {"x","y"} against "x".
    void hinweisOhneFalschenEintrag() {
        QuizFixture f(3);
        for (int i = 1; i <= 3; ++i)
            f.st.Vokabeln[std::size_t(i)].Fremdwort = QStringLiteral("same");
        FrmMCAbfrage w(f.st);
        w.show();
        w.Tip_Click();
        QCOMPARE(liste(w)->count(), 5);
        QVERIFY(!w.zustand().TipGenutzt);
        QCOMPARE(TipEintragWaehlen({}, QStringLiteral("x")), -1);
        QCOMPARE(TipEintragWaehlen({QStringLiteral("x"), QStringLiteral("y")}, QStringLiteral("x")), 1);
    }

    // Checking with nothing selected counts as wrong: ICE shows "<No input>", the score is 0 and
    // AnzahlFalsch becomes 1.
    void pruefenOhneAuswahl() {
        QuizFixture f(6);
        FrmMCAbfrage w(f.st);
        w.show();
        const int wort = f.st.AktuelleVokabel;
        liste(w)->setCurrentRow(-1);
        liste(w)->clearSelection();
        QCOMPARE(pruefen(w), QStringLiteral("<No input>"));
        QCOMPARE(f.st.Vokabeln[std::size_t(wort)].ErgebnisseFL[0], 0);
        QCOMPARE(w.zustand().AnzahlFalsch, 1);
    }

    void hinweisEntferntGewaehltenEintrag() {
        // The first row is selected; a hint that removes it leaves nothing selected.
        QuizFixture f(6);
        f.env.setzeZufallFolge({0.9, 0.1, 0.3, 0.5, 0.7, 0.2, 0.4});
        FrmMCAbfrage w(f.st);
        w.show();
        // The sequence above puts the right answer below the first row, which the hint may remove.
        QVERIFY(w.auswahl().RichtigePosition != 1);
        // This single value feeds the hint's draw. The original sequence is restored right after
        // for any later draws.
        f.env.setzeZufallFolge({0.0});
        w.Tip_Click();
        f.env.setzeZufallFolge({0.9, 0.1, 0.3, 0.5, 0.7, 0.2, 0.4});
        QCOMPARE(liste(w)->count(), 4);
        QVERIFY(liste(w)->selectedItems().isEmpty());
        QCOMPARE(pruefen(w), QStringLiteral("<No input>"));
    }

    // While paused, the answer controls are disabled, a hint changes nothing and a double click
    // judges nothing. Resuming re-enables the list and focuses it.
    void pause() {
        QuizFixture f(6);
        FrmMCAbfrage w(f.st);
        w.show();
        auto* pause = w.findChild<QPushButton*>(QStringLiteral("Uhr_an_aus"));
        pause->click();
        QCOMPARE(pause->text(), QStringLiteral("&Continue"));
        for (const char* n : {"TEST", "Tip", "AngabeK", "AnmerkungK"})
            QVERIFY2(!w.findChild<QWidget*>(QLatin1String(n))->isEnabled(), n);
        QVERIFY(!liste(w)->isEnabled());
        w.Tip_Click();
        QCOMPARE(liste(w)->count(), 5);
        // A double click while paused judges nothing.
        emit liste(w)->itemDoubleClicked(liste(w)->item(0));
        QCOMPARE(w.zustand().AnzahlAbgefragt, 0);
        pause->click();
        QVERIFY(liste(w)->isEnabled());
        QCOMPARE(w.focusWidget(), liste(w));
        liste(w)->setCurrentRow(zeileMit(liste(w), richtigerText(w), true));
        emit liste(w)->itemDoubleClicked(liste(w)->currentItem());
        QCOMPARE(w.zustand().AnzahlRichtig, 1);
    }

    // With no words, the window shows the message, leaves the list and prompt empty, disables TEST
    // and Tip, and both slots called directly record no question.
    void ohneWoerter() {
        QuizFixture f(0);
        FrmMCAbfrage w(f.st);
        w.show();
        QCOMPARE(f.ui.letzterText(), QStringLiteral("There are not enough words for a quiz!"));
        QCOMPARE(liste(w)->count(), 0);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("AngabeK"))->text(), QString());
        QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("TEST"))->isEnabled());
        QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("Tip"))->isEnabled());
        w.Tip_Click();
        w.TEST_Click();
        QCOMPARE(w.zustand().AnzahlAbgefragt, 0);
    }

    // A timer tick before the first answer leaves the time-per-word label at "---".
    void zeitProWortBleibtVorErsterAntwort() {
        QuizFixture f(6);
        FrmMCAbfrage w(f.st);
        w.AbfrageUhrT_Timer();
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("ZPV"))->text(), QStringLiteral("---"));
        QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("Abfrage_beenden"))->text(),
                 QStringLiteral("Exit quiz"));
    }
};

QTEST_MAIN(TestFrmMCAbfrage)
#include "tst_frmmcabfrage.moc"
