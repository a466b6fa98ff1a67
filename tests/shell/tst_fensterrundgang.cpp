/*
 * Opens the main window and each modal window the program has, and checks each against the
 * keyboard and desktop: the icon is the program symbol, no accelerator is claimed by two visible
 * controls beyond the listed shared ones, Tab's cycle reaches every focusable control, and line
 * edits show their text from its first character. The helpers in the anonymous namespace inspect
 * whatever window they are given; the fenster test queues them on a zero-delay timer so they run
 * inside the window FensterOeffnen opens, then closes it. Tabbed windows are checked page by page,
 * since controls of hidden pages are not visible.
 */
#include "basegui/programmsymbol.h"
#include "hauptfenstertest.h"
#include "widgets/hilfefenster.h"
#include "widgets/symbole.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

// Every window of the program as the keyboard and the desktop meet it: the program's icon, accelerators
// that lead to one control each, Tab reaching every control, and boxes that show their text from its start.
// Captions are the program's own texts, so the few accelerators they share are listed where they are kept
// (the key then moves between the two).
namespace {

// Returns the lower-cased character after the first single '&'; a doubled '&&' is a literal
// ampersand and is skipped. For "Save && &Quit" the result is 'q'; "Stop&" or text without '&'
// gives a null QChar, since a trailing '&' has no character after it.
QChar kuerzel(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

// The accelerators that more than one visible control of the window answers to.
QStringList kuerzelDoppelt(QWidget* fenster) {
    // QMap keeps its keys ordered, so the resulting list is sorted by accelerator and stable for
    // comparison.
    QMap<QChar, QStringList> wer;
    auto merken = [&wer](const QString& text, const QString& name) {
        if (const QChar k = kuerzel(text); !k.isNull())
            wer[k].append(name);
    };
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        // isVisibleTo judges visibility relative to the window, so controls on a hidden tab page
        // are left out even when the window itself is not shown.
        if (!w->isVisibleTo(fenster))
            continue;
        // Labels count only with a buddy, since otherwise their accelerator moves focus nowhere;
        // tabs and menu bar entries are recorded by their text instead of an object name.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            merken(b->text(), b->objectName());
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            merken(l->text(), l->objectName());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            merken(g->title(), g->objectName());
        else if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                merken(t->tabText(i), t->tabText(i));
        else if (auto* leiste = qobject_cast<QMenuBar*>(w))
            for (const QAction* a : leiste->actions())
                merken(a->text(), a->text());
    }
    // Each entry reads like "&s: Vokabel_Anzeige,Vokabel_Suchen", the form the tests compare
    // against.
    QStringList doppelt;
    for (auto it = wer.cbegin(); it != wer.cend(); ++it)
        if (it->size() > 1)
            doppelt.append(QStringLiteral("&") + it.key() + QStringLiteral(": ") + it->join(u','));
    return doppelt;
}

// The controls Tab visits from the focused one until it comes back, in order.
QList<QWidget*> tabRunde(QWidget* fenster) {
    QList<QWidget*> runde;
    // With no focused widget the result is empty, which makes unerreichbar report every eligible
    // control.
    QWidget* start = QApplication::focusWidget();
    if (!start)
        return runde;
    runde.append(start);
    // At most 60 presses, so a Tab chain that never returns to the start cannot loop forever;
    // losing focus also ends the walk.
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fenster, Qt::Key_Tab);
        QWidget* jetzt = QApplication::focusWidget();
        if (!jetzt || jetzt == start)
            break;
        runde.append(jetzt);
    }
    return runde;
}

// Controls the user can work with but Tab never reaches.
QStringList unerreichbar(QWidget* fenster) {
    const QList<QWidget*> runde = tabRunde(fenster);
    QStringList fehlt;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        // Only visible, enabled controls that take Tab focus and delegate none are expected in the
        // cycle; one with a focus proxy is reached through that proxy.
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        // Of an option group Tab visits the chosen option; the arrow keys move within the group.
        if (auto* r = qobject_cast<QRadioButton*>(w); r && !r->isChecked() && r->autoExclusive())
            continue;
        // Unnamed controls are reported by class name so a failure still says what was missed.
        if (!runde.contains(w))
            fehlt.append(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                   : w->objectName());
    }
    return fehlt;
}

// Boxes that show the text the program put in from somewhere past its first character; a long name or
// path would hide its start.
QStringList nichtVomAnfang(QWidget* fenster) {
    QStringList falsch;
    for (QLineEdit* e : fenster->findChildren<QLineEdit*>()) {
        // Line edits serving as the editor of a spin box or combo box are skipped, so only
        // free-standing boxes are judged.
        if (qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        // Since setText leaves the cursor at the end, a long text whose cursor was not moved back
        // to 0 would show only its tail.
        if (!e->text().isEmpty() && e->cursorPosition() != 0)
            falsch.append(e->objectName());
    }
    return falsch;
}

QStringList namen(const QList<QWidget*>& widgets) {
    QStringList n;
    for (const QWidget* w : widgets)
        n.append(w->objectName());
    return n;
}

} // namespace

class TstFensterRundgang : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setWindowIcon(ProgrammSymbol()); // as the program does at start
    }

    void hauptfenster() {
        HauptfensterFixture f;
        f.daten.lektion(QStringLiteral("English.spr"), QStringLiteral("Animals.lek"), 4);
        FrmVokabelTrainer& w = f.fenster();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Comparing cacheKey requires the same icon data, not merely an equal-looking picture.
        QCOMPARE(w.windowIcon().cacheKey(), ProgrammSymbol().cacheKey());
        // The header band keeps its own picture.
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("imgIcon"))->pixmap().toImage(),
                 SymbolBild(QStringLiteral("kopf"), 32).toImage());
        // Vokabel_Anzeige and Vokabel_Suchen are the one pair allowed to share &s.
        QCOMPARE(kuerzelDoppelt(&w), QStringList{QStringLiteral("&s: Vokabel_Anzeige,Vokabel_Suchen")});
        QStringList menueDoppelt;
        // Menus are checked one by one because a key may be reused across menus; a key is reported
        // when its second item appears, so a third item adds nothing.
        for (const QMenu* m : w.findChildren<QMenu*>()) {
            QStringList doppelt;
            QMap<QChar, int> zahl;
            for (const QAction* a : m->actions())
                if (const QChar k = kuerzel(a->text()); !k.isNull() && ++zahl[k] == 2)
                    doppelt.append(m->title() + QStringLiteral(": &") + k);
            menueDoppelt += doppelt;
        }
        QCOMPARE(menueDoppelt, QStringList{QStringLiteral("Words: &p")});
        // Starting from the language box, the expected list is the window's whole Tab cycle,
        // ending before focus returns to Sprachen.
        w.sprachen()->setFocus();
        QCOMPARE(namen(tabRunde(&w)), QStringList({"Sprachen", "Lektionen", "Abfragen", "Vokabeln_Editieren",
                                                   "Vokabel_Anzeige", "Vokabel_Suchen"}));
    }

    void hilfefenster() {
        AppState app;
        HilfeFenster h(app, nullptr);
        QCOMPARE(h.windowIcon().cacheKey(), ProgrammSymbol().cacheKey());
    }

    // One row per window kind; the second column is the expected duplicate list, empty for all but
    // the special-character editor, whose cmdAdd and cmdExit share &a.
    void fenster_data() {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QString>("geteilt");
        const std::initializer_list<std::pair<const char*, Fenster>> alle{
            {"login", Fenster::Login},
            {"tips", Fenster::Tip},
            {"new language", Fenster::NeueSprache},
            {"rename language", Fenster::SpracheBearbeiten},
            {"language properties", Fenster::SprEigenschaften},
            {"new unit", Fenster::NeueLektion},
            {"rename unit", Fenster::LektionBearbeiten},
            {"unit properties", Fenster::LekEigenschaften},
            {"language backup", Fenster::SpracheSichern},
            {"peculiars", Fenster::SonderzeichenEditor},
            {"font", Fenster::Font},
            {"settings", Fenster::Einstellungen},
            {"update", Fenster::Update},
            {"about", Fenster::PInfo},
            {"acknowledgements", Fenster::Danksagungen},
            {"protocol", Fenster::Protokoll},
            {"quiz settings", Fenster::AbfrageEinstellungen},
            {"typed quiz", Fenster::Abfrage},
            {"multiple-choice quiz", Fenster::MCAbfrage},
            {"multi-unit selection", Fenster::MultiUnit},
            {"word show", Fenster::VokabelShow},
            {"word editor", Fenster::Editor},
            {"unit table", Fenster::VokabelDisplay},
            {"word search", Fenster::VokabelSuche},
            {"export", Fenster::Export},
            {"import", Fenster::Import},
        };
        for (const auto& [name, fenster] : alle)
            QTest::newRow(name) << int(fenster)
                                << (fenster == Fenster::SonderzeichenEditor
                                        ? QStringLiteral("&a: cmdAdd,cmdExit")
                                        : QString());
    }
    void fenster() {
        QFETCH(int, fenster);
        QFETCH(QString, geteilt);
        HauptfensterFixture f;
        f.daten.lektion(QStringLiteral("English.spr"), QStringLiteral("Animals.lek"), 4);
        FrmVokabelTrainer& haupt = f.fenster();
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        setzeFensterOeffner({});

        bool gesehen = false;
        qint64 symbol = 0;
        QStringList doppelt;
        QStringList fehlt;
        QStringList hintenGezeigt;
        // Every page of a window with tabs: its controls show only with their page.
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            // The accelerator and Tab checks need focus inside the window; if it never arrives,
            // gesehen stays false and the test fails below.
            if (!w || !QTest::qWaitFor([w] {
                    return QApplication::focusWidget() && QApplication::focusWidget()->window() == w;
                }))
                return;
            gesehen = true;
            symbol = w->windowIcon().cacheKey();
            // Checked before any tab is switched, while the window is in the state it opened with.
            hintenGezeigt = nichtVomAnfang(w);
            QTabBar* reiter = w->findChild<QTabBar*>();
            // Without a tab bar the loop runs once, for the window as a whole.
            for (int seite = 0; seite < (reiter ? reiter->count() : 1); ++seite) {
                if (reiter) {
                    reiter->setCurrentIndex(seite);
                    // Focusing the tab bar gives tabRunde a starting point on each page.
                    reiter->setFocus();
                }
                doppelt += kuerzelDoppelt(w);
                fehlt += unerreichbar(w);
            }
            // Ending the dialog leaves its modal loop so FensterOeffnen can return.
            if (auto* d = qobject_cast<QDialog*>(w))
                d->done(QDialog::Rejected);
        });
        QVERIFY(FensterOeffnen(Fenster(fenster), f.app, &haupt));
        QVERIFY(gesehen);
        QCOMPARE(symbol, ProgrammSymbol().cacheKey());
        // Results of all pages are joined with ';', so a duplicate found on two pages would appear
        // twice.
        QCOMPARE(doppelt.join(u';'), geteilt);
        QCOMPARE(fehlt.join(u','), QString());
        QCOMPARE(hintenGezeigt.join(u','), QString());
    }
};

QTEST_MAIN(TstFensterRundgang)
#include "tst_fensterrundgang.moc"
