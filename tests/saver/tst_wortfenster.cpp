/*
 * Tests the word window FrmBildschirmschoner without a running timer: each call to
 * VokabelTimer_Timer is one tick, so a test can step through the phases of a word exactly. The
 * helpers build numbered words, find labels by object name and send mouse moves straight to a
 * widget. TestEnv's setzeZufallFolge fixes the random draws where a test needs a known word or
 * position. The tests cover the word cycle and its colours, the choice of rarely shown words, an
 * empty list, the user label, fonts, what input ends the window and how the preview differs.
 */
#include "saver/frmbildschirmschoner.h"
#include "testenv.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>

namespace {

// Words are numbered from 1, with WertFL = 10·i and WertEN = 1000 − 10·i; word 3, for example,
// gets 30 and 970.
std::vector<SchonerVokabel> Woerter(int n) {
    std::vector<SchonerVokabel> v;
    for (int i = 1; i <= n; ++i) {
        SchonerVokabel w;
        w.Fremdwort = QStringLiteral("fremd%1").arg(i);
        w.Deutschwort = QStringLiteral("native%1").arg(i);
        w.Anmerkung = QStringLiteral("note%1").arg(i);
        w.WertFL = i * 10;
        w.WertEN = 1000 - i * 10;
        v.push_back(w);
    }
    return v;
}

QLabel* Label(const QWidget& w, const char* name) {
    return w.findChild<QLabel*>(QString::fromLatin1(name));
}

void Ticks(FrmBildschirmschoner& w, int n) {
    for (int i = 0; i < n; ++i)
        w.VokabelTimer_Timer();
}

// sendEvent delivers the move at once to the given widget, with the local position computed from
// the global one, so no real pointer moves.
void Bewegen(QWidget* ziel, QPoint global) {
    QMouseEvent e(QEvent::MouseMove, ziel->mapFromGlobal(QPointF(global)), QPointF(global), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &e);
}

// True when the saver's store holds no keys, which shows that input handling wrote nothing.
bool SchonerEinstellungenLeer() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Morvellanquist"),
                     QStringLiteral("Morvellanquist ScreenSaver"))
        .allKeys()
        .isEmpty();
}

} // namespace

class TestWortfenster : public QObject {
    Q_OBJECT

private slots:
    // The constructor already shows a word: the counter is 1, phase 0 has 20 ticks left, and that
    // word's count is 1. The window starts with background (60, 145, 170).
    void ersterTickWaehltEinWort() {
        TestEnv env;
        SchonerEinstellungen e;
        e.Anzeigereihenfolge = 1;
        FrmBildschirmschoner w(e, Woerter(5), false);
        QCOMPARE(w.AngezeigtZaehler(), qint64(1));
        QCOMPARE(w.Phasen().Phase(), 0);
        QCOMPARE(w.Phasen().Restticks(), 20);
        QVERIFY(w.GewaehlteVokabel() >= 0);
        QCOMPARE(w.Vokabeln()[std::size_t(w.GewaehlteVokabel())].AnzahlAngezeigt, qint64(1));
        QCOMPARE(w.windowTitle(), QStringLiteral("Morvellanquist Word-Screensaver"));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(60, 145, 170));
        QCOMPARE(Label(w, "deutsch")->font().pointSize(), 30);
        QVERIFY(!Label(w, "deutsch")->font().bold());
    }

    void zweiSchritteJeWort_data() {
        QTest::addColumn<int>("reihenfolge");
        QTest::addColumn<bool>("vorschau");
        QTest::addColumn<bool>("anmerkungen");
        // Order 1 shows the meaning first; any other order, 7 included, shows the foreign word
        // first. The preview hides the annotation even when it is switched on.
        QTest::newRow("meaning first") << 1 << false << true;
        QTest::newRow("foreign first") << 2 << false << true;
        QTest::newRow("another order: foreign first") << 7 << false << true;
        QTest::newRow("no annotations") << 1 << false << false;
        QTest::newRow("preview hides the annotation") << 1 << true << true;
    }
    void zweiSchritteJeWort() {
        QFETCH(int, reihenfolge);
        QFETCH(bool, vorschau);
        QFETCH(bool, anmerkungen);
        TestEnv env;
        env.setzeZufallFolge({0.0}); // always word 1, top left
        SchonerEinstellungen e;
        e.Anzeigereihenfolge = reihenfolge;
        e.AnmerkungenAnzeigen = anmerkungen;
        FrmBildschirmschoner w(e, Woerter(3), vorschau);
        w.resize(800, 600);
        w.show();
        QLabel* deutsch = Label(w, "deutsch");
        QLabel* fremd = Label(w, "fremd");
        QLabel* zusatz = Label(w, "lblZusatzText");
        QLabel* erstes = reihenfolge == 1 ? deutsch : fremd;
        QLabel* zweites = reihenfolge == 1 ? fremd : deutsch;

        // The first 19 ticks leave both labels hidden; the 20th ends phase 0 and shows the first
        // label, with the annotation only outside the preview.
        Ticks(w, 19);
        QVERIFY(!deutsch->isVisible() && !fremd->isVisible());
        Ticks(w, 1);
        QVERIFY(erstes->isVisible());
        QVERIFY(!zweites->isVisible());
        QCOMPARE(zusatz->isVisible(), anmerkungen && !vorschau);
        QCOMPARE(deutsch->text(), QStringLiteral("native1"));
        QCOMPARE(fremd->text(), QStringLiteral("fremd1"));
        QCOMPARE(zusatz->text(), anmerkungen ? QStringLiteral("note1") : QString());
        // The first word sits in the upper half, the second in the lower.
        const int rand = vorschau ? 4 : 40;
        QCOMPARE(erstes->pos(), QPoint(rand, rand));
        QCOMPARE(zweites->y(), 300 + rand / 4);
        // Within 80 more ticks the second label is shown as well. Both stay until 260 ticks in
        // all, when the next word starts with the counter at 2 and a new background.
        Ticks(w, 80);
        QVERIFY(deutsch->isVisible() && fremd->isVisible());
        Ticks(w, 159);
        QVERIFY(deutsch->isVisible() && fremd->isVisible());
        Ticks(w, 1);
        QVERIFY(!deutsch->isVisible() && !fremd->isVisible() && !zusatz->isVisible());
        QCOMPARE(w.AngezeigtZaehler(), qint64(2));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(90, 175, 140));
    }

    void wenigAngezeigteWoerterZuerst() {
        TestEnv env;
        env.setzeZufallFolge({0.1, 0.3, 0.6, 0.9}); // the four draws for a word meet every word once
        SchonerEinstellungen e;
        e.Anzeigereihenfolge = 2; // the meaning is asked: score EN
        FrmBildschirmschoner w(e, Woerter(4), false);
        // The first word comes from the constructor and every 260 ticks start the next, so seven
        // rounds give eight words in all.
        for (int wort = 1; wort < 8; ++wort)
            Ticks(w, 260);
        // Eight words over four: every word shown twice, since a shown word adds 100 to its key.
        for (const SchonerVokabel& v : w.Vokabeln())
            QCOMPARE(v.AnzahlAngezeigt, qint64(2));
    }

    // With no words, both labels show the same notice, the annotation label has text, the counter
    // stays 0 and ticks change nothing.
    void ohneWoerter() {
        TestEnv env;
        SchonerEinstellungen e;
        FrmBildschirmschoner w(e, {}, false);
        QCOMPARE(Label(w, "deutsch")->text(), QStringLiteral("No words existing"));
        QCOMPARE(Label(w, "fremd")->text(), QStringLiteral("No words existing"));
        QVERIFY(!Label(w, "lblZusatzText")->text().isEmpty());
        QCOMPARE(w.AngezeigtZaehler(), qint64(0));
        Ticks(w, 260);
        QCOMPARE(Label(w, "deutsch")->text(), QStringLiteral("No words existing"));
    }

    void benutzer_data() {
        QTest::addColumn<bool>("anzeigen");
        QTest::addColumn<bool>("vorschau");
        QTest::addColumn<QString>("text");
        // The name shows only when switched on and outside the preview; otherwise the label is
        // empty and hidden.
        QTest::newRow("shown") << true << false << "Anna";
        QTest::newRow("switched off") << false << false << "";
        QTest::newRow("preview") << true << true << "";
    }
    void benutzer() {
        QFETCH(bool, anzeigen);
        QFETCH(bool, vorschau);
        QFETCH(QString, text);
        TestEnv env;
        SchonerEinstellungen e;
        e.SchonerBenutzer = QStringLiteral("Anna");
        e.LetztenNutzerAnzeigen = anzeigen;
        FrmBildschirmschoner w(e, Woerter(2), vorschau);
        w.resize(800, 600);
        w.show();
        QLabel* user = Label(w, "User");
        QCOMPARE(user->text(), text);
        QCOMPARE(user->isVisible(), !text.isEmpty());
        if (user->isVisible())
            QCOMPARE(user->geometry().bottomRight() + QPoint(1, 1), QPoint(800 - 10, 600 - 10));
    }

    void schriften_data() {
        QTest::addColumn<QString>("schrift");
        QTest::addColumn<bool>("vorschau");
        QTest::addColumn<QString>("familie");
        QTest::addColumn<int>("groesse");
        // Every label uses the chosen family, or Liberation Sans when that family is not
        // installed. The foreign word is 30 pt and normal in full screen, 8 pt and bold in the
        // preview.
        QTest::newRow("full screen") << "DejaVu Serif" << false << "DejaVu Serif" << 30;
        QTest::newRow("preview") << "DejaVu Serif" << true << "DejaVu Serif" << 8;
        QTest::newRow("not installed") << "No Such Font 123" << false << "Liberation Sans" << 30;
    }
    void schriften() {
        QFETCH(QString, schrift);
        QFETCH(bool, vorschau);
        QFETCH(QString, familie);
        QFETCH(int, groesse);
        TestEnv env;
        SchonerEinstellungen e;
        e.SchonerSchriftart = schrift;
        FrmBildschirmschoner w(e, Woerter(2), vorschau);
        for (const char* name : {"deutsch", "fremd", "lblZusatzText", "User"})
            QCOMPARE(Label(w, name)->font().family(), familie);
        QCOMPARE(Label(w, "fremd")->font().pointSize(), groesse);
        QCOMPARE(Label(w, "fremd")->font().bold(), vorschau);
    }

    // Rows are made for both modes, and in the preview no input ends the window. In full screen a
    // key or click ends it, and a move ends it only when the same control was moved over before
    // and the position differs.
    void eingabeBeendet_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("vorschau");
        QTest::addColumn<bool>("beendet");
        for (const bool vorschau : {false, true}) {
            const char* art = vorschau ? "preview: " : "full screen: ";
            QTest::addRow("%skey", art) << "key" << vorschau << !vorschau;
            QTest::addRow("%sclick on the form", art) << "click" << vorschau << !vorschau;
            QTest::addRow("%sclick on a label", art) << "label click" << vorschau << !vorschau;
            QTest::addRow("%sfirst move only remembered", art) << "move" << vorschau << false;
            QTest::addRow("%ssecond move to the same place", art) << "move same" << vorschau << false;
            QTest::addRow("%ssecond move elsewhere", art) << "move twice" << vorschau << !vorschau;
            // The form's move is remembered by the form only, so the label's first move ends
            // nothing.
            QTest::addRow("%seach control remembers its own", art)
                << "move form then label" << vorschau << false;
            QTest::addRow("%sthen a move on the label", art) << "label moves twice" << vorschau << !vorschau;
        }
    }
    void eingabeBeendet() {
        QFETCH(QString, eingabe);
        QFETCH(bool, vorschau);
        QFETCH(bool, beendet);
        TestEnv env;
        SchonerEinstellungen e;
        FrmBildschirmschoner w(e, Woerter(2), vorschau);
        w.resize(800, 600);
        w.show();
        // Waiting for exposure lets the key and mouse events reach a window that is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLabel* user = Label(w, "User");
        if (eingabe == u"key") {
            QTest::keyClick(&w, Qt::Key_Space);
        } else if (eingabe == u"click") {
            QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
        } else if (eingabe == u"label click") {
            QTest::mouseClick(user, Qt::LeftButton, {}, QPoint(1, 1));
        } else if (eingabe == u"move") {
            Bewegen(&w, w.mapToGlobal(QPoint(100, 100)));
        } else if (eingabe == u"move same") {
            Bewegen(&w, w.mapToGlobal(QPoint(100, 100)));
            Bewegen(&w, w.mapToGlobal(QPoint(100, 100)));
        } else if (eingabe == u"move twice") {
            Bewegen(&w, w.mapToGlobal(QPoint(100, 100)));
            Bewegen(&w, w.mapToGlobal(QPoint(101, 100)));
        } else if (eingabe == u"move form then label") {
            Bewegen(&w, w.mapToGlobal(QPoint(100, 100)));
            Bewegen(user, w.mapToGlobal(QPoint(700, 580)));
        } else if (eingabe == u"label moves twice") {
            Bewegen(user, w.mapToGlobal(QPoint(700, 580)));
            Bewegen(user, w.mapToGlobal(QPoint(700, 581)));
        }
        // Besides the window's state, the test checks that no input wrote to the saver's store.
        QCOMPARE(!w.isVisible(), beendet);
        QVERIFY(SchonerEinstellungenLeer());
    }

    void vorschauOhneAnmerkungUndNutzer() {
        TestEnv env;
        SchonerEinstellungen e;
        FrmBildschirmschoner w(e, Woerter(2), true);
        w.resize(200, 150);
        w.show();
        // After 20 ticks the first label is up, yet the annotation and user labels stay hidden;
        // the preview keeps the arrow cursor.
        Ticks(w, 20);
        QVERIFY(!Label(w, "lblZusatzText")->isVisible());
        QVERIFY(!Label(w, "User")->isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("Morvellanquist Word-Screensaver Preview"));
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestWortfenster)
#include "tst_wortfenster.moc"
