/*
 * Tests the settings dialog against the stored settings: what each stored value shows on opening,
 * what OK writes, that Cancel, Escape and the close box leave store and globals alone, and the
 * order of every read and write. It also covers Ctrl+Tab across five tabs, the background colour,
 * the user path and the roads that open the dialog. zustand and setzen turn controls into plain
 * numbers by object name. beimModalen answers choosers, queued before the click that opens them.
 * init builds a fresh fixture for every test and cleanup drops it.
 */
#include "core/einstellungen.h"
#include "core/einstellungstabelle.h"
#include "core/pfade.h"
#include "hauptfenstertest.h"
#include "shell/frmeinstellungen.h"
#include "shell/hauptbefehle.h"
#include "shell/hauptmenue.h"
#include "widgets/hilfe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <optional>

namespace {

using Zugriffe = QStringList; // "r Section/Key" or "w Section/Key", in order

// The state a control shows as a number: a check box 0/1, a list or the tab strip its index, an option
// group (buttons sharing a name) the index of the chosen one.
int zustand(QDialog& d, const QString& name) {
    // Option buttons sharing one object name form a group, and each carries its position in an
    // index property.
    const QList<QRadioButton*> optionen = d.findChildren<QRadioButton*>(name);
    for (QRadioButton* o : optionen)
        if (o->isChecked())
            return o->property("index").toInt();
    // A group with nothing checked gives -1 and a name no control has gives -2, so neither can be
    // mistaken for a real state.
    if (!optionen.isEmpty())
        return -1;
    if (auto* k = d.findChild<QCheckBox*>(name))
        return k->isChecked() ? 1 : 0;
    if (auto* c = d.findChild<QComboBox*>(name))
        return c->currentIndex();
    if (auto* t = d.findChild<QTabWidget*>(name))
        return t->currentIndex();
    return -2;
}

// Sets a control to the state zustand() reads.
void setzen(QDialog& d, const QString& name, int wert) {
    // Checks only the option whose index matches; a value that no option has checks none.
    for (QRadioButton* o : d.findChildren<QRadioButton*>(name))
        if (o->property("index").toInt() == wert)
            o->setChecked(true);
    // A check box counts only 1 as ticked; any other value unticks it.
    if (auto* k = d.findChild<QCheckBox*>(name))
        k->setChecked(wert == 1);
    if (auto* c = d.findChild<QComboBox*>(name))
        c->setCurrentIndex(wert);
    if (auto* t = d.findChild<QTabWidget*>(name))
        t->setCurrentIndex(wert);
}

QPushButton* knopf(QDialog& d, const char* name) {
    return d.findChild<QPushButton*>(QLatin1String(name));
}

// Reads one key as a string straight from the application's QSettings, without going through the
// dialog.
QString roh(const QString& schluessel) {
    return QSettings(AppState::AppName, AppState::AppName).value(schluessel).toString();
}

// A snapshot of every key and its string value. Comparing one taken before with one taken after
// shows that nothing was written.
QMap<QString, QString> speicherInhalt() {
    QSettings s(AppState::AppName, AppState::AppName);
    QMap<QString, QString> m;
    for (const QString& k : s.allKeys())
        m.insert(k, s.value(k).toString());
    return m;
}

// Runs the action on the next modal window of that type, then closes it if the action did not.
template <typename T> void beimModalen(std::function<void(T*)> aktion) {
    // The zero timer fires on the next event-loop turn, which is the modal window's own loop. So
    // this must be called before the click that opens the window. If no modal widget of type T is
    // active then, the action does not run.
    QTimer::singleShot(0, [aktion] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            aktion(w);
            // Rejected only when the action left the window open, so an accept inside the action
            // stands.
            if (w->isVisible())
                w->reject();
        }
    });
}

// What EinstellungenSpeichern writes, in its order.
Zugriffe alleEinstellungen() {
    // Fifteen keys, each recorded as a write.
    Zugriffe z;
    for (const char* k :
         {"Einstellungen/Beep", "Einstellungen/BeiAbfrageAnmerkungenAnzeigen",
          "Einstellungen/AbgefragteBedeutung", "Einstellungen/Hintergrundfarbe", "Einstellungen/Benutzer",
          "ZuletztBearbeitet/Sprache", "ZuletztBearbeitet/Lektion", "Einstellungen/MChoiceAbfrage",
          "Einstellungen/Ergebnisfenster", "Einstellungen/AbfrageEinstellungenAnzeigen",
          "Einstellungen/FremdDeutschEingabereihenfolge", "Einstellungen/Sonderzeichen",
          "Einstellungen/AbfrageHilfeAnzeigen", "Einstellungen/MorvquilFont", "Einstellungen/UserPath"})
        z.append(QStringLiteral("w ") + QLatin1String(k));
    return z;
}

// Puts the access letter and a space before each key, so mit('r', {"A/B"}) gives "r A/B".
Zugriffe mit(char art, std::initializer_list<const char*> schluessel) {
    Zugriffe z;
    for (const char* k : schluessel)
        z.append(QLatin1Char(art) + QStringLiteral(" ") + QLatin1String(k));
    return z;
}

} // namespace

// The settings dialog: every key with its default and order, OK and Cancel, Ctrl+Tab, the user path and the
// background colour, and the roads that open it.
class TstEinstellungen : public QObject {
    Q_OBJECT

    std::optional<HauptfensterFixture> f_;
    AppState& app() { return f_->app; }

private slots:
    void init() {
        f_.emplace();
        // The dialog reports through this fixture's user interface, whose messages the tests read.
        app().setUi(&f_->ui);
        // The program folder lies in the fixture's temporary area and is created before any dialog
        // opens.
        app().ProgrammPfad = f_->env.pfad(QStringLiteral("programm"));
        QDir().mkpath(app().ProgrammPfad);
    }
    void cleanup() {
        // Removes the store observer that reihenfolge installs.
        setzeEinstellungsbeobachter({});
        f_.reset();
    }

    void gespeichertOeffnen_data() {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("wert"); // "<none>": no such key
        QTest::addColumn<QString>("steuerelement");
        QTest::addColumn<int>("zustand");
        const QString keiner = QStringLiteral("<none>");
        QTest::newRow("annotations: default on")
            << "VokabelDisplay/AnmerkungenAnzeigen" << keiner << "AnmerkungenAnzeigen" << 1;
        QTest::newRow("annotations off") << "VokabelDisplay/AnmerkungenAnzeigen"
                                         << "0"
                                         << "AnmerkungenAnzeigen" << 0;
        // A value that isn't a number falls back to the default, and so does one outside 0 and 1.
        QTest::newRow("annotations damaged") << "VokabelDisplay/AnmerkungenAnzeigen"
                                             << "x1"
                                             << "AnmerkungenAnzeigen" << 1;
        QTest::newRow("annotations out of range") << "VokabelDisplay/AnmerkungenAnzeigen"
                                                  << "5"
                                                  << "AnmerkungenAnzeigen" << 1;
        QTest::newRow("login: default on")
            << "Einstellungen/LoginAnzeigen" << keiner << "Benutzernamenabfrage_immer" << 1;
        QTest::newRow("login off") << "Einstellungen/LoginAnzeigen"
                                   << "0"
                                   << "Benutzernamenabfrage_immer" << 0;
        QTest::newRow("display order: default")
            << "VokabelDisplay/Anzeigereihenfolge" << keiner << "Anzeigereihenfolge" << 0;
        QTest::newRow("display order English first") << "VokabelDisplay/Anzeigereihenfolge"
                                                     << "1"
                                                     << "Anzeigereihenfolge" << 1;
        QTest::newRow("display order out of range") << "VokabelDisplay/Anzeigereihenfolge"
                                                    << "7"
                                                    << "Anzeigereihenfolge" << 0;
        QTest::newRow("search place: default all units")
            << "VokabelSuchen/Suchort" << keiner << "Wo_Suchen" << 0;
        // Only a stored 0 selects the current unit (option 1). A stored 1, -1 or text all read as
        // all units (option 0).
        QTest::newRow("search place 1 reads as all units") << "VokabelSuchen/Suchort"
                                                           << "1"
                                                           << "Wo_Suchen" << 0;
        QTest::newRow("search place -1") << "VokabelSuchen/Suchort"
                                         << "-1"
                                         << "Wo_Suchen" << 0;
        QTest::newRow("search place 0: the selected unit") << "VokabelSuchen/Suchort"
                                                           << "0"
                                                           << "Wo_Suchen" << 1;
        QTest::newRow("search place damaged") << "VokabelSuchen/Suchort"
                                              << "maybe"
                                              << "Wo_Suchen" << 0;
        QTest::newRow("hints: default on") << "Einstellungen/TipAnzeigen" << keiner << "ShowTips" << 1;
        QTest::newRow("hints off") << "Einstellungen/TipAnzeigen"
                                   << "0"
                                   << "ShowTips" << 0;
        QTest::newRow("word beginning: default on")
            << "VokabelSuchen/VokabelanfangIstSuchtext" << keiner << "VokabelanfangIstSuchtext" << 1;
        QTest::newRow("word beginning off") << "VokabelSuchen/VokabelanfangIstSuchtext"
                                            << "0"
                                            << "VokabelanfangIstSuchtext" << 0;
        QTest::newRow("foreign meanings: default on")
            << "VokabelSuchen/SuchenInFB" << keiner << "Suchen_in_FB" << 1;
        QTest::newRow("foreign meanings off") << "VokabelSuchen/SuchenInFB"
                                              << "0"
                                              << "Suchen_in_FB" << 0;
        QTest::newRow("English meanings: default on")
            << "VokabelSuchen/SuchenInDB" << keiner << "Suchen_in_DB" << 1;
        QTest::newRow("English meanings off") << "VokabelSuchen/SuchenInDB"
                                              << "0"
                                              << "Suchen_in_DB" << 0;
        QTest::newRow("annotation search: default off")
            << "VokabelSuchen/SuchenInAnmerkungen" << keiner << "Suchen_in_Anmerkung" << 0;
        QTest::newRow("annotation search on") << "VokabelSuchen/SuchenInAnmerkungen"
                                              << "1"
                                              << "Suchen_in_Anmerkung" << 1;
        QTest::newRow("tab: default the first")
            << "Einstellungen/RegisterKarte" << keiner << "tbsOptions" << 0;
        // The stored tab is 1-based, so 3 shows index 2 and 5 shows index 4. A stored 0, or
        // anything past 5, shows the first tab.
        QTest::newRow("tab 3") << "Einstellungen/RegisterKarte"
                               << "3"
                               << "tbsOptions" << 2;
        QTest::newRow("tab 5") << "Einstellungen/RegisterKarte"
                               << "5"
                               << "tbsOptions" << 4;
        QTest::newRow("tab beyond the five") << "Einstellungen/RegisterKarte"
                                             << "9"
                                             << "tbsOptions" << 0;
        QTest::newRow("tab 0") << "Einstellungen/RegisterKarte"
                               << "0"
                               << "tbsOptions" << 0;
    }
    void gespeichertOeffnen() {
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        QFETCH(QString, steuerelement);
        QFETCH(int, zustand);
        QSettings s(AppState::AppName, AppState::AppName);
        // A missing key is left out entirely rather than written empty.
        if (wert != u"<none>")
            s.setValue(schluessel, wert);
        // sync writes the value out before the dialog's constructor reads the store.
        s.sync();
        FrmEinstellungen d(app(), nullptr);
        // ::zustand names the free helper, because the fetched int zustand hides it here.
        QCOMPARE(::zustand(d, steuerelement), zustand);
    }

    void gespeichertOK_data() {
        QTest::addColumn<QString>("steuerelement");
        QTest::addColumn<int>("zustand");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("wert");
        QTest::newRow("annotations off") << "AnmerkungenAnzeigen" << 0 << "VokabelDisplay/AnmerkungenAnzeigen"
                                         << "0";
        QTest::newRow("annotations on") << "AnmerkungenAnzeigen" << 1 << "VokabelDisplay/AnmerkungenAnzeigen"
                                        << "1";
        QTest::newRow("login off") << "Benutzernamenabfrage_immer" << 0 << "Einstellungen/LoginAnzeigen"
                                   << "0";
        QTest::newRow("display order") << "Anzeigereihenfolge" << 1 << "VokabelDisplay/Anzeigereihenfolge"
                                       << "1";
        QTest::newRow("search in all units") << "Wo_Suchen" << 0 << "VokabelSuchen/Suchort"
                                             << "-1";
        QTest::newRow("search in the selected unit") << "Wo_Suchen" << 1 << "VokabelSuchen/Suchort"
                                                     << "0";
        QTest::newRow("word beginning off")
            << "VokabelanfangIstSuchtext" << 0 << "VokabelSuchen/VokabelanfangIstSuchtext"
            << "0";
        QTest::newRow("foreign meanings off") << "Suchen_in_FB" << 0 << "VokabelSuchen/SuchenInFB"
                                              << "0";
        QTest::newRow("English meanings off") << "Suchen_in_DB" << 0 << "VokabelSuchen/SuchenInDB"
                                              << "0";
        QTest::newRow("annotation search on")
            << "Suchen_in_Anmerkung" << 1 << "VokabelSuchen/SuchenInAnmerkungen"
            << "1";
        QTest::newRow("hints off") << "ShowTips" << 0 << "Einstellungen/TipAnzeigen"
                                   << "0";
        // Tab index 3 is written as 4, since the stored numbering is 1-based.
        QTest::newRow("tab 4 remembered") << "tbsOptions" << 3 << "Einstellungen/RegisterKarte"
                                          << "4";
        // The meaning options are written 1-based as well: index 1 as 2 and index 2 as 3.
        QTest::newRow("meaning English") << "AbgefragteBedeutung" << 1 << "Einstellungen/AbgefragteBedeutung"
                                         << "2";
        QTest::newRow("meaning random") << "AbgefragteBedeutung" << 2 << "Einstellungen/AbgefragteBedeutung"
                                        << "3";
        QTest::newRow("quiz help off") << "AHilfeAnzeigen" << 0 << "Einstellungen/AbfrageHilfeAnzeigen"
                                       << "0";
        QTest::newRow("quiz settings window off")
            << "AbfrageEinstellungenZeigen" << 0 << "Einstellungen/AbfrageEinstellungenAnzeigen"
            << "0";
        QTest::newRow("annotations while quizzing off")
            << "AnmerkungenAnzeigenBeiAbfrage" << 0 << "Einstellungen/BeiAbfrageAnmerkungenAnzeigen"
            << "0";
        QTest::newRow("beep off") << "Beep1" << 0 << "Einstellungen/Beep"
                                  << "0";
        QTest::newRow("result window off") << "Resultanzeigen" << 0 << "Einstellungen/Ergebnisfenster"
                                           << "0";
        // Multiple choice is written as -1. The editor's English-first option, index 1, is written
        // as 0, the inverse of the control.
        QTest::newRow("multiple choice") << "Abfrageart" << 1 << "Einstellungen/MChoiceAbfrage"
                                         << "-1";
        QTest::newRow("English first in the editor")
            << "Eingabereihenfolge" << 1 << "Einstellungen/FremdDeutschEingabereihenfolge"
            << "0";
    }
    void gespeichertOK() {
        QFETCH(QString, steuerelement);
        QFETCH(int, zustand);
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        {
            FrmEinstellungen d(app(), nullptr);
            setzen(d, steuerelement, zustand);
            knopf(d, "cmdOK")->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QCOMPARE(roh(schluessel), wert);
        // The next opening shows what was stored.
        FrmEinstellungen wieder(app(), nullptr);
        QCOMPARE(::zustand(wieder, steuerelement), zustand);
    }

    // The quiz globals fill their controls; the dialog copies nothing else.
    void globaleWerte() {
        AppState& a = app();
        a.AbgefragteBedeutung = 7; // none of the three: the first option
        a.Beep = false;
        a.Ergebnisfenster = false;
        a.BeiAbfrageAnmerkungenAnzeigen = false;
        a.AbfrageHilfeAnzeigen = false;
        a.FremdDeutschEingabereihenfolge = false;
        a.AbfrageEinstellungenAnzeigen = 0;
        a.MChoiceAbfrage = true;
        FrmEinstellungen d(a, nullptr);
        QCOMPARE(zustand(d, "AbgefragteBedeutung"), 0);
        for (const char* k : {"Beep1", "Resultanzeigen", "AnmerkungenAnzeigenBeiAbfrage", "AHilfeAnzeigen",
                              "AbfrageEinstellungenZeigen"})
            QCOMPARE(zustand(d, QLatin1String(k)), 0);
        // FremdDeutschEingabereihenfolge false shows as option 1, and MChoiceAbfrage true also
        // shows as option 1.
        QCOMPARE(zustand(d, "Eingabereihenfolge"), 1);
        QCOMPARE(zustand(d, "Abfrageart"), 1);
        // The path box shows BenutzerPfad followed by a slash.
        QCOMPARE(d.findChild<QLineEdit*>("txtUserPath")->text(), a.BenutzerPfad + "/");
        knopf(d, "cmdOK")->click();
        // OK writes back the option that was shown, so the out-of-range 7 becomes 1, the first
        // option's 1-based value.
        QCOMPARE(a.AbgefragteBedeutung, 1);
        QVERIFY(!a.Beep && !a.Ergebnisfenster && !a.BeiAbfrageAnmerkungenAnzeigen && !a.AbfrageHilfeAnzeigen);
        QVERIFY(!a.FremdDeutschEingabereihenfolge);
        QCOMPARE(a.AbfrageEinstellungenAnzeigen, 0);
        QVERIFY(a.MChoiceAbfrage);
    }

    // The store is read and written in the dialog's order.
    void reihenfolge() {
        Zugriffe z;
        // Records every store access as "r Section/Key" or "w Section/Key", in the order it
        // happens.
        setzeEinstellungsbeobachter([&z](char art, const QString& abschnitt, const QString& schluessel) {
            z.append(QLatin1Char(art) + QStringLiteral(" ") + abschnitt + u'/' + schluessel);
        });
        FrmEinstellungen d(app(), nullptr);
        // Opening writes all fifteen globals first, then reads the ten dialog keys.
        QCOMPARE(z, alleEinstellungen() +
                        mit('r', {"VokabelDisplay/AnmerkungenAnzeigen", "Einstellungen/LoginAnzeigen",
                                  "VokabelDisplay/Anzeigereihenfolge", "VokabelSuchen/Suchort",
                                  "Einstellungen/TipAnzeigen", "VokabelSuchen/VokabelanfangIstSuchtext",
                                  "VokabelSuchen/SuchenInDB", "VokabelSuchen/SuchenInFB",
                                  "VokabelSuchen/SuchenInAnmerkungen", "Einstellungen/RegisterKarte"}));
        z.clear();
        knopf(d, "cmdOK")->click();
        // OK writes the colour, then all globals, then eleven dialog keys with the colour again
        // among them, then all globals once more. The dialog reads SuchenInDB before SuchenInFB
        // but writes them the other way round.
        QCOMPARE(z, mit('w', {"Einstellungen/Hintergrundfarbe"}) + alleEinstellungen() +
                        mit('w', {"Einstellungen/LoginAnzeigen", "VokabelDisplay/Anzeigereihenfolge",
                                  "Einstellungen/Hintergrundfarbe", "VokabelDisplay/AnmerkungenAnzeigen",
                                  "VokabelSuchen/VokabelanfangIstSuchtext", "VokabelSuchen/SuchenInFB",
                                  "VokabelSuchen/SuchenInDB", "VokabelSuchen/SuchenInAnmerkungen",
                                  "VokabelSuchen/Suchort", "Einstellungen/TipAnzeigen",
                                  "Einstellungen/RegisterKarte"}) +
                        alleEinstellungen());
    }

    void abbrechen_data() {
        QTest::addColumn<int>("weg"); // 0 Cancel, 1 Escape, 2 the close box
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
    }
    void abbrechen() {
        QFETCH(int, weg);
        AppState& a = app();
        // A known colour and tab are stored first, so the snapshot holds them.
        a.Hintergrundfarbe = 0x102030;
        EinstellungenSpeichern(a);
        // Stored tab 2 is the second tab, index 1, which the reopened dialog must show at the end.
        Einstellungsspeicher().schreibe(Einstellung::RegisterKarte, 2);
        const auto vorher = speicherInhalt();
        {
            FrmEinstellungen d(a, nullptr);
            d.show();
            // Every control changed, the colour too.
            for (const char* name :
                 {"AHilfeAnzeigen", "AbfrageEinstellungenZeigen", "AnmerkungenAnzeigenBeiAbfrage", "Beep1",
                  "Resultanzeigen", "AnmerkungenAnzeigen", "VokabelanfangIstSuchtext", "Suchen_in_FB",
                  "Suchen_in_DB", "Suchen_in_Anmerkung", "ShowTips", "Benutzernamenabfrage_immer"})
                d.findChild<QCheckBox*>(QLatin1String(name))->toggle();
            setzen(d, "AbgefragteBedeutung", 2);
            setzen(d, "Abfrageart", 1);
            setzen(d, "Eingabereihenfolge", 1);
            setzen(d, "Wo_Suchen", 1);
            setzen(d, "Anzeigereihenfolge", 1);
            setzen(d, "tbsOptions", 4);
            d.findChild<QLineEdit*>("txtUserPath")->setText(f_->env.pfad());
            // Sets a pending colour directly, as the chooser would. Leaving without OK must reset
            // it to the stored colour.
            a.HintergrundfarbeAlt = 0x445566;
            if (weg == 0)
                knopf(d, "cmdCancel")->click();
            else if (weg == 1)
                QTest::keyClick(d.findChild<QCheckBox*>("ShowTips"), Qt::Key_Escape);
            else
                QVERIFY(d.close());
            // Every way of leaving hides the dialog.
            QVERIFY(!d.isVisible());
        }
        QCOMPARE(speicherInhalt(), vorher);
        QCOMPARE(a.Hintergrundfarbe, 0x102030);
        QCOMPARE(a.HintergrundfarbeAlt, 0x102030);
        // The globals keep the values that the toggled controls would have changed.
        QVERIFY(a.Beep && a.AbfrageHilfeAnzeigen && !a.MChoiceAbfrage);
        QCOMPARE(a.AbgefragteBedeutung, 1);
        // The fixture counted no data-folder reads, so the typed user path was not taken up.
        QCOMPARE(f_->ui.datenordnerGelesen, 0);
        FrmEinstellungen wieder(a, nullptr);
        QCOMPARE(zustand(wieder, "tbsOptions"), 1);
    }

    void strgTab_data() {
        QTest::addColumn<int>("von");
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<int>("modifikatoren");
        QTest::addColumn<int>("nach");
        // Ctrl+Tab moves to the next tab from any focused control and wraps from the fifth tab to
        // the first. Adding Shift, Alt or Meta leaves the tab as it is.
        const int strg = Qt::ControlModifier;
        QTest::newRow("first to second") << 0 << "tbsOptions" << strg << 1;
        QTest::newRow("from a check box") << 0 << "Beep1" << strg << 1;
        QTest::newRow("from the OK button") << 2 << "cmdOK" << strg << 3;
        QTest::newRow("from the path box") << 4 << "txtUserPath" << strg << 0;
        QTest::newRow("last to first") << 4 << "cmdCancel" << strg << 0;
        QTest::newRow("Ctrl+Shift+Tab does nothing")
            << 2 << "cmdOK" << int(Qt::ControlModifier | Qt::ShiftModifier) << 2;
        QTest::newRow("Ctrl+Shift+Tab inside the page neither")
            << 0 << "Beep1" << int(Qt::ControlModifier | Qt::ShiftModifier) << 0;
        QTest::newRow("Ctrl+Alt+Tab does nothing")
            << 1 << "cmdOK" << int(Qt::ControlModifier | Qt::AltModifier) << 1;
        QTest::newRow("Ctrl+Alt+Tab inside the page neither")
            << 0 << "Beep1" << int(Qt::ControlModifier | Qt::AltModifier) << 0;
        QTest::newRow("Ctrl+Alt+Tab on the tab strip neither")
            << 3 << "tbsOptions" << int(Qt::ControlModifier | Qt::AltModifier) << 3;
        QTest::newRow("Ctrl+Meta+Tab inside the page neither")
            << 2 << "Anzeigereihenfolge" << int(Qt::ControlModifier | Qt::MetaModifier) << 2;
    }
    void strgTab() {
        QFETCH(int, von);
        QFETCH(QString, fokus);
        QFETCH(int, modifikatoren);
        QFETCH(int, nach);
        FrmEinstellungen d(app(), nullptr);
        d.show();
        setzen(d, "tbsOptions", von);
        QWidget* ziel = d.findChild<QWidget*>(fokus);
        // With Shift held the key is sent as Backtab, as a real keyboard sends it.
        const bool rueckwaerts = modifikatoren & Qt::ShiftModifier;
        QTest::keyClick(ziel, rueckwaerts ? Qt::Key_Backtab : Qt::Key_Tab,
                        Qt::KeyboardModifiers(modifikatoren));
        QCOMPARE(zustand(d, "tbsOptions"), nach);
        // Only the chosen tab's page shows.
        for (QWidget* seite : d.findChildren<QWidget*>("Frame"))
            QCOMPARE(seite->isVisible(), seite->property("index").toInt() == nach);
    }
    void naechsteKarte() {
        // NaechsteKarte counts tabs from 1: 4 of 5 goes to 5, and 5 of 5 wraps to 1.
        QCOMPARE(NaechsteKarte(1, 5), 2);
        QCOMPARE(NaechsteKarte(4, 5), 5);
        QCOMPARE(NaechsteKarte(5, 5), 1);
    }

    // The colour is only shown until OK; Cancel drops it; OK puts it on the main window's work area.
    void hintergrundfarbe() {
        AppState& a = app();
        FrmVokabelTrainer& haupt = f_->fenster();
        a.Hintergrundfarbe = 0x102030;
        // Queues the chooser's answer: the next colour chooser that opens is given this colour and
        // accepted.
        auto waehlen = [](const QColor& farbe) {
            beimModalen<QColorDialog>([farbe](QColorDialog* dlg) {
                dlg->setCurrentColor(farbe);
                dlg->accept();
            });
        };
        QWidget* flaeche = haupt.findChild<QWidget*>(QStringLiteral("Arbeitsfl\u00E4che"));
        // The work area's colour before any change, used to show that choosing alone doesn't touch
        // it.
        const QColor vorher = flaeche->palette().color(QPalette::Window);
        {
            FrmEinstellungen d(a, &haupt);
            auto* vorschau = d.findChild<QWidget*>(QStringLiteral("Anzeige_Hintergrundfarbe"));
            // The stored integer keeps red in its lowest byte, so 0x102030 shows as red 0x30,
            // green 0x20 and blue 0x10.
            QCOMPARE(vorschau->palette().color(QPalette::Window), QColor(0x30, 0x20, 0x10));
            waehlen(QColor(1, 2, 3));
            d.findChild<QPushButton*>(QStringLiteral("Farbe_Ver\u00E4ndern"))->click();
            // Choosing red 1, green 2, blue 3 sets the pending colour to 0x030201 and updates the
            // preview. The stored colour and the work area stay as they were.
            QCOMPARE(a.HintergrundfarbeAlt, 0x030201);
            QCOMPARE(vorschau->palette().color(QPalette::Window), QColor(1, 2, 3));
            QCOMPARE(a.Hintergrundfarbe, 0x102030);
            QCOMPARE(flaeche->palette().color(QPalette::Window), vorher);
            knopf(d, "cmdCancel")->click();
        }
        // Cancel has put the pending colour back to the stored one.
        QCOMPARE(a.HintergrundfarbeAlt, 0x102030);
        {
            FrmEinstellungen d(a, &haupt);
            auto* vorschau = d.findChild<QWidget*>(QStringLiteral("Anzeige_Hintergrundfarbe"));
            QCOMPARE(vorschau->palette().color(QPalette::Window), QColor(0x30, 0x20, 0x10));
            // A cancelled chooser changes nothing; a click on the preview chooses as well.
            beimModalen<QColorDialog>([](QColorDialog* dlg) { dlg->reject(); });
            QTest::mouseClick(vorschau, Qt::LeftButton);
            QCOMPARE(a.HintergrundfarbeAlt, 0x102030);
            waehlen(QColor(0xAA, 0xBB, 0xCC));
            QTest::mouseClick(vorschau, Qt::LeftButton);
            knopf(d, "cmdOK")->click();
        }
        // Red 0xAA, green 0xBB, blue 0xCC become 0xCCBBAA once OK applies them. The value is
        // stored as its decimal string and painted on the work area.
        QCOMPARE(a.Hintergrundfarbe, 0xCCBBAA);
        QCOMPARE(roh("Einstellungen/Hintergrundfarbe"), QString::number(0xCCBBAA));
        QCOMPARE(flaeche->palette().color(QPalette::Window), QColor(0xAA, 0xBB, 0xCC));
    }

    // A new user path takes effect in the running main window: its lists and the protocol follow it.
    void benutzerpfadImHauptfenster() {
        AppState& a = app();
        // The first folder holds French and Latin, with four words in French's Lesson 1.
        f_->daten.lektion(QStringLiteral("French.spr"), QStringLiteral("Lesson 1.lek"), 4);
        f_->daten.lektion(QStringLiteral("Latin.spr"), QStringLiteral("Caesar.lek"), 4);
        const Datenordner zweiter(f_->env.pfad(QStringLiteral("zweiter")));
        // The second folder holds French with two units and Spanish, but no Latin, so the switch
        // shows in the language list.
        zweiter.lektion(QStringLiteral("French.spr"), QStringLiteral("Lesson 1.lek"), 5);
        zweiter.lektion(QStringLiteral("French.spr"), QStringLiteral("Lesson 2.lek"), 6);
        zweiter.lektion(QStringLiteral("Spanish.spr"), QStringLiteral("Uno.lek"), 3);
        QFile protokoll(zweiter.pfad() + QStringLiteral("/Protocol.prk"));
        QVERIFY(protokoll.open(QIODevice::WriteOnly));
        // A protocol file with one entry, so the protocol count rises from 0 to 1 when the second
        // folder takes over.
        protokoll.write(
            "\"V 3.0\" \"\"\r\n\"Ann\" \"French\" \"Lesson 1\" \"2004-05-01\" \"00:07:12\" \"0\" \"1\" "
            "\"18\" \"20\"\r\n");
        protokoll.close();

        FrmVokabelTrainer& haupt = f_->fenster();
        // Selecting French loads Lesson 1 with four words, and no protocol entry is counted yet.
        haupt.sprachen()->setCurrentIndex(haupt.sprachen()->findText(QStringLiteral("French")));
        QCOMPARE(haupt.lektionen()->currentText(), QStringLiteral("Lesson 1"));
        QCOMPARE(a.VokabelAnzahl, 4);
        QCOMPARE(a.ProtokollAnzahl, 0);
        {
            FrmEinstellungen d(a, &haupt);
            // The path is typed without a trailing slash, and BenutzerPfad must end up equal to it
            // exactly.
            d.findChild<QLineEdit*>("txtUserPath")->setText(zweiter.pfad());
            knopf(d, "cmdOK")->click();
        }
        QVERIFY(f_->ui.meldungen.isEmpty());
        QCOMPARE(a.BenutzerPfad, zweiter.pfad());
        QCOMPARE(Einstellungsspeicher().lese(Einstellung::UserPath), zweiter.pfad());
        QStringList sprachen;
        for (int i = 0; i < haupt.sprachen()->count(); ++i)
            sprachen.append(haupt.sprachen()->itemText(i));
        QCOMPARE(sprachen, (QStringList{"French", "Spanish"}));
        // The language and unit selected before are selected again in the new folder, loaded from there.
        QCOMPARE(haupt.sprachen()->currentText(), QStringLiteral("French"));
        QCOMPARE(haupt.lektionen()->count(), 2);
        QCOMPARE(haupt.lektionen()->currentText(), QStringLiteral("Lesson 1"));
        QCOMPARE(a.LektionPfad, zweiter.pfad() + QStringLiteral("/French.spr/Lesson 1.lek"));
        QCOMPARE(a.VokabelAnzahl, 5);
        QCOMPARE(a.ProtokollPfad, zweiter.pfad() + QStringLiteral("/Protocol.prk"));
        QCOMPARE(a.ProtokollAnzahl, 1);

        // A path that can't be used leaves the window as it is.
        {
            FrmEinstellungen d(a, &haupt);
            d.findChild<QLineEdit*>("txtUserPath")
                ->setText(f_->daten.pfad() + QStringLiteral("/French.spr/Lesson 1.lek"));
            knopf(d, "cmdOK")->click();
        }
        QCOMPARE(f_->ui.meldungen.size(), 1);
        QCOMPARE(f_->ui.meldungen.first().titel, QStringLiteral("Path is not usable!"));
        QCOMPARE(a.BenutzerPfad, zweiter.pfad());
        QCOMPARE(haupt.sprachen()->count(), 2);
        QCOMPARE(a.VokabelAnzahl, 5);
    }

    // The dialog still closes after a refused path and keeps everything else from OK.
    void fehlenderPfadSchliesst() {
        AppState& a = app();
        FrmEinstellungen d(a, nullptr);
        d.show();
        setzen(d, "Beep1", 0);
        setzen(d, "ShowTips", 0);
        // An empty path is refused, yet OK still closes the dialog and stores the other changes.
        d.findChild<QLineEdit*>("txtUserPath")->clear();
        knopf(d, "cmdOK")->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(f_->ui.letzterText(),
                 "The user path doesn't exist, it had been reset to the last valid setting ('" +
                     a.BenutzerPfad + "/').");
        QVERIFY(!a.Beep);
        QCOMPARE(roh("Einstellungen/TipAnzeigen"), QStringLiteral("0"));
        // Tab index 0 is stored as 1.
        QCOMPARE(roh("Einstellungen/RegisterKarte"), QStringLiteral("1"));
    }

    void ordnerWaehlen() {
        AppState& a = app();
        const QString ziel = f_->env.pfad(QStringLiteral("gewaehlt"));
        QDir().mkpath(ziel);
        FrmEinstellungen d(a, nullptr);
        d.show();
        auto* pfad = d.findChild<QLineEdit*>("txtUserPath");
        // The file chooser is given the folder and accepted through invokeMethod. The path box
        // then shows the folder with a trailing slash.
        beimModalen<QFileDialog>([ziel](QFileDialog* dlg) {
            dlg->selectFile(ziel);
            QMetaObject::invokeMethod(dlg, "accept");
        });
        d.findChild<QAbstractButton*>("OrdnerWaehlen")->click();
        QCOMPARE(pfad->text(), ziel + "/");
        // A cancelled choice changes nothing.
        pfad->setText(QStringLiteral("/typed"));
        // A rejected chooser leaves the typed text in place.
        beimModalen<QFileDialog>([](QFileDialog* dlg) { dlg->reject(); });
        d.findChild<QAbstractButton*>("OrdnerWaehlen")->click();
        QCOMPARE(pfad->text(), QStringLiteral("/typed"));
        // Reset offers the per-user data folder, as its tip says; nothing is applied before OK.
        QCOMPARE(knopf(d, "cmdResetUserPath")->toolTip(),
                 QStringLiteral("Reset the user path to the per-user data folder"));
        knopf(d, "cmdResetUserPath")->click();
        QCOMPARE(pfad->text(), StandardBenutzerPfad() + "/");
        // Reset only fills the box; BenutzerPfad stays the fixture's folder until OK.
        QCOMPARE(a.BenutzerPfad, f_->daten.pfad());
    }

    void hilfe() {
        AppState& a = app();
        a.HilfePfad = f_->env.pfad(QStringLiteral("Help.html"));
        QFile h(a.HilfePfad);
        // Opening the file for writing creates it empty before the help button is clicked.
        QVERIFY(h.open(QIODevice::WriteOnly));
        QUrl geoeffnet;
        setzeHilfeOeffner([&geoeffnet](const QUrl& u) {
            geoeffnet = u;
            return true;
        });
        FrmEinstellungen d(a, nullptr);
        knopf(d, "cmdHelp")->click();
        // Cleared before the comparison, because a failing QCOMPARE returns at once and would
        // leave the replaced opener in place.
        setzeHilfeOeffner({});
        QCOMPARE(geoeffnet.fragment(), QStringLiteral("26"));
    }

    // Menu, F11 and the toolbar open the real dialog.
    void oeffnen() {
        f_.reset();
        // Replaces init's fixture with one built from an empty window function, so the main window
        // and the dialog it opens are the real ones.
        f_.emplace(std::function<bool(Fenster)>{});
        f_->app.ProgrammPfad = f_->env.pfad(QStringLiteral("programm"));
        FrmVokabelTrainer& haupt = f_->fenster();
        // The main window is shown and made active, so F11 reaches it as a keyboard shortcut.
        haupt.show();
        haupt.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&haupt));
        int offen = 0;
        auto zaehlen = [&offen] {
            // Each call queues one check for the next settings dialog, and the counter shows that
            // each road opened exactly one dialog.
            beimModalen<FrmEinstellungen>([&offen](FrmEinstellungen* d) {
                ++offen;
                QCOMPARE(d->windowTitle(), QStringLiteral("Settings"));
            });
        };
        zaehlen();
        haupt.menues()->aktion(QStringLiteral("mnu_Einstellungen"))->trigger();
        QCOMPARE(offen, 1);
        // The window is activated again after the first dialog closes, before the key is sent.
        haupt.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&haupt));
        zaehlen();
        QTest::keyClick(&haupt, Qt::Key_F11);
        QCOMPARE(offen, 2);
        zaehlen();
        haupt.menues()->toolbarKnopf(10)->trigger();
        QCOMPARE(offen, 3);
    }
};

QTEST_MAIN(TstEinstellungen)
#include "tst_einstellungen.moc"
