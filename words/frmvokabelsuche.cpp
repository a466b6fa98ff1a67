/*
 * Runs the Word Search dialog. It restores the last search text, the search place and the field
 * options from the settings store, and writes each option back as soon as the user changes it. A
 * search fills the application's hit list through LektionDurchsuchen, over the current unit or
 * over every unit in the unit list, and Suchergebnis_aktualisieren copies those hits into the
 * result grid. From the grid the user can select a hit's unit in the unit list, copy the table or
 * print it. Every child gets the window's event filter, so the shortcuts work whichever control
 * has the focus, and while the window exists it receives the search status texts.
 */
#include "words/frmvokabelsuche.h"

#include "base/uhr.h"
#include "core/appstate.h"
#include "core/einstellungstabelle.h"
#include "core/lektiondurchsuchen.h"
#include "druck/druckauftrag.h"
#include "druck/tabellealstext.h"
#include "widgets/dialograhmen.h"
#include "widgets/feldfuellen.h"
#include "widgets/klickbild.h"
#include "widgets/programmfont.h"
#include "widgets/rechtsklickmenue.h"
#include "widgets/sonderzeichenleiste.h"
#include "widgets/tastenregel.h"
#include "words/suchergebnisdruck.h"
#include "words/suchregeln.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

const QString titel = QStringLiteral("Word Search");

// A check box of the design holds 0 or 1; any other stored number reads as the key's default, as in the
// settings dialog.
void kastenLaden(QCheckBox* k, const ZahlEinstellung& e) {
    // For example, a stored 2 is replaced by the key's default, and a default of 1 then checks the
    // box.
    const qint32 wert = Einstellungsspeicher().lese(e);
    k->setChecked((wert == 0 || wert == 1 ? wert : e.vorgabe) == 1);
}

void kastenVerbinden(QCheckBox* k, const ZahlEinstellung& e) {
    // The connection's context is the box itself, so it ends with the box. Each toggle writes the
    // setting at once as 0 or 1.
    QObject::connect(k, &QCheckBox::toggled, k,
                     [e](bool an) { Einstellungsspeicher().schreibe(e, an ? 1 : 0); });
}

} // namespace

FrmVokabelSuche::FrmVokabelSuche(AppState& app, QComboBox* lektionen, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , lektionen_(lektionen) {
    setObjectName(QStringLiteral("frmVokabelSuche"));
    setWindowFlags(FesterDialogRahmen);
    o_.aufbauen(this);
    FokusAufGewaehlterOption(this);
    verbinden();
    laden();
    // What the search reports goes to this window's status bar while it is open.
    app_.ui().setSuchstatusZiel([this](const QString& text) {
        // repaint draws at once, so the text shows even while a search keeps the event loop busy.
        o_.statusPanel->setText(text);
        o_.statusPanel->repaint();
    });
}

FrmVokabelSuche::~FrmVokabelSuche() {
    app_.ui().setSuchstatusZiel({});
}

void FrmVokabelSuche::verbinden() {
    connect(o_.suchtext, &QLineEdit::textChanged, this,
            [this](const QString& text) { o_.suchen->setEnabled(!text.isEmpty()); });
    connect(o_.suchen, &QPushButton::clicked, this, &FrmVokabelSuche::SucheFunktion);
    connect(o_.esc, &QPushButton::clicked, this, &QDialog::reject);
    connect(o_.drucken, &QPushButton::clicked, this, &FrmVokabelSuche::Suchen_Print_Click);
    connect(o_.ergebnis, &QTableWidget::cellDoubleClicked, this, &FrmVokabelSuche::LektionAuswaehlen);

    connect(o_.pmnuSuchen, &QAction::triggered, this, [this] {
        // The menu entry searches only when the button could; F3 uses the same check.
        if (bereit(o_.suchen))
            SucheFunktion();
    });
    connect(o_.pmnuKopieren, &QAction::triggered, this, &FrmVokabelSuche::tabelleKopieren);
    connect(o_.pmnuLektion, &QAction::triggered, this, &FrmVokabelSuche::LektionAuswaehlen);
    connect(o_.pmnuDrucken, &QAction::triggered, this, &FrmVokabelSuche::Suchen_Print_Click);
    connect(o_.pmnu, &QMenu::aboutToShow, this, &FrmVokabelSuche::PMnu_Click);

    connect(o_.szSchalter, &KlickBild::geklickt, this, [this] { ShowSZeichen(o_.szRahmen->isHidden()); });
    connect(o_.szRahmen, &SonderzeichenRahmen::knopfGeklickt, this,
            [this](int, const QString& zeichen) { sonderzeichenKlick(zeichen); });
    connect(o_.szRahmen, &SonderzeichenRahmen::bearbeitenGewuenscht, this,
            &FrmVokabelSuche::sonderzeichenEditor);

    // The window sees every key before its controls do, and the right button on the grid.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    o_.ergebnis->viewport()->installEventFilter(this);
}

void FrmVokabelSuche::laden() {
    // The hit count is reset on opening, so the unit commands stay off until a search has found
    // hits.
    app_.SuchTrefferAnzahl = 0;
    letzterSuchtext_.clear();
    const QString spracheName = sprache();
    // The flag passed on is true only when a language path is set and a language is selected.
    setWindowTitle(SuchfensterTitel(spracheName, !app_.SprachePfad.isEmpty() && !spracheName.isEmpty()));

    FeldFuellen(o_.suchtext, Einstellungsspeicher().lese(Einstellung::LetzterSuchtext));
    o_.suchen->setEnabled(!o_.suchtext->text().isEmpty());
    FeldMarkieren(o_.suchtext);
    optionenLaden();
    optionenVerbinden();

    SetFonts();
    ShowSZeichen(SonderzeichenStatusLaden(this));
    ergebnisVorbereiten();
    o_.statusPanel->setText(QStringLiteral("Enter the search text."));
}

void FrmVokabelSuche::optionenLaden() {
    // The stored place is read as a boolean: nonzero checks the first option (all units), zero the
    // second (the current unit).
    const bool alle = Einstellungsspeicher().lese(Einstellung::Suchort);
    o_.woSuchen[alle ? 0 : 1]->setChecked(true);
    // Also taken as the last search place, so printing before any search uses the option shown.
    letzterSuchortAlle_ = o_.woSuchen[0]->isChecked();
    kastenLaden(o_.wortanfang, Einstellung::VokabelanfangIstSuchtext);
    kastenLaden(o_.inFremdwort, Einstellung::SuchenInFB);
    kastenLaden(o_.inDeutsch, Einstellung::SuchenInDB);
    kastenLaden(o_.inAnmerkung, Einstellung::SuchenInAnmerkungen);
}

// Connected after loading: what the window reads is not written back.
void FrmVokabelSuche::optionenVerbinden() {
    kastenVerbinden(o_.wortanfang, Einstellung::VokabelanfangIstSuchtext);
    kastenVerbinden(o_.inFremdwort, Einstellung::SuchenInFB);
    kastenVerbinden(o_.inDeutsch, Einstellung::SuchenInDB);
    kastenVerbinden(o_.inAnmerkung, Einstellung::SuchenInAnmerkungen);
    for (QRadioButton* o : o_.woSuchen) {
        connect(o, &QRadioButton::clicked, this, [this] {
            // Both buttons write the same key from the first button's state, so either click
            // stores whether all units are searched.
            Einstellungsspeicher().schreibe(Einstellung::Suchort, o_.woSuchen[0]->isChecked());
        });
    }
}

void FrmVokabelSuche::ergebnisVorbereiten() {
    QTableWidget* g = o_.ergebnis;
    layout()->activate(); // the grid's width is known only once the window and its content are laid out
    o_.inhalt->layout()->activate();
    g->setRowCount(0);
    g->setHorizontalHeaderLabels({QStringLiteral("No."), sprache() + QStringLiteral(":"),
                                  QStringLiteral("English:"), QStringLiteral("Annotation:"),
                                  QStringLiteral("Unit:")});
    // The widths of the five columns are worked out from the grid's width once it is laid out.
    const std::array<int, 5> breiten = SuchergebnisSpalten(g->width());
    for (int c = 0; c < 5; ++c)
        g->setColumnWidth(c, breiten[std::size_t(c)]);
}

QString FrmVokabelSuche::sprache() const {
    return app_.ui().gewaehlteSprache();
}

QString FrmVokabelSuche::aktuelleLektion() const {
    // Without a unit list the unit comes from the user interface's selection.
    return lektionen_ ? lektionen_->currentText() : app_.ui().gewaehlteLektion();
}

QString FrmVokabelSuche::statusText() const {
    return o_.statusPanel->text();
}

bool FrmVokabelSuche::bereit(const QWidget* w) {
    // Hidden or disabled widgets are neither focused nor triggered.
    return w && w->isEnabled() && !w->isHidden();
}

// --- the search ---

void FrmVokabelSuche::SucheFunktion() {
    const QString text = o_.suchtext->text();
    UserInterface& ui = app_.ui();
    if (text.isEmpty()) {
        ui.meldung(QStringLiteral("There was no search text entered!"), UserInterface::Exclamation, titel);
    } else if (!o_.inFremdwort->isChecked() && !o_.inDeutsch->isChecked()) {
        ui.meldung(QStringLiteral("It must be searched in at least one of the to word meanings!"),
                   UserInterface::Exclamation, titel);
    } else {
        suchenIn(text);
        o_.suchtext->selectAll();
        if (bereit(o_.suchtext))
            o_.suchtext->setFocus();
    }
    // The box is enabled again on every path, because suchenIn disables it while it runs.
    o_.suchtext->setEnabled(true);
}

void FrmVokabelSuche::suchenIn(const QString& text) {
    // The old hits are removed and the box is disabled first, so the text cannot change during the
    // search.
    o_.ergebnis->setRowCount(0);
    o_.suchtext->setEnabled(false);
    BusyCursor sanduhr(&app_.ui());
    app_.ui().suchstatusAnzeigen(QStringLiteral("Searching..."));
    letzterSuchtext_ = text;
    letzterSuchortAlle_ = o_.woSuchen[0]->isChecked();
    // Count and overflow flag are cleared, so the results of the previous search do not carry
    // over.
    app_.SuchTrefferAnzahl = 0;
    app_.SuchAbbruchZuViele = false;

    const Suchoptionen optionen{o_.inFremdwort->isChecked(), o_.inDeutsch->isChecked(),
                                o_.inAnmerkung->isChecked(), o_.wortanfang->isChecked()};
    if (letzterSuchortAlle_) {
        // Each listed unit is read from its file in the language folder. For example, unit A of
        // language B gives the user folder followed by /B.spr/A.lek.
        const QString ordner = app_.BenutzerPfad + u'/' + sprache() + QStringLiteral(".spr/");
        for (int i = 0; lektionen_ && i < lektionen_->count(); ++i) {
            const QString name = lektionen_->itemText(i);
            LektionDurchsuchen(app_, ordner + name + QStringLiteral(".lek"), text, name, optionen);
        }
    } else {
        // The current unit is searched at its loaded path, under the name from the list or the
        // interface.
        LektionDurchsuchen(app_, app_.LektionPfad, text, aktuelleLektion(), optionen);
    }
    Suchergebnis_aktualisieren();
}

void FrmVokabelSuche::Suchergebnis_aktualisieren() {
    if (app_.SuchAbbruchZuViele)
        return; // the grid keeps its heading row only
    QTableWidget* g = o_.ergebnis;
    // The count is clamped to 0..MaxSuchTreffer, so a larger count still fills only MaxSuchTreffer
    // rows.
    const int anzahl = qBound(0, app_.SuchTrefferAnzahl, AppState::MaxSuchTreffer);
    g->setUpdatesEnabled(false);
    g->setRowCount(0);
    g->setRowCount(anzahl);
    for (int i = 1; i <= anzahl; ++i) {
        // SuchTreffer is numbered from 1: grid row i-1 shows hit i, and index 0 is never read.
        const SuchTrefferEintrag& t = app_.SuchTreffer[std::size_t(i)];
        const QStringList zellen{QString::number(i), t.Fremdwort, t.Deutschwort, t.Anmerkung, t.Lektion};
        for (int c = 0; c < 5; ++c) {
            auto* zelle = new QTableWidgetItem(zellen.at(c));
            zelle->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            g->setItem(i - 1, c, zelle);
        }
    }
    if (anzahl > 0)
        g->setCurrentCell(anzahl - 1, 4);
    g->setUpdatesEnabled(true);
    o_.statusPanel->setText(SuchergebnisStatus(anzahl));
}

// --- using the hits ---

void FrmVokabelSuche::LektionAuswaehlen() {
    QTableWidget* g = o_.ergebnis;
    if (g->rowCount() < 1 || app_.SuchTrefferAnzahl < 1)
        return;
    // With no current row the first row is used; column 4 holds the unit name.
    const int zeile = qMax(g->currentRow(), 0);
    g->setCurrentCell(zeile, 4);
    const QString name = g->item(zeile, 4) ? g->item(zeile, 4)->text() : QString();
    UserInterface& ui = app_.ui();
    if (ui.meldung(QStringLiteral("Should unit '") + name + QStringLiteral("' be selected?"),
                   UserInterface::Question | UserInterface::YesNo, titel) != UserInterface::Yes)
        return;

    QStringList namen;
    for (int i = 0; lektionen_ && i < lektionen_->count(); ++i)
        namen << lektionen_->itemText(i);
    // LektionWaehlen compares the hit's unit name with the list's names and its current index, and
    // says whether the unit is already selected, was found at an index or is missing.
    const LektionsWahl wahl =
        LektionWaehlen(namen, lektionen_ ? lektionen_->currentIndex() : -1, name, app_.SprachePfad);
    switch (wahl.art) {
    case LektionsWahl::SchonGewaehlt:
        ui.meldung(QStringLiteral("Unit is selected by now."), UserInterface::Information, titel);
        break;
    case LektionsWahl::Gefunden:
        lektionen_->setCurrentIndex(wahl.index); // the main window loads it as the user's choice
        break;
    case LektionsWahl::NichtGefunden:
        ui.meldung(QStringLiteral("Unit couldn't be found!"), UserInterface::Critical, titel);
        break;
    }
}

void FrmVokabelSuche::tabelleKopieren() {
    QClipboard* ablage = QApplication::clipboard();
    ablage->clear();
    // Tab separates the cells and CR LF ends each row, a text that spreadsheets paste as cells.
    ablage->setText(TabelleAlsText(*o_.ergebnis->model(), QStringLiteral("\t"), QStringLiteral("\r\n")));
}

void FrmVokabelSuche::Suchen_Print_Click() {
    // The print uses the text and place of the last search, not what the controls show now, so it
    // describes the hits in the grid.
    const SuchergebnisDruck druck(app_, letzterSuchtext_, letzterSuchortAlle_, sprache(), aktuelleLektion(),
                                  datumAus(Jetzt()));
    Drucken(
        app_,
        Druckauftrag{
            titel, false, [&druck](Druckblatt& d) { druck.drucken(d); }, {}, QStringLiteral("Search result")},
        this);
}

void FrmVokabelSuche::PMnu_Click() {
    // Copying needs rows, and selecting a unit also needs real hits; the search entry follows the
    // button.
    const bool zeilen = o_.ergebnis->rowCount() >= 1;
    o_.pmnuKopieren->setEnabled(zeilen);
    o_.pmnuSuchen->setEnabled(bereit(o_.suchen));
    o_.pmnuLektion->setEnabled(zeilen && app_.SuchTrefferAnzahl > 0);
    o_.pmnuDrucken->setEnabled(true);
}

void FrmVokabelSuche::SelCell(const QPoint& pos) {
    QTableWidget* g = o_.ergebnis;
    g->setFocus();
    const int zeile = g->rowAt(pos.y());
    // A click outside every cell leaves the selection as it is.
    if (zeile < 0 || g->columnAt(pos.x()) < 0)
        return;
    const QList<QTableWidgetSelectionRange> bereiche = g->selectedRanges();
    if (bereiche.size() == 1) {
        const QTableWidgetSelectionRange& b = bereiche.first();
        // A click inside a selection of several rows keeps that selection, so the menu acts on all
        // of them; otherwise the clicked row is selected across every column.
        if (b.rowCount() > 1 && zeile >= b.topRow() && zeile <= b.bottomRow())
            return;
    }
    g->setCurrentCell(zeile, 0);
    g->clearSelection();
    g->setRangeSelected(QTableWidgetSelectionRange(zeile, 0, zeile, g->columnCount() - 1), true);
}

// --- keys, mouse and the window ---

bool FrmVokabelSuche::taste(QKeyEvent* e, QObject* ziel) {
    // The keypad flag is ignored, so Ctrl counts only when no other modifier is held; Ctrl+Shift
    // is not Ctrl.
    const bool strg = (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    const bool zeilen = o_.ergebnis->rowCount() >= 1;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on a hit jumps to its unit, as a double click does; elsewhere it searches.
        if (ziel != o_.ergebnis || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !zeilen ||
            app_.SuchTrefferAnzahl < 1)
            return false;
        LektionAuswaehlen();
        return true;
    case Qt::Key_F3:
        if (bereit(o_.suchen))
            SucheFunktion();
        // F3 is consumed even when the search button is off.
        return true;
    case Qt::Key_C: {
        if (!strg || !zeilen)
            return false;
        tabelleKopieren();
        // A selection in the search box is copied after the table, as the box's own copy would.
        auto* feld = qobject_cast<QLineEdit*>(ziel);
        return !(feld && feld->hasSelectedText());
    }
    case Qt::Key_S:
        if (!strg)
            return false;
        // Ctrl+S is consumed even when there is no hit to act on.
        if (zeilen && app_.SuchTrefferAnzahl > 0)
            LektionAuswaehlen();
        return true;
    case Qt::Key_P:
        if (!strg)
            return false;
        Suchen_Print_Click();
        return true;
    default:
        return false;
    }
}

void FrmVokabelSuche::keyPressEvent(QKeyEvent* e) {
    // Keys that reach the window itself are handled the same way; keys taste leaves are passed on
    // to QDialog's own handling.
    if (!taste(e, this))
        QDialog::keyPressEvent(e);
}

bool FrmVokabelSuche::eventFilter(QObject* o, QEvent* e) {
    // Key presses in the context menu are left to it, so its own keys still work. Every other key
    // press gets taste's answer, which also decides whether the control sees the key.
    if (e->type() == QEvent::KeyPress && o != o_.pmnu)
        return taste(static_cast<QKeyEvent*>(e), o);
    // On the grid the menu key opens the menu, and on its viewport the right button does; each
    // helper is given SelCell to call with the position first.
    if (o == o_.ergebnis)
        return MenueTaste(e, o_.ergebnis, o_.pmnu, [this](const QPoint& pos) { SelCell(pos); });
    if (o == o_.ergebnis->viewport())
        return RechtsklickMenue(e, o_.pmnu, [this](const QPoint& pos) { SelCell(pos); });
    return false;
}

bool FrmVokabelSuche::event(QEvent* e) {
    // Each time the window becomes active, the search box gets the focus back.
    if (e->type() == QEvent::WindowActivate && bereit(o_.suchtext))
        o_.suchtext->setFocus();
    return QDialog::event(e);
}

void FrmVokabelSuche::done(int ergebnis) {
    // Stored however the dialog ends, so the next window starts with this text and with the bar
    // shown or hidden as now.
    Einstellungsspeicher().schreibe(Einstellung::LetzterSuchtext, o_.suchtext->text());
    SonderzeichenStatusSpeichern(this, !o_.szRahmen->isHidden());
    QDialog::done(ergebnis);
}

// --- fonts and the special-character bar ---

void FrmVokabelSuche::SetFonts() {
    ProgrammFontAnwenden(app_, {o_.suchtext, o_.ergebnis});
}

void FrmVokabelSuche::ShowSZeichen(bool show) {
    LeisteUnterInhaltZeigen(app_, this, o_.inhalt, o_.szRahmen, show);
}

void FrmVokabelSuche::sonderzeichenKlick(const QString& zeichen) {
    // When no special characters are defined, a click opens their editor instead of inserting
    // anything.
    if (app_.Sonderzeichen.isEmpty()) {
        sonderzeichenEditor();
        return;
    }
    if (!bereit(o_.suchtext))
        return;
    o_.suchtext->setFocus();
    o_.suchtext->insert(zeichen);
}

void FrmVokabelSuche::sonderzeichenEditor() {
    // These flags tell the editor who asked for it; they are set before the signal goes out.
    app_.SZEditorAufruf = true;
    app_.SZAufruferForm = this;
    emit sonderzeichenEditorGewuenscht();
}
