/*
 * Shows the quiz protocol in a read-only table whose model, ProtokollTabelle, is filled by
 * Protokoll_einfuegen with the current user's entries or, when the check box is set, with every
 * user's. Column widths start from design sizes in twips. The date column chooses its date form
 * from its width through datumsformWaehlen each time it is resized. Refresh loads the protocol
 * again before refilling, Reset empties and saves it, and print and copy work from the model.
 * Every child widget is filtered, so taste handles Ctrl+C, Ctrl+P, Ctrl+R, F5 and Escape wherever
 * the focus is, and right clicks or the menu key open the one context menu after SelCell has
 * placed the selection.
 */
#include "quiz/frmprotokoll.h"

#include "base/uhr.h"
#include "basegui/programmsymbol.h"
#include "core/appstate.h"
#include "core/dateitests.h"
#include "core/einstellungstabelle.h"
#include "core/protokolldatei.h"
#include "druck/druckauftrag.h"
#include "druck/tabellealstext.h"
#include "quiz/protokolldruck.h"
#include "quiz/protokolltabelle.h"
#include "quiz/protokollzeile.h"
#include "widgets/dialogknoepfe.h"
#include "widgets/gekuerztezelle.h"
#include "widgets/masse.h"
#include "widgets/rechtsklickmenue.h"
#include "widgets/symbole.h"
#include "widgets/tastenregel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// These are design widths in twips, one per protocol column in model order; after conversion, a
// header size hint can only widen a column.
constexpr std::array<int, ProtokollSpalten> spaltenbreiten{450, 1150, 1450, 850,  1300, 1150, 600,
                                                           800, 700,  500,  1000, 800,  600};
constexpr qint32 KopfFarbe = 0xFBCDB5;
constexpr qint32 InfoFarbe = 0x800000;
constexpr int ZellPolster = 10; // a cell's text margins and focus frame

// Menu entries get object names so that PMnu_Click can find them again by name.
QAction* eintrag(QMenu* m, const char* name, const QString& text) {
    QAction* a = m->addAction(text);
    a->setObjectName(QString::fromUtf8(name));
    return a;
}

} // namespace

FrmProtokoll::FrmProtokoll(AppState& app, QWidget* parent)
    : QDialog(parent)
    , app_(app) {
    setObjectName(QStringLiteral("frmProtokoll"));
    setWindowTitle(QStringLiteral("Protocol"));
    setWindowIcon(ProgrammSymbol());

    tabelle_ = new ProtokollTabelle(app_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Protokoll_Grid"));
    grid_->setAccessibleName(QStringLiteral("Protocol"));
    GekuerzteZellenZeigen(grid_);
    grid_->setModel(tabelle_);
    grid_->verticalHeader()->hide();
    // Whole rows are selected, several at once, and no cell can be edited.
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; padding: 2px; border: 0; "
                       "border-right: 1px solid #8ea9d8; border-bottom: 1px solid #8ea9d8; }")
            .arg(vbFarbe(KopfFarbe).name()));
    // The design's widths fit their headings in the platform's smaller grid font: a heading is never cut.
    QHeaderView* koepfe = grid_->horizontalHeader();
    koepfe->ensurePolished(); // its style sheet's padding counts
    // Each column gets the larger of its converted design width and its header's hint: a column
    // converted to 77 pixels whose heading needs 90 gets 90.
    for (int c = 0; c < ProtokollSpalten; ++c)
        grid_->setColumnWidth(
            c, std::max(twipsZuPixelX(spaltenbreiten[std::size_t(c)]), koepfe->sectionSizeHint(c)));
    // The date column opens wide enough for the locale's date with its four-digit year, and stops at the
    // narrowest form as the user narrows it: no date on the screen is ever cut.
    const QFontMetrics schrift = grid_->fontMetrics();
    // Text is measured in the table's own font, which draws the dates.
    const auto textbreite = [&schrift](const QString& text) {
        return qreal(schrift.horizontalAdvance(text));
    };
    // The narrowest date form plus padding is the column's lower limit, kept in
    // schmalsteDatumsspalte_ for the resize handler.
    schmalsteDatumsspalte_ = int(std::ceil(SchmalsteDatumsbreite(textbreite))) + ZellPolster;
    const int datumsbreite = int(std::ceil(DatumsformBreite(textbreite, Datumsform::Lang))) + ZellPolster;
    // The column is widened only when its design width cannot hold the long form; a wider design
    // width is kept.
    if (grid_->columnWidth(ProtokollDatumSpalte) < datumsbreite)
        grid_->setColumnWidth(ProtokollDatumSpalte, datumsbreite);
    // The form is chosen for the width just set, before the table is filled.
    datumsformWaehlen();
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int spalte, int, int breite) {
                if (spalte != ProtokollDatumSpalte)
                    return;
                // When the column is narrower than the minimum, it is pushed back; resizeSection
                // fires this handler again with the minimum width, and that call chooses the form.
                if (breite < schmalsteDatumsspalte_)
                    grid_->horizontalHeader()->resizeSection(spalte, schmalsteDatumsspalte_);
                else
                    datumsformWaehlen();
            });
    grid_->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    // Each row is six pixels taller than a line of the table's font.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);

    auto* Refresh = DialogKnopf(QStringLiteral("&Refresh"), QStringLiteral("Refresh"), this);
    auto* Print = DialogKnopf(QStringLiteral("&Print"), QStringLiteral("Print_Protokoll"), this);
    Reset_ = DialogKnopf(QStringLiteral("Reset"), QStringLiteral("Reset"), this);
    auto* Exit = DialogKnopf(QStringLiteral("&Exit"), QStringLiteral("Exit"), this);
    connect(Refresh, &QPushButton::clicked, this, &FrmProtokoll::Refresh_Click);
    connect(Print, &QPushButton::clicked, this, &FrmProtokoll::Print_Protokoll_Click);
    connect(Reset_, &QPushButton::clicked, this, &FrmProtokoll::Reset_Click);
    connect(Exit, &QPushButton::clicked, this, &QDialog::accept);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Refresh);
    knoepfe->addWidget(Print);
    knoepfe->addWidget(Reset_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(Exit);

    auto* innen = new QVBoxLayout;
    innen->setContentsMargins(9, 6, 9, 9);
    innen->addWidget(grid_, 1);
    innen->addLayout(knoepfe);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->setSpacing(0);
    // kopfband creates ShowAllUsers_, which the tab order and the settings code below use.
    aussen->addWidget(kopfband());
    aussen->addLayout(innen, 1);

    // The window sees every key before its controls do (its context menu keeps its own keys).
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    PMnu_ = kontextmenue();
    OhneVorgabeknopf(this);
    setTabOrder(ShowAllUsers_, grid_);
    setTabOrder(grid_, Refresh);
    setTabOrder(Refresh, Print);
    setTabOrder(Print, Reset_);
    setTabOrder(Reset_, Exit);
    grid_->setFocus();
    // The viewports of the table and its header are filtered too, because mouse clicks arrive
    // there rather than at the views themselves.
    grid_->viewport()->installEventFilter(this);
    grid_->horizontalHeader()->viewport()->installEventFilter(this);

    // The check box is set before it is connected: loading neither stores it back nor fills twice.
    ShowAllUsers_->setChecked(Einstellungsspeicher().lese(Einstellung::ShowAllUsers) != 0);
    connect(ShowAllUsers_, &QCheckBox::toggled, this, [this](bool an) {
        // Each toggle stores the choice and refills the table.
        Einstellungsspeicher().schreibe(Einstellung::ShowAllUsers, an ? 1 : 0);
        Protokoll_einfuegen();
    });

    // The window starts as wide as all columns plus 40 pixels, and 460 high.
    int breite = 0;
    for (int c = 0; c < ProtokollSpalten; ++c)
        breite += grid_->columnWidth(c);
    resize(breite + 40, 460);
    Protokoll_einfuegen();
}

QWidget* FrmProtokoll::kopfband() {
    auto* frmInfo = new QFrame(this);
    frmInfo->setObjectName(QStringLiteral("frmInfo"));
    frmInfo->setAutoFillBackground(true);
    hintergrundSetzen(frmInfo, Qt::white);
    frmInfo->setFixedHeight(twipsZuPixelY(880 - 240));

    auto* imgIcon = new QLabel(frmInfo);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setPixmap(SymbolBild(QStringLiteral("protokoll"), 32));
    auto* lblInfo = new QLabel(QStringLiteral("Here you can see a list of former quizzes"), frmInfo);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    textfarbeSetzen(lblInfo, vbFarbe(InfoFarbe));
    ShowAllUsers_ = new QCheckBox(QStringLiteral("Show entries of all users"), frmInfo);
    ShowAllUsers_->setObjectName(QStringLiteral("ShowAllUsers"));
    hintergrundSetzen(ShowAllUsers_, Qt::white);

    auto* reihe = new QHBoxLayout(frmInfo);
    reihe->setContentsMargins(12, 4, 12, 4);
    reihe->addWidget(imgIcon);
    reihe->addWidget(lblInfo, 1);
    reihe->addWidget(ShowAllUsers_);
    return frmInfo;
}

QMenu* FrmProtokoll::kontextmenue() {
    auto* m = new QMenu(this);
    m->setObjectName(QStringLiteral("PMnu"));
    connect(eintrag(m, "PMnu_Tabelle_aktualisieren", QStringLiteral("Refresh table")), &QAction::triggered,
            this, &FrmProtokoll::Refresh_Click);
    connect(eintrag(m, "PMnu_Tabelle_kopieren", QStringLiteral("Copy table")), &QAction::triggered, this,
            &FrmProtokoll::kopieren);
    m->addSeparator()->setObjectName(QStringLiteral("PMnu_Line"));
    connect(eintrag(m, "PMnu_Protokoll_drucken", QStringLiteral("Print protocol...")), &QAction::triggered,
            this, &FrmProtokoll::Print_Protokoll_Click);
    m->addSeparator()->setObjectName(QStringLiteral("PMnu_Line2"));
    connect(eintrag(m, "PMnu_Protokoll_zurücksetzen", QStringLiteral("Reset protocol")), &QAction::triggered,
            this, &FrmProtokoll::Reset_Click);
    connect(m, &QMenu::aboutToShow, this, &FrmProtokoll::PMnu_Click);
    return m;
}

void FrmProtokoll::Protokoll_einfuegen() {
    // The busy cursor lasts until the method returns.
    BusyCursor sanduhr(&app_.ui());
    // Reset follows the loaded entry count, not the rows shown, which may be only the current
    // user's.
    Reset_->setEnabled(app_.ProtokollAnzahl > 0);
    tabelle_->fuellen(ShowAllUsers_->isChecked());
    const int gezeigt = tabelle_->rowCount();
    // The last row is made current, selected and scrolled into view; with no rows, the selection
    // is left alone.
    if (gezeigt > 0) {
        const QModelIndex letzte = tabelle_->index(gezeigt - 1, ProtokollSpalten - 1);
        grid_->setCurrentIndex(letzte);
        grid_->selectionModel()->select(letzte,
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        letzteZeileZeigen();
    }
    setWindowTitle(ProtokollTitel(gezeigt));
}

void FrmProtokoll::datumsformWaehlen() {
    const QFontMetrics schrift = grid_->fontMetrics();
    // The available space is the column width less the padding, so the chosen form fits the cell's
    // text area.
    const int platz = grid_->columnWidth(ProtokollDatumSpalte) - ZellPolster;
    tabelle_->setzeDatumsform(DatumsformFuer(
        [&schrift](const QString& text) { return qreal(schrift.horizontalAdvance(text)); }, platz));
}

void FrmProtokoll::letzteZeileZeigen() {
    const int gezeigt = tabelle_->rowCount();
    if (gezeigt == 0)
        return;
    const QModelIndex letzte = tabelle_->index(gezeigt - 1, 0);
    // The view scrolls only when the last row is not wholly visible, and then puts that row at the
    // top.
    if (!grid_->viewport()->rect().contains(grid_->visualRect(letzte)))
        grid_->scrollTo(letzte, QAbstractItemView::PositionAtTop);
}

void FrmProtokoll::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    letzteZeileZeigen(); // the table has its size only now
}

void FrmProtokoll::Refresh_Click() {
    // The protocol is loaded again before the table is refilled from it.
    ProtokollLaden(app_);
    Protokoll_einfuegen();
}

void FrmProtokoll::Print_Protokoll_Click() {
    // The printout uses the same user filter as the screen and today's date; druck lives until
    // Drucken returns, and the lambda holds it by reference.
    const ProtokollDruck druck(app_, ShowAllUsers_->isChecked(), datumAus(Jetzt()));
    Drucken(app_,
            Druckauftrag{QStringLiteral("Protocol"),
                         true,
                         [&druck](Druckblatt& d) { druck.drucken(d); },
                         {},
                         QStringLiteral("Protocol")},
            this);
}

void FrmProtokoll::Reset_Click() {
    UserInterface& ui = app_.ui();
    const QString titel = QStringLiteral("Reset protocol");
    // Nothing happens unless the answer is Yes.
    if (ui.loeschfrage(QStringLiteral("Should the protocol be reset?"),
                       UserInterface::Question | UserInterface::YesNo, QStringLiteral("Reset Protocol?"),
                       0) != UserInterface::Yes)
        return;
    // Only an existing file is tested for write protection; when there is no file, the save is
    // still tried.
    if (Existiert(app_.ProtokollPfad) && IstSchreibgeschuetzt(app_.ProtokollPfad)) {
        ui.meldung(QStringLiteral("Protocol is write-protected and because of that it can't be reset."),
                   UserInterface::Critical, titel);
        return;
    }
    // The table is emptied only together with the file: a failed save leaves both as they were.
    const qint32 vorher = app_.ProtokollAnzahl;
    app_.ProtokollAnzahl = 0;
    if (ProtokollSpeichern(app_) != 1) {
        app_.ProtokollAnzahl = vorher;
        ui.meldung(QStringLiteral("While reseting the protocol an error occured."), UserInterface::Critical,
                   titel);
        return;
    }
    // ProtokollNeuerEintrag is cleared only after the save has succeeded; then the table is
    // refilled empty.
    app_.ProtokollNeuerEintrag = 0;
    Protokoll_einfuegen();
}

void FrmProtokoll::kopieren() {
    // The copy keeps each date whole, time included, whatever its column shows.
    QApplication::clipboard()->setText(
        TabelleAlsText(*tabelle_, QStringLiteral("\t"), QStringLiteral("\r\n"), 0, 0, Qt::EditRole));
}

void FrmProtokoll::PMnu_Click() {
    // Menu entries are found by the object names that eintrag gave them.
    const auto aktion = [this](const char* name) {
        return PMnu_->findChild<QAction*>(QString::fromUtf8(name));
    };
    // Copy needs at least one row.
    aktion("PMnu_Tabelle_kopieren")->setEnabled(tabelle_->rowCount() >= 1);
    // Reset in the menu follows the button: it is enabled only when the button is visible and
    // enabled.
    aktion("PMnu_Protokoll_zurücksetzen")->setEnabled(Reset_->isVisible() && Reset_->isEnabled());
}

void FrmProtokoll::SelCell(const QPoint& pos) {
    grid_->setFocus();
    const int zeile = grid_->rowAt(pos.y());
    // A click outside every cell only gives the table focus.
    if (zeile < 0 || grid_->columnAt(pos.x()) < 0)
        return;
    QItemSelectionModel* auswahl = grid_->selectionModel();
    // A click on a row inside a multi-row selection keeps that selection.
    if (auswahl->selectedRows().size() > 1 && auswahl->isRowSelected(zeile, QModelIndex()))
        return;
    // Otherwise the clicked row alone becomes current and selected.
    grid_->setCurrentIndex(tabelle_->index(zeile, 0));
    auswahl->select(tabelle_->index(zeile, 0),
                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool FrmProtokoll::taste(QKeyEvent* e) {
    // Ctrl counts only on its own or with the keypad modifier, so Ctrl+Shift+C is not a copy.
    const bool strg = (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_C:
        if (!strg)
            return false;
        // Ctrl+C is consumed even with no rows, so it never reaches the focused widget.
        if (tabelle_->rowCount() >= 1)
            kopieren();
        return true;
    case Qt::Key_P:
        if (!strg)
            return false;
        Print_Protokoll_Click();
        return true;
    case Qt::Key_R:
        if (!strg)
            return false;
        // Ctrl+R resets only when the button could be pressed, but the key is consumed either way.
        if (Reset_->isEnabled() && Reset_->isVisible())
            Reset_Click();
        return true;
    case Qt::Key_F5:
        // F5 refreshes whatever modifiers are held.
        Refresh_Click();
        return true;
    case Qt::Key_Escape:
        return true; // no cancel key here
    default:
        return false;
    }
}

void FrmProtokoll::keyPressEvent(QKeyEvent* e) {
    // Keys that taste does not take go on to the dialog's normal handling.
    if (!taste(e))
        QDialog::keyPressEvent(e);
}

bool FrmProtokoll::eventFilter(QObject* o, QEvent* e) {
    // Every key press in a filtered child goes to taste: true stops it there, false lets the child
    // have it.
    if (e->type() == QEvent::KeyPress)
        return taste(static_cast<QKeyEvent*>(e));
    // Other events of the table itself go to MenueTaste, with SelCell to place the selection.
    if (o == grid_)
        return MenueTaste(e, grid_, PMnu_, [this](const QPoint& pos) { SelCell(pos); });
    if (o == grid_->viewport())
        return RechtsklickMenue(e, PMnu_, [this](const QPoint& pos) { SelCell(pos); });
    // On the header the menu opens without any row being selected.
    if (o == grid_->horizontalHeader()->viewport())
        return RechtsklickMenue(e, PMnu_, {});
    // All other events pass through unfiltered.
    return false;
}
