/*
 * Carries out the main window's commands. Most slots first check that the window's language or
 * unit list has entries, and some also check that a unit is selected and has a path. They then
 * open the matching window through FensterOeffnen or call a core routine. A failed check either
 * shows a message through the program's user interface or does nothing. Several slots set AppState
 * flags right before opening a window, so that window finds them already set. Toolbar clicks
 * arrive by index and reach the same slots only after the matching control is found enabled.
 */
#include "shell/hauptbefehle.h"

#include "core/appstate.h"
#include "core/lektionsdatei.h"
#include "shell/datenbefehle.h"
#include "shell/fensteroeffner.h"
#include "shell/frmvokabeltrainer.h"
#include "shell/hauptmenue.h"
#include "widgets/desktop.h"
#include "widgets/hilfe.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

// Parented to the main window, so Qt deletes it with the window; app_ is the window's AppState,
// shared with the windows it opens.
Hauptbefehle::Hauptbefehle(FrmVokabelTrainer& fenster)
    : QObject(&fenster)
    , fenster_(fenster)
    , app_(fenster.app()) {}

// A list counts as listed when it has at least one entry; this says nothing about whether an entry
// is selected.
bool Hauptbefehle::lektionGelistet() const {
    return fenster_.lektionen()->count() > 0;
}

bool Hauptbefehle::spracheGelistet() const {
    return fenster_.sprachen()->count() > 0;
}

void Hauptbefehle::keineLektion() const {
    app_.ui().meldung(QStringLiteral("There is no unit selected!"), UserInterface::Critical, AppState::Titel);
}

void Hauptbefehle::keineSprache() const {
    app_.ui().meldung(QStringLiteral("There is no language selected!"), UserInterface::Critical,
                      AppState::Titel);
}

// Looks for a push button with this object name among the window's children first, and asks the
// menu action of that name only when no such button exists. A name found in neither gives false,
// so the command does not run.
bool Hauptbefehle::aktiv(const char* name) const {
    if (auto* k = fenster_.findChild<QPushButton*>(QLatin1String(name)))
        return k->isEnabled();
    QAction* a = fenster_.menues()->aktion(QString::fromUtf8(name));
    return a && a->isEnabled();
}

// --- Words ---

void Hauptbefehle::Abfragen_Click() {
    // Quizzing needs all three: an entry in the list, the window's selection flag and a unit path
    // in AppState; any one missing shows the no-unit message.
    if (!lektionGelistet() || !fenster_.IstLektionGewaehlt() || app_.LektionPfad.isEmpty()) {
        keineLektion();
        return;
    }
    // Cleared so the quiz works on a single unit; AbfrageFensterWahl picks from AppState which
    // quiz window that is.
    app_.MultiUnitAbfrage = false;
    FensterOeffnen(AbfrageFensterWahl(app_), app_, &fenster_);
}

// Menu and popup route: the quiz runs only while the named control is enabled and a unit is
// listed, then still passes Abfragen_Click's own checks. A failed first gate shows no message.
void Hauptbefehle::Abfragen1_Click() {
    if (aktiv("Abfragen") && lektionGelistet())
        Abfragen_Click();
}

// Without a listed unit this returns silently, unlike the single-unit quiz.
void Hauptbefehle::MultiUnit_AbfrageButton_Click() {
    if (lektionGelistet())
        FensterOeffnen(Fenster::MultiUnit, app_, &fenster_);
}

void Hauptbefehle::Vokabeln_Editieren_Click() {
    if (!lektionGelistet()) {
        keineLektion();
        return;
    }
    // Set false before opening, so the editor finds it cleared when opened from here.
    app_.EditorVonDisplay = false;
    FensterOeffnen(Fenster::Editor, app_, &fenster_);
}

void Hauptbefehle::Vokabel_Anzeige_Click() {
    if (!lektionGelistet()) {
        keineLektion();
        return;
    }
    FensterOeffnen(Fenster::VokabelDisplay, app_, &fenster_);
}

void Hauptbefehle::mnu_Abspielen_Click() {
    if (!lektionGelistet()) {
        keineLektion();
        return;
    }
    FensterOeffnen(Fenster::VokabelShow, app_, &fenster_);
}

void Hauptbefehle::Vokabel_Suchen_Click() {
    if (!lektionGelistet()) {
        keineLektion();
        return;
    }
    FensterOeffnen(Fenster::VokabelSuche, app_, &fenster_);
}

void Hauptbefehle::Importieren_Click() {
    // Words go into the selected unit: without one there is nowhere to put them.
    if (!lektionGelistet() || !fenster_.IstLektionGewaehlt() || app_.LektionPfad.isEmpty()) {
        keineLektion();
        return;
    }
    app_.ExportVonDisplay = false;
    FensterOeffnen(Fenster::Import, app_, &fenster_);
}

void Hauptbefehle::Exportieren_Click() {
    // Export needs at least one saved word; with a count of zero or less the click does nothing
    // and shows no message.
    if (app_.VokabelAnzahlGespeichert <= 0)
        return;
    app_.ExportVonDisplay = false;
    FensterOeffnen(Fenster::Export, app_, &fenster_);
}

// --- File ---

void Hauptbefehle::LekSafe_Click() {
    LektionKopieren(fenster_);
}

void Hauptbefehle::SprSafe_Click() {
    if (spracheGelistet())
        FensterOeffnen(Fenster::SpracheSichern, app_, &fenster_);
}

void Hauptbefehle::ProtokollShow1_Click() {
    FensterOeffnen(Fenster::Protokoll, app_, &fenster_);
}

void Hauptbefehle::AndererBenutzer_Click() {
    FensterOeffnen(Fenster::Login, app_, &fenster_);
}

// close() goes through the window's closeEvent, the same path as closing it by its frame, which
// ends the program.
void Hauptbefehle::Exit_Click() {
    fenster_.close();
}

// --- Language ---

void Hauptbefehle::Neue_Sprache_Click() {
    FensterOeffnen(Fenster::NeueSprache, app_, &fenster_);
}

void Hauptbefehle::Sprache_bearbeiten_Click() {
    if (spracheGelistet())
        FensterOeffnen(Fenster::SpracheBearbeiten, app_, &fenster_);
}

void Hauptbefehle::Sprache_loeschen_Click() {
    SpracheLoeschen(fenster_);
}

// The current texts are stored first so the rebuild, told to reselect the remembered entries,
// comes back to the same language and unit.
void Hauptbefehle::mnu_SprAkt_Click() {
    app_.LetzteSprache = fenster_.sprachen()->currentText();
    app_.LetzteLektion = fenster_.lektionen()->currentText();
    fenster_.Aktualisiere_Sprachen(true, true);
}

void Hauptbefehle::Spr_Info_Click() {
    if (!spracheGelistet()) {
        keineSprache();
        return;
    }
    FensterOeffnen(Fenster::SprEigenschaften, app_, &fenster_);
}

// --- Unit ---

void Hauptbefehle::Neue_Lektion_Click() {
    // Uses its own message, style and title rather than keineSprache.
    if (!spracheGelistet()) {
        app_.ui().meldung(QStringLiteral("No language available!"), UserInterface::Exclamation,
                          QStringLiteral("New unit"));
        return;
    }
    FensterOeffnen(Fenster::NeueLektion, app_, &fenster_);
}

void Hauptbefehle::Lektion_bearbeiten_Click() {
    if (lektionGelistet())
        FensterOeffnen(Fenster::LektionBearbeiten, app_, &fenster_);
}

void Hauptbefehle::Lektion_loeschen_Click() {
    LektionLoeschen(fenster_);
}

// As mnu_SprAkt_Click, but only the unit list is rebuilt; the language list is left as it is.
void Hauptbefehle::mnu_LekAkt_Click() {
    app_.LetzteSprache = fenster_.sprachen()->currentText();
    app_.LetzteLektion = fenster_.lektionen()->currentText();
    fenster_.Aktualisiere_Lektionen(true);
}

void Hauptbefehle::mnu_Lek_RESET_Click() {
    LektionZuruecksetzen(app_); // asks and checks itself
}

void Hauptbefehle::Lek_Info_Click() {
    if (!lektionGelistet()) {
        keineLektion();
        return;
    }
    FensterOeffnen(Fenster::LekEigenschaften, app_, &fenster_);
}

// --- Extras and help ---

void Hauptbefehle::mnu_EditSonderzeichen_Click() {
    // Both are cleared before opening, so no value set by an earlier caller of the editor remains.
    app_.SZEditorAufruf = false;
    app_.SZAufruferForm = nullptr;
    FensterOeffnen(Fenster::SonderzeichenEditor, app_, &fenster_);
}

void Hauptbefehle::mnu_ChangeFont_Click() {
    FensterOeffnen(Fenster::Font, app_, &fenster_);
}

// The work area is recoloured only when HintergrundfarbeSetzen returns true; otherwise it is left
// alone.
void Hauptbefehle::Change_Backcolor_PM_Click() {
    if (HintergrundfarbeSetzen(app_, &fenster_, true))
        fenster_.HintergrundAnwenden();
}

void Hauptbefehle::mnu_Einstellungen_Click() {
    FensterOeffnen(Fenster::Einstellungen, app_, &fenster_);
}

void Hauptbefehle::mnu_SearchForUpdate_Click() {
    FensterOeffnen(Fenster::Update, app_, &fenster_);
}

void Hauptbefehle::Help_Click() {
    HilfeInhaltZeigen(app_);
}

void Hauptbefehle::Tips_Click() {
    FensterOeffnen(Fenster::Tip, app_, &fenster_);
}

void Hauptbefehle::Homepage_Click() {
    WebseiteOeffnen(app_, app_.HomepageURL);
}

void Hauptbefehle::Info_Click() {
    FensterOeffnen(Fenster::PInfo, app_, &fenster_);
}

// Index numbers follow the toolbar order: 3 and 8 are separators and fall to default, as does any
// index outside 1 to 10. Each case first checks that the control of the same command is enabled,
// so a toolbar click cannot run a command that the buttons or menus have switched off.
void Hauptbefehle::Toolbar_ButtonClick(int index) {
    switch (index) {
    case 1:
        if (aktiv("Abfragen"))
            Abfragen_Click();
        break;
    case 2:
        if (aktiv("MultiUnit_AbfrageButton"))
            MultiUnit_AbfrageButton_Click();
        break;
    case 4:
        if (aktiv("Vokabeln_Editieren"))
            Vokabeln_Editieren_Click();
        break;
    case 5:
        if (aktiv("Vokabel_Anzeige"))
            Vokabel_Anzeige_Click();
        break;
    // Playing requires both the search control and the play action to be enabled.
    case 6:
        if (aktiv("Vokabel_Suchen") && aktiv("mnu_Abspielen"))
            mnu_Abspielen_Click();
        break;
    case 7:
        if (aktiv("Vokabel_Suchen"))
            Vokabel_Suchen_Click();
        break;
    case 9:
        if (aktiv("ProtokollShow1"))
            ProtokollShow1_Click();
        break;
    case 10:
        if (aktiv("mnu_Einstellungen"))
            mnu_Einstellungen_Click();
        break;
    default:
        break;
    }
}
