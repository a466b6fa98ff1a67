/*
 * Runs the Word Display window. The constructor builds the controls, wires buttons, menu actions
 * and grid signals to the handlers, restores the order and annotation options, fills the grid and
 * finally restores the window position. The grid is always rebuilt as a whole by
 * Aktualisiere_Display from the application's word table, and option changes, reloads, editor
 * returns and saved changes all go through it. Keys are caught by an event filter, mapped by
 * DisplayTaste to a command and sent to the same handlers as the buttons and the menu through
 * befehl. Deleting and exchanging save at once and undo the change when saving fails.
 */
#include "words/frmvokabeldisplay.h"

#include "base/dateitest.h"
#include "base/datum.h"
#include "base/uhr.h"
#include "core/appstate.h"
#include "core/einstellungstabelle.h"
#include "core/lektionsdatei.h"
#include "core/vokabeltabelle.h"
#include "druck/druckauftrag.h"
#include "widgets/fensterposition.h"
#include "widgets/masse.h"
#include "widgets/programmfont.h"
#include "widgets/tastenregel.h"
#include "words/lektionsdruck.h"
#include "words/vokabelgitter.h"
#include "words/vokabelmodell.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace {

// Message titles shared by the error, confirmation and save-failure boxes of the exchange and
// delete commands.
const QString tauschTitel = QStringLiteral("Exchange meanings");
const QString loeschTitel = QStringLiteral("Delete word");

} // namespace

FrmVokabelDisplay::FrmVokabelDisplay(AppState& app, QWidget* parent)
    : QDialog(parent)
    , app_(app) {
    setObjectName(QStringLiteral("frmVokabelDisplay"));
    setWindowTitle(QStringLiteral("Word Display"));
    // Unlike the fixed import and search dialogs, this window has minimize and maximize buttons
    // and a size grip, so the user can enlarge the table.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    o_.aufbauen(this);
    verbinden();
    EscapeOhneWirkung(this); // the window closes by Exit and its close box

    o_.gitter->setFocus(); // the rows are what the keys work on first
    SetFonts();
    // The options are restored while laden_ is still true, so their change signals do not fill the
    // table; the one fill follows once laden_ is cleared.
    einstellungenLaden();
    laden_ = false;
    Aktualisiere_Display();
    // Only now does the window know its least size, which the columns it shows decide: a stored size is
    // held to that, not to the one of the columns it would show by default.
    FensterpositionLaden(this);
}

void FrmVokabelDisplay::verbinden() {
    connect(o_.aktualisieren, &QPushButton::clicked, this, &FrmVokabelDisplay::Aktualisieren_Click);
    connect(o_.drucken, &QPushButton::clicked, this, &FrmVokabelDisplay::LektionDrucken);
    connect(o_.aendern, &QPushButton::clicked, this, &FrmVokabelDisplay::Vokabeln_aendern_Click);
    connect(o_.beenden, &QPushButton::clicked, this, &QWidget::close);
    connect(o_.reihenfolge, &QComboBox::currentIndexChanged, this, &FrmVokabelDisplay::optionGeklickt);
    connect(o_.anmerkungen, &QCheckBox::toggled, this, &FrmVokabelDisplay::optionGeklickt);

    connect(o_.tabelleAktualisieren, &QAction::triggered, this, &FrmVokabelDisplay::Aktualisieren_Click);
    connect(o_.importieren, &QAction::triggered, this, &FrmVokabelDisplay::PMnu_Vokabeln_importieren_Click);
    connect(o_.exportieren, &QAction::triggered, this, &FrmVokabelDisplay::PMnu_Vokabeln_exportieren_Click);
    connect(o_.alleAuswaehlen, &QAction::triggered, this, &FrmVokabelDisplay::PMnu_Alle_auswaehlen_Click);
    connect(o_.editieren, &QAction::triggered, this, &FrmVokabelDisplay::Vokabeln_aendern_Click);
    connect(o_.loeschen, &QAction::triggered, this, &FrmVokabelDisplay::PMnu_Vokabeln_loeschen_Click);
    connect(o_.tauschen, &QAction::triggered, this, &FrmVokabelDisplay::PMnu_Bedeutungen_tauschen_Click);
    connect(o_.lektionDrucken, &QAction::triggered, this, &FrmVokabelDisplay::LektionDrucken);
    connect(o_.menue, &QMenu::aboutToShow, this, &FrmVokabelDisplay::menueFreigeben);

    connect(o_.gitter, &VokabelGitter::doppelklick, this, &FrmVokabelDisplay::Vokabeln_aendern_Click);
    // A right click first moves the selection to the clicked row, unless that row lies inside a
    // selection of several rows, and then opens the menu at the pointer.
    connect(o_.gitter, &VokabelGitter::rechtsklick, this, [this](int zeile, const QPoint& global) {
        SelCell(zeile);
        menueZeigen(global);
    });
    // The menu key opens the menu at the given point without touching the selection.
    connect(o_.gitter, &VokabelGitter::menuTaste, this, &FrmVokabelDisplay::menueZeigen);

    // The window sees every key first, whichever control has the focus.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
    // The grid and the info strip get the filter even if they take no focus, because their resize
    // events recompute the column widths and the picture space.
    o_.gitter->installEventFilter(this);
    o_.infoStreifen->installEventFilter(this);
}

void FrmVokabelDisplay::einstellungenLaden() {
    // A stored value the controls cannot take is ignored: they keep what they show.
    const Einstellungsspeicher speicher;
    // For example, with three order entries a stored 5 or -1 leaves the current entry as it is.
    const qint32 reihenfolge = speicher.lese(Einstellung::Anzeigereihenfolge);
    if (reihenfolge >= 0 && reihenfolge < o_.reihenfolge->count())
        o_.reihenfolge->setCurrentIndex(reihenfolge);
    const qint32 anmerkungen = speicher.lese(Einstellung::AnmerkungenAnzeigen);
    if (anmerkungen == 0 || anmerkungen == 1)
        o_.anmerkungen->setChecked(anmerkungen == 1);
}

void FrmVokabelDisplay::einstellungenSpeichern() const {
    Einstellungsspeicher speicher;
    speicher.schreibe(Einstellung::Anzeigereihenfolge, o_.reihenfolge->currentIndex());
    speicher.schreibe(Einstellung::AnmerkungenAnzeigen, o_.anmerkungen->isChecked() ? 1 : 0);
}

int FrmVokabelDisplay::Row() const {
    return o_.gitter->Row();
}

int FrmVokabelDisplay::RowSel() const {
    return o_.gitter->RowSel();
}

int FrmVokabelDisplay::meldung(const QString& text, int stil, const QString& titel) {
    return app_.ui().meldung(text, stil, titel);
}

void FrmVokabelDisplay::Aktualisiere_Display() {
    // The busy cursor lasts until the function returns, and updates stay off so the grid repaints
    // once, after the refill.
    BusyCursor sanduhr(&app_.ui());
    VokabelGitter* g = o_.gitter;
    g->setUpdatesEnabled(false);
    // The scroll position is read before the refill and put back at the end, so the user keeps the
    // rows they were looking at.
    const int oben = g->verticalScrollBar()->value();

    const QString sprache = app_.ui().gewaehlteSprache();
    setWindowTitle(QStringLiteral("Word Display [") + sprache + QStringLiteral(" - ") +
                   app_.ui().gewaehlteLektion() + QStringLiteral("]"));
    o_.anzahl->setText(QString::number(app_.VokabelAnzahl));
    // The model is filled from the word table in the chosen order, with or without annotations.
    // The columns are sized afterwards because their headings, which include the language name,
    // come from this fill.
    g->modell().fuellen(app_, o_.reihenfolge->currentIndex(), o_.anmerkungen->isChecked(), sprache);
    SetCols();
    // The current cell is the last one; the view stays where the user had scrolled it.
    g->setAutoScroll(false);
    g->setzeAuswahl(g->Rows() - 1, g->Cols() - 1, g->Rows() - 1);
    g->setAutoScroll(true);
    g->verticalScrollBar()->setValue(oben);

    g->setUpdatesEnabled(true);
}

void FrmVokabelDisplay::SetCols() {
    // No heading is cut, whatever the font and the language's name: the grid is at least as wide as its
    // columns then need, and no column narrower than its heading.
    VokabelGitter* g = o_.gitter;
    // Widths are worked in twips. Each column's need is its heading's size hint converted from
    // pixels, and the sum of the needs gives the grid's least width.
    QList<double> noetig;
    for (int i = 0; i < g->Cols(); ++i)
        noetig.append(pixelZuTwipsX(g->horizontalHeader()->sectionSizeHint(i)));
    g->setMinimumWidth(twipsZuPixelX(DisplayMindestbreite(noetig)));
    // DisplaySpaltenbreitenFuer shares the grid's current width among the columns. Each share,
    // converted back to pixels, is still raised to the heading's hint, so a narrow window never
    // cuts a heading.
    const QList<qint32> breiten = DisplaySpaltenbreitenFuer(pixelZuTwipsX(g->width()), noetig);
    for (int i = 0; i < breiten.size(); ++i)
        g->setColumnWidth(i,
                          std::max(twipsZuPixelX(breiten.at(i)), g->horizontalHeader()->sectionSizeHint(i)));
}

void FrmVokabelDisplay::SetFonts() {
    ProgrammFontAnwenden(app_, {o_.gitter});
}

void FrmVokabelDisplay::optionGeklickt() {
    // Skipped while the constructor restores the options, which emits the same signals.
    if (!laden_)
        Aktualisiere_Display();
}

void FrmVokabelDisplay::Aktualisieren_Click() {
    // Loading a file that is gone would empty the table and the word table with it.
    if (!Existiert(app_.LektionPfad)) {
        meldung(QStringLiteral("The unit can't be reloaded.\r\nIt is no more existing and has probably been "
                               "deleted, removed or renamed."),
                UserInterface::Critical, QStringLiteral("Word Display"));
        return;
    }
    // Reloads the unit from its file into the word table, then shows it.
    LektionLaden(app_);
    Aktualisiere_Display();
}

void FrmVokabelDisplay::Vokabeln_aendern_Click() {
    const int row = Row();
    // Row i shows word i, so the editor starts at the word in the current row. For example, row 3
    // of a grid with 10 rows gives word 3. The heading row 0, or a grid without word rows, gives
    // 0.
    app_.AktuelleVokabel = row >= 1 && o_.gitter->Rows() >= 2 ? row : 0;
    app_.EditorVonDisplay = true;
    emit editorGewuenscht();
    // The editor refills the table after each save; a close that discarded changes or a failed save leaves
    // the word table different from the table, and the table's commands act on the rows it shows.
    Aktualisiere_Display();
}

void FrmVokabelDisplay::PMnu_Vokabeln_exportieren_Click() {
    // Exporting needs saved words; the saved count decides, not the rows shown.
    if (app_.VokabelAnzahlGespeichert <= 0)
        return;
    app_.ExportVonDisplay = true;
    emit exportGewuenscht();
}

void FrmVokabelDisplay::PMnu_Vokabeln_importieren_Click() {
    // The import sets the same ExportVonDisplay flag as the export, to mark that its dialog was
    // asked for from this window.
    app_.ExportVonDisplay = true;
    emit importGewuenscht();
}

void FrmVokabelDisplay::PMnu_Alle_auswaehlen_Click() {
    VokabelGitter* g = o_.gitter;
    // Row 0 is the heading, so fewer than two rows means no word. Otherwise the selection runs
    // from row 1, column 0, to the last row.
    if (g->Rows() < 2)
        return;
    g->setAutoScroll(false);
    g->setzeAuswahl(1, 0, g->Rows() - 1);
    g->setAutoScroll(true);
}

void FrmVokabelDisplay::SelCell(int r) {
    o_.gitter->setFocus(Qt::PopupFocusReason);
    // SelCellZeile decides from the current selection whether the clicked row replaces it. No
    // value means the selection stays, for example when r lies inside a selection of several rows.
    if (const auto zeile = SelCellZeile(Row(), RowSel(), r, o_.gitter->Rows()))
        o_.gitter->setzeAuswahl(*zeile, 0, *zeile);
}

void FrmVokabelDisplay::aenderungSpeichern(const Wortstand& vorher, const QString& titel) {
    // The grid is refilled in both cases, because a failed save puts back the word table as vorher
    // held it, and the grid must show that state.
    const bool gespeichert = SpeichernOderZuruecknehmen(app_, vorher);
    Aktualisiere_Display();
    if (!gespeichert)
        meldung(QStringLiteral("The unit couldn't be saved. Your change has been undone."),
                UserInterface::Exclamation, titel);
}

void FrmVokabelDisplay::PMnu_Bedeutungen_tauschen_Click() {
    const int row = Row();
    const int rowSel = RowSel();
    // Row 0 means that no word is selected or that there is none.
    if (row < 1) {
        meldung(QStringLiteral("The meanings could not be exchanged because there are no words selected or "
                               "available."),
                UserInterface::Critical, tauschTitel);
        return;
    }
    if (meldung(TauschFrage(row, rowSel), UserInterface::YesNo | UserInterface::Question,
                QStringLiteral("Exchange meanings?")) != UserInterface::Yes)
        return;
    // The word state from before the change is kept, so that a failed save can restore it.
    const Wortstand vorher(app_);
    BedeutungenTauschen(app_, row, rowSel);
    // The change date is set before saving, so it is saved together with the changed words.
    app_.LektionGeaendertAm = datumAus(Jetzt());
    aenderungSpeichern(vorher, tauschTitel);
}

void FrmVokabelDisplay::PMnu_Vokabeln_loeschen_Click() {
    const int row = Row();
    const int rowSel = RowSel();
    if (row < 1) {
        meldung(QStringLiteral("There are no words existing that could be deleted."), UserInterface::Critical,
                loeschTitel);
        return;
    }
    if (app_.ui().loeschfrage(LoeschFrage(row, rowSel), UserInterface::YesNo | UserInterface::Question,
                              LoeschFrageTitel(row, rowSel), 0) != UserInterface::Yes)
        return;
    const Wortstand vorher(app_);
    VokabelnLoeschen(app_, row, rowSel);
    app_.LektionGeaendertAm = datumAus(Jetzt());
    // Deleting the last word also clears the date the unit was last tested.
    if (app_.VokabelAnzahl == 0)
        app_.LektionAbgefragtAm = KeinDatum;
    aenderungSpeichern(vorher, loeschTitel);
}

void FrmVokabelDisplay::LektionDrucken() {
    const Lektionsdruck druck(app_, o_.reihenfolge->currentIndex(), o_.anmerkungen->isChecked());
    Drucken(app_, druck.auftrag(), this);
}

void FrmVokabelDisplay::menueFreigeben() {
    // Export, select-all, delete and exchange need at least one saved word; the other actions are
    // not touched here.
    const bool woerter = app_.VokabelAnzahlGespeichert >= 1;
    for (QAction* a : {o_.exportieren, o_.alleAuswaehlen, o_.loeschen, o_.tauschen})
        a->setEnabled(woerter);
}

void FrmVokabelDisplay::menueZeigen(const QPoint& global) {
    o_.menue->popup(global);
}

void FrmVokabelDisplay::befehl(DisplayBefehl b) {
    switch (b) {
    case DisplayBefehl::Importieren:
        PMnu_Vokabeln_importieren_Click();
        break;
    case DisplayBefehl::Exportieren:
        PMnu_Vokabeln_exportieren_Click();
        break;
    case DisplayBefehl::Editieren:
        Vokabeln_aendern_Click();
        break;
    case DisplayBefehl::AlleAuswaehlen:
        PMnu_Alle_auswaehlen_Click();
        break;
    case DisplayBefehl::Tauschen:
        PMnu_Bedeutungen_tauschen_Click();
        break;
    case DisplayBefehl::Loeschen:
        PMnu_Vokabeln_loeschen_Click();
        break;
    case DisplayBefehl::Drucken:
        LektionDrucken();
        break;
    case DisplayBefehl::Aktualisieren:
        Aktualisieren_Click();
        break;
    case DisplayBefehl::Keiner:
        break;
    }
}

bool FrmVokabelDisplay::tasteVerarbeiten(QKeyEvent* e) {
    // DisplayTaste maps the key and its modifiers to a command, taking the saved word count, the
    // grid's rows and its current row into account. Keiner means the key is not a command.
    const DisplayBefehl b = DisplayTaste(e->key(), e->modifiers(), app_.VokabelAnzahlGespeichert,
                                         o_.gitter->Rows(), o_.gitter->Row());
    if (b != DisplayBefehl::Keiner) {
        befehl(b);
        return true;
    }
    // No button is the default: Enter presses the button that has the focus, and nothing elsewhere.
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    if (auto* knopf = qobject_cast<QPushButton*>(focusWidget()))
        knopf->click();
    // Enter is consumed even when no button has the focus, so it never reaches the grid or the
    // dialog's own handling.
    return true;
}

bool FrmVokabelDisplay::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
        if (tasteVerarbeiten(static_cast<QKeyEvent*>(e)))
            return true;
        break;
    case QEvent::Resize:
        // Resizes are acted on but never consumed: the event still goes on to the base filter.
        if (o == o_.gitter)
            SetCols();
        else if (o == o_.infoStreifen)
            o_.bildPlatzPruefen();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

void FrmVokabelDisplay::closeEvent(QCloseEvent* e) {
    // The close event can arrive more than once, from the close box, Exit or reject. Position,
    // flags and options are saved only the first time, and the current word goes back to 1.
    if (!geschlossen_) {
        geschlossen_ = true;
        FensterpositionSpeichern(this);
        app_.EditorVonDisplay = false;
        app_.AktuelleVokabel = 1;
        einstellungenSpeichern();
    }
    e->accept();
    // The dialog is finished as accepted however it was closed.
    QDialog::done(QDialog::Accepted);
}

// Escape and every other reject go through close, so they take the same closeEvent path.
void FrmVokabelDisplay::reject() {
    close();
}
