/*
 * Opens every window of the program through FensterOeffnen. It maps each Fenster value to a
 * function that builds the dialog on the stack and runs it modally with exec. A window opened from
 * inside another, through one of its signals, calls FensterOeffnen again, so it stacks on top of
 * the one already running. While the unit table runs, offenesDisplay points at it, so the editor,
 * the export and the import can work with it. A function set through setzeFensterOeffner replaces
 * all of this, and then no dialog is built.
 */
#include "shell/fensteroeffner.h"

#include "core/appstate.h"
#include "quiz/abfragestart.h"
#include "quiz/frmabfrage.h"
#include "quiz/frmabfrageeinstellungen.h"
#include "quiz/frmmcabfrage.h"
#include "quiz/frmmultiunit.h"
#include "quiz/frmprotokoll.h"
#include "quiz/frmvokabelshow.h"
#include "shell/frmdanksagungen.h"
#include "shell/frmeinstellungen.h"
#include "shell/frmfont.h"
#include "shell/frmlekeigenschaften.h"
#include "shell/frmlektionbearbeiten.h"
#include "shell/frmlogin.h"
#include "shell/frmneuelektion.h"
#include "shell/frmneuesprache.h"
#include "shell/frmpinfo.h"
#include "shell/frmsonderzeicheneditor.h"
#include "shell/frmsprachebearbeiten.h"
#include "shell/frmsprachesichern.h"
#include "shell/frmspreigenschaften.h"
#include "shell/frmtip.h"
#include "shell/frmupdate.h"
#include "shell/frmvokabeltrainer.h"
#include "words/frmeditor.h"
#include "words/frmexport.h"
#include "words/frmimport.h"
#include "words/frmvokabeldisplay.h"
#include "words/frmvokabelsuche.h"

#include <QComboBox>
#include <QScopedValueRollback>

// One function per window: the issue that builds a window puts its opening here.
namespace {

// The replacement opener lives in a function-local static created on first use; while it is empty,
// the real windows open.
std::function<bool(Fenster)>& testOeffner() {
    static std::function<bool(Fenster)> o;
    return o;
}

// --- quiz windows ---
bool abfrageEinstellungen(AppState& app, QWidget* hauptfenster) {
    FrmAbfrageEinstellungen dlg(app);
    // The settings dialog has closed before the quiz opens, and MChoiceAbfrage picks between the
    // multiple-choice quiz and the text quiz.
    if (dlg.exec() == QDialog::Accepted)
        FensterOeffnen(app.MChoiceAbfrage ? Fenster::MCAbfrage : Fenster::Abfrage, app, hauptfenster);
    return true;
}
bool abfrage(AppState& app, QWidget* hauptfenster) {
    FrmAbfrage quiz(app, hauptfenster);
    // The character editor opens over the running quiz. Because the quiz is the context object,
    // the connection ends when the quiz does.
    QObject::connect(&quiz, &FrmAbfrage::sonderzeichenEditorGewuenscht, &quiz, [&app, hauptfenster] {
        FensterOeffnen(Fenster::SonderzeichenEditor, app, hauptfenster);
    });
    quiz.exec();
    return true;
}
bool mcAbfrage(AppState& app, QWidget* hauptfenster) {
    FrmMCAbfrage quiz(app, hauptfenster);
    quiz.exec();
    return true;
}
// Declared here because multiUnit uses it before its definition further down.
QStringList listenEintraege(const QComboBox* liste);

bool multiUnit(AppState& app, QWidget* hauptfenster) {
    // hauptfenster may be any widget or null. qobject_cast gives null for anything that is not a
    // FrmVokabelTrainer, and the functions then pass empty lists, empty names or 0.
    auto* haupt = qobject_cast<FrmVokabelTrainer*>(hauptfenster);
    FrmMultiUnit dlg(app, listenEintraege(haupt ? haupt->lektionen() : nullptr)); // no owner
    // Continue has loaded the chosen units: the quiz runs over them as every quiz starts.
    if (dlg.exec() == QDialog::Accepted)
        FensterOeffnen(AbfrageFensterWahl(app), app, hauptfenster);
    return true;
}
bool vokabelShow(AppState& app, QWidget*) {
    FrmVokabelShow dlg(app); // no owner
    dlg.exec();
    return true;
}
bool protokoll(AppState& app, QWidget*) {
    FrmProtokoll dlg(app); // no owner
    dlg.exec();
    return true;
}

// --- word windows ---

// The unit table while it is open: the editor and the import opened from it refill it through
// Aktualisiere_Display, the export reads its selected rows Row() to RowSel().
FrmVokabelDisplay*& offenesDisplay() {
    static FrmVokabelDisplay* display = nullptr;
    return display;
}

bool editor(AppState& app, QWidget* hauptfenster) {
    frmEditor dlg(app); // no owner
    QObject::connect(&dlg, &frmEditor::sonderzeichenEditorGewuenscht, &dlg, [&app, hauptfenster] {
        FensterOeffnen(Fenster::SonderzeichenEditor, app, hauptfenster);
    });
    // The editor refreshes the table through Aktualisiere_Display only when a table is open and
    // EditorVonDisplay is set.
    if (FrmVokabelDisplay* display = offenesDisplay(); display && app.EditorVonDisplay)
        QObject::connect(&dlg, &frmEditor::displayAktualisieren, display,
                         &FrmVokabelDisplay::Aktualisiere_Display);
    dlg.exec();
    return true;
}
bool vokabelDisplay(AppState& app, QWidget* hauptfenster) {
    FrmVokabelDisplay dlg(app); // no owner
    // The pointer is set for the length of the table's exec. When the function returns, it goes
    // back to null or to a table opened further out.
    const QScopedValueRollback<FrmVokabelDisplay*> offen(offenesDisplay(), &dlg);
    // oeffnen makes one slot per target window, and each slot calls FensterOeffnen with that
    // window.
    const auto oeffnen = [&app, hauptfenster](Fenster fenster) {
        return [&app, hauptfenster, fenster] { FensterOeffnen(fenster, app, hauptfenster); };
    };
    QObject::connect(&dlg, &FrmVokabelDisplay::editorGewuenscht, &dlg, oeffnen(Fenster::Editor));
    QObject::connect(&dlg, &FrmVokabelDisplay::exportGewuenscht, &dlg, oeffnen(Fenster::Export));
    QObject::connect(&dlg, &FrmVokabelDisplay::importGewuenscht, &dlg, oeffnen(Fenster::Import));
    dlg.exec();
    return true;
}
bool vokabelSuche(AppState& app, QWidget* hauptfenster) {
    auto* haupt = qobject_cast<FrmVokabelTrainer*>(hauptfenster);
    FrmVokabelSuche dlg(app, haupt ? haupt->lektionen() : nullptr); // no owner
    QObject::connect(&dlg, &FrmVokabelSuche::sonderzeichenEditorGewuenscht, &dlg, [&app, hauptfenster] {
        FensterOeffnen(Fenster::SonderzeichenEditor, app, hauptfenster);
    });
    dlg.exec();
    return true;
}
// The workbook connection comes first; without it the dialog goes unshown (it has said why).
bool exportieren(AppState& app, QWidget*) {
    std::optional<std::pair<int, int>> auswahl;
    // With a table open and ExportVonDisplay set, the export gets the table's selected rows as the
    // pair Row(), RowSel(); otherwise it gets no range.
    if (const FrmVokabelDisplay* display = offenesDisplay(); display && app.ExportVonDisplay)
        auswahl = std::pair(display->Row(), display->RowSel());
    frmExport dlg(app, auswahl); // no owner
    // The function returns true whether or not OpenExcel let the dialog show.
    if (dlg.OpenExcel())
        dlg.exec();
    return true;
}
bool importieren(AppState& app, QWidget*) {
    frmImport dlg(app); // no owner
    // When a table is open and ExportVonDisplay is set, the import refreshes that table through a
    // callback.
    if (FrmVokabelDisplay* display = offenesDisplay(); display && app.ExportVonDisplay)
        dlg.setzeDisplayAktualisieren([display] { display->Aktualisiere_Display(); });
    if (dlg.OpenExcel())
        dlg.exec();
    return true;
}

// --- language and unit dialogs ---
QStringList listenEintraege(const QComboBox* liste) {
    QStringList l;
    // A null list gives an empty list.
    for (int i = 0; liste && i < liste->count(); ++i)
        l.append(liste->itemText(i));
    return l;
}

bool neueSprache(AppState& app, QWidget* hauptfenster) {
    auto* haupt = qobject_cast<FrmVokabelTrainer*>(hauptfenster);
    frmNeueSprache dlg(app, listenEintraege(haupt ? haupt->sprachen() : nullptr), hauptfenster);
    // The language list is rebuilt only after an accepted dialog, and only when the main window is
    // the trainer.
    if (dlg.exec() == QDialog::Accepted && haupt)
        haupt->Aktualisiere_Sprachen(true, false);
    return true;
}
QString gewaehlt(const QComboBox* liste) {
    // A null list gives an empty name.
    return liste ? liste->currentText() : QString();
}

bool spracheBearbeiten(AppState& app, QWidget* hauptfenster) {
    auto* haupt = qobject_cast<FrmVokabelTrainer*>(hauptfenster);
    QComboBox* sprachen = haupt ? haupt->sprachen() : nullptr;
    frmSpracheBearbeiten dlg(app, listenEintraege(sprachen), gewaehlt(sprachen), hauptfenster);
    if (dlg.exec() == QDialog::Accepted && haupt)
        haupt->Aktualisiere_Sprachen(true, false);
    return true;
}
bool sprEigenschaften(AppState& app, QWidget* hauptfenster) {
    auto* haupt = qobject_cast<FrmVokabelTrainer*>(hauptfenster);
    // The unit count is 0 when there is no trainer main window.
    frmSprEigenschaften dlg(app, gewaehlt(haupt ? haupt->sprachen() : nullptr),
                            haupt ? int(haupt->lektionen()->count()) : 0, hauptfenster);
    dlg.exec();
    return true;
}
bool neueLektion(AppState& app, QWidget* hauptfenster) {
    auto* haupt = qobject_cast<FrmVokabelTrainer*>(hauptfenster);
    frmNeueLektion dlg(app, haupt ? haupt->sprachen()->currentText() : QString(),
                       listenEintraege(haupt ? haupt->lektionen() : nullptr), hauptfenster);
    const int ergebnis = dlg.exec();
    // An accepted dialog refreshes the unit list. The result frmNeueLektion::Danksagungen opens
    // the acknowledgements after the dialog has closed.
    if (ergebnis == QDialog::Accepted && haupt)
        haupt->Aktualisiere_Lektionen(true);
    else if (ergebnis == frmNeueLektion::Danksagungen)
        FensterOeffnen(Fenster::Danksagungen, app, hauptfenster);
    return true;
}
bool lektionBearbeiten(AppState& app, QWidget* hauptfenster) {
    auto* haupt = qobject_cast<FrmVokabelTrainer*>(hauptfenster);
    QComboBox* lektionen = haupt ? haupt->lektionen() : nullptr;
    frmLektionBearbeiten dlg(app, gewaehlt(haupt ? haupt->sprachen() : nullptr), listenEintraege(lektionen),
                             gewaehlt(lektionen), hauptfenster);
    if (dlg.exec() == QDialog::Accepted && haupt)
        haupt->Aktualisiere_Lektionen(true);
    return true;
}
bool lekEigenschaften(AppState& app, QWidget* hauptfenster) {
    auto* haupt = qobject_cast<FrmVokabelTrainer*>(hauptfenster);
    frmLekEigenschaften dlg(app, gewaehlt(haupt ? haupt->sprachen() : nullptr),
                            gewaehlt(haupt ? haupt->lektionen() : nullptr), hauptfenster);
    dlg.exec();
    return true;
}
bool spracheSichern(AppState& app, QWidget* hauptfenster) {
    auto* haupt = qobject_cast<FrmVokabelTrainer*>(hauptfenster);
    frmSpracheSichern dlg(app, gewaehlt(haupt ? haupt->sprachen() : nullptr),
                          haupt ? int(haupt->lektionen()->count()) : 0, hauptfenster);
    dlg.exec();
    return true;
}

// --- program dialogs ---
// Opened from the menu, or from a window's character bar, which has set SZEditorAufruf and SZAufruferForm.
bool sonderzeichenEditor(AppState& app, QWidget* hauptfenster) {
    FrmSonderzeichenEditor dlg(app, hauptfenster);
    dlg.exec();
    return true;
}
bool font(AppState& app, QWidget* hauptfenster) {
    FrmFont dlg(app, hauptfenster);
    dlg.exec();
    return true;
}
bool einstellungen(AppState& app, QWidget* hauptfenster) {
    // The settings dialog gets the main window as a trainer, or null when it is some other widget.
    FrmEinstellungen dlg(app, qobject_cast<FrmVokabelTrainer*>(hauptfenster));
    dlg.exec();
    return true;
}
bool update(AppState& app, QWidget* hauptfenster) {
    FrmUpdate dlg(app, hauptfenster);
    dlg.exec();
    return true;
}
bool pInfo(AppState& app, QWidget* hauptfenster) {
    FrmPInfo dlg(app, hauptfenster);
    // The about box stays open beneath the acknowledgements.
    QObject::connect(&dlg, &FrmPInfo::danksagungenGewuenscht, &dlg,
                     [&app, hauptfenster] { FensterOeffnen(Fenster::Danksagungen, app, hauptfenster); });
    dlg.exec();
    return true;
}
bool danksagungen(AppState& app, QWidget*) {
    FrmDanksagungen dlg(app); // no owner
    dlg.exec();
    return true;
}

bool login(AppState& app, QWidget* hauptfenster) {
    FrmLogin dlg(app, hauptfenster, nullptr); // opened from the menu: no owner
    dlg.exec();
    return true;
}

bool tip(AppState&, QWidget* hauptfenster) {
    // The tip window has no parent; only the main window's icon is carried over.
    FrmTip dlg(nullptr);
    if (hauptfenster)
        dlg.setWindowIcon(hauptfenster->windowIcon());
    dlg.exec();
    return true;
}

} // namespace

Fenster AbfrageFensterWahl(const AppState& app) {
    // AbfrageBeginnBestimmen decides how a quiz starts: with the settings dialog, with the
    // multiple-choice quiz or with the text quiz.
    switch (AbfrageBeginnBestimmen(app)) {
    case AbfrageBeginn::Einstellungen:
        return Fenster::AbfrageEinstellungen;
    case AbfrageBeginn::MultipleChoice:
        return Fenster::MCAbfrage;
    case AbfrageBeginn::Textabfrage:
        // Textabfrage leads to Fenster::Abfrage, as does any value the switch does not list.
        break;
    }
    return Fenster::Abfrage;
}

void setzeFensterOeffner(std::function<bool(Fenster)> oeffner) {
    // Passing an empty function turns the replacement off.
    testOeffner() = std::move(oeffner);
}

bool FensterOeffnen(Fenster fenster, AppState& app, QWidget* hauptfenster) {
    // While a replacement is set, it alone answers, and app and hauptfenster go unused.
    if (testOeffner())
        return testOeffner()(fenster);
    switch (fenster) {
    case Fenster::AbfrageEinstellungen:
        return abfrageEinstellungen(app, hauptfenster);
    case Fenster::Abfrage:
        return abfrage(app, hauptfenster);
    case Fenster::MCAbfrage:
        return mcAbfrage(app, hauptfenster);
    case Fenster::MultiUnit:
        return multiUnit(app, hauptfenster);
    case Fenster::Editor:
        return editor(app, hauptfenster);
    case Fenster::VokabelDisplay:
        return vokabelDisplay(app, hauptfenster);
    case Fenster::VokabelSuche:
        return vokabelSuche(app, hauptfenster);
    case Fenster::VokabelShow:
        return vokabelShow(app, hauptfenster);
    case Fenster::Protokoll:
        return protokoll(app, hauptfenster);
    case Fenster::Export:
        return exportieren(app, hauptfenster);
    case Fenster::Import:
        return importieren(app, hauptfenster);
    case Fenster::SpracheSichern:
        return spracheSichern(app, hauptfenster);
    case Fenster::Login:
        return login(app, hauptfenster);
    case Fenster::NeueSprache:
        return neueSprache(app, hauptfenster);
    case Fenster::SpracheBearbeiten:
        return spracheBearbeiten(app, hauptfenster);
    case Fenster::SprEigenschaften:
        return sprEigenschaften(app, hauptfenster);
    case Fenster::NeueLektion:
        return neueLektion(app, hauptfenster);
    case Fenster::LektionBearbeiten:
        return lektionBearbeiten(app, hauptfenster);
    case Fenster::LekEigenschaften:
        return lekEigenschaften(app, hauptfenster);
    case Fenster::SonderzeichenEditor:
        return sonderzeichenEditor(app, hauptfenster);
    case Fenster::Font:
        return font(app, hauptfenster);
    case Fenster::Einstellungen:
        return einstellungen(app, hauptfenster);
    case Fenster::Update:
        return update(app, hauptfenster);
    case Fenster::Tip:
        return tip(app, hauptfenster);
    case Fenster::PInfo:
        return pInfo(app, hauptfenster);
    case Fenster::Danksagungen:
        return danksagungen(app, hauptfenster);
    }
    // Only a value outside the listed windows reaches this line; every listed window returns true.
    return false;
}
