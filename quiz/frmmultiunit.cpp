/*
 * Runs the dialog in which units move between an available list and a chosen list, by buttons,
 * double-click or drag and drop. AddUnits and RemoveUnits pass the lists' entries and marked rows
 * to LektionenHinzufuegen and LektionenEntfernen. Each move ends in nachVerschieben, which updates
 * the count, Continue and the four move buttons. Continue checks the count, loads the chosen units
 * through MultiLektionenLaden and needs at least 10 words before it clears Abgebrochen_ and
 * accepts. Closing goes through done, which looks only at Abgebrochen_: while it is true, as it is
 * from construction on, done resets MultiUnitAbfrage and reloads the single unit with
 * LektionLaden.
 */
#include "quiz/frmmultiunit.h"

#include "core/appstate.h"
#include "core/lektionsdatei.h"
#include "core/multilektionen.h"
#include "quiz/lektionenliste.h"
#include "quiz/multiunitauswahl.h"
#include "widgets/hilfe.h"
#include "widgets/kopfband.h"
#include "widgets/masse.h"
#include "widgets/symbole.h"
#include "widgets/tastenregel.h"
#include "widgets/zugangsname.h"

#include <QDragEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// This is the title of every message box the dialog shows through meldung.
const QString titel = QStringLiteral("Multi Unit Quiz");

// The tooltip may stay empty, as it does for Continue, Cancel and Help.
QPushButton* knopf(QWidget* parent, const QString& name, const QString& text, const QString& tipp = {}) {
    auto* k = new QPushButton(text, parent);
    k->setObjectName(name);
    k->setToolTip(tipp);
    return k;
}

QLabel* beschriftung(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

FrmMultiUnit::FrmMultiUnit(AppState& app, const QStringList& lektionen, QWidget* parent)
    : QDialog(parent)
    , st_(app) {
    setObjectName(QStringLiteral("frmMultiUnit"));
    setWindowTitle(QStringLiteral("Multi Unit Selection - ") + st_.ui().gewaehlteSprache());
    // aufbauen runs first because Lade_lektionen fills, and RefreshButtons reads, the lists it
    // creates; Abgebrochen_ is true, so any close before a successful Continue restores the single
    // unit.
    aufbauen();
    Abgebrochen_ = true;
    Lade_lektionen(lektionen);
}

void FrmMultiUnit::aufbauen() {
    auto* band = new KopfBand(QStringLiteral("Move the units you want to quiz into the right list"), this);

    VorhandeneLektionen_ = new LektionenListe(this);
    VorhandeneLektionen_->setObjectName(QStringLiteral("VorhandeneLektionen"));
    AusgewaehlteLektionen_ = new LektionenListe(this);
    AusgewaehlteLektionen_->setObjectName(QStringLiteral("Ausgew\u00E4hlteLektionen"));
    for (LektionenListe* l : {VorhandeneLektionen_, AusgewaehlteLektionen_})
        l->setMinimumSize(200, 260);
    auto* Label1 = beschriftung(this, QStringLiteral("Label1"), QStringLiteral("Available Units:"));
    NachBeschriftungBenennen(VorhandeneLektionen_, Label1);
    auto* Label2 = beschriftung(this, QStringLiteral("Label2"), QStringLiteral("Selected Units:"));
    NachBeschriftungBenennen(AusgewaehlteLektionen_, Label2);

    Hinzufuegen_ =
        knopf(this, QStringLiteral("Hinzuf\u00FCgen"), QStringLiteral(">>"), QStringLiteral("Add"));
    cmdAlleHin_ =
        knopf(this, QStringLiteral("cmdAlleHin"), QStringLiteral("All >>"), QStringLiteral("Add all"));
    Entfernen_ = knopf(this, QStringLiteral("Entfernen"), QStringLiteral("<<"), QStringLiteral("Remove"));
    cmdAlleEnt_ =
        knopf(this, QStringLiteral("cmdAlleEnt"), QStringLiteral("<< All"), QStringLiteral("Remove all"));
    // The buttons show arrows; they are called by what they do.
    for (QPushButton* k : {Hinzufuegen_, cmdAlleHin_, Entfernen_, cmdAlleEnt_})
        NachTippBenennen(k);
    auto* Bild = beschriftung(this, QStringLiteral("Bild"), QString());
    Bild->setPixmap(SymbolBild(QStringLiteral("multiunit"), 40));
    Bild->setAlignment(Qt::AlignCenter);

    Weiter_ = knopf(this, QStringLiteral("Weiter"), QStringLiteral("&Continue"));
    Weiter_->setDefault(true);
    // Continue starts disabled; nachVerschieben enables it once the chosen list has an entry.
    Weiter_->setEnabled(false);
    auto* Abbrechen = knopf(this, QStringLiteral("Abbrechen"), QStringLiteral("C&ancel"));
    auto* cmdHelp = knopf(this, QStringLiteral("cmdHelp"), QStringLiteral("Hel&p"));

    auto* Label3 = beschriftung(this, QStringLiteral("Label3"), QStringLiteral("Units selected:"));
    // This label shows the chosen count; it starts at 0 and is updated by nachVerschieben.
    gew_Lektionen_ = beschriftung(this, QStringLiteral("gew_Lektionen"), QStringLiteral("0"));
    gew_Lektionen_->setToolTip(QStringLiteral("Number of the selecte units"));
    textfarbeSetzen(gew_Lektionen_, vbFarbe(0xB16138));
    QFont fett = gew_Lektionen_->font();
    fett.setBold(true);
    gew_Lektionen_->setFont(fett);

    // With true, AddUnits and RemoveUnits move every entry; with false, they move only the marked
    // ones.
    connect(Hinzufuegen_, &QPushButton::clicked, this, [this] { AddUnits(false); });
    connect(cmdAlleHin_, &QPushButton::clicked, this, [this] { AddUnits(true); });
    connect(Entfernen_, &QPushButton::clicked, this, [this] { RemoveUnits(false); });
    connect(cmdAlleEnt_, &QPushButton::clicked, this, [this] { RemoveUnits(true); });
    connect(VorhandeneLektionen_, &QListWidget::itemDoubleClicked, this, [this] { AddUnits(false); });
    connect(AusgewaehlteLektionen_, &QListWidget::itemDoubleClicked, this, [this] { RemoveUnits(false); });
    // Buttons follow the selection however it changes: click, keyboard or Ctrl+A.
    for (LektionenListe* l : {VorhandeneLektionen_, AusgewaehlteLektionen_})
        connect(l, &QListWidget::itemSelectionChanged, this, &FrmMultiUnit::RefreshButtons);
    // A drag records the list it started in. A drop on the chosen list adds only when that was the
    // available list, and a drop on the available list removes only when it was the chosen one, so
    // a list's own entries dropped back on it do nothing.
    connect(VorhandeneLektionen_, &LektionenListe::ziehenBeginnt, this, [this] { ziehenBeginnt(true); });
    connect(AusgewaehlteLektionen_, &LektionenListe::ziehenBeginnt, this, [this] { ziehenBeginnt(false); });
    connect(AusgewaehlteLektionen_, &LektionenListe::abgelegt, this, &FrmMultiUnit::abgelegtAufGewaehlte);
    connect(VorhandeneLektionen_, &LektionenListe::abgelegt, this, &FrmMultiUnit::abgelegtZumEntfernen);
    connect(Weiter_, &QPushButton::clicked, this, &FrmMultiUnit::Weiter_Click);
    connect(Abbrechen, &QPushButton::clicked, this, &FrmMultiUnit::Abbrechen_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { HilfeThemaZeigen(st_, 5); });
    setAcceptDrops(true); // the window and the picture take units back out of the chosen list

    auto* mitte = new QVBoxLayout;
    // Stretches above and below keep the move buttons and the picture centred between the lists.
    mitte->addStretch(1);
    for (QPushButton* k : {Hinzufuegen_, cmdAlleHin_, Entfernen_, cmdAlleEnt_}) {
        k->setMinimumWidth(80);
        mitte->addWidget(k);
    }
    mitte->addSpacing(12);
    mitte->addWidget(Bild);
    mitte->addStretch(1);

    auto* listen = new QGridLayout;
    listen->addWidget(Label1, 0, 0);
    listen->addWidget(Label2, 0, 2);
    listen->addWidget(VorhandeneLektionen_, 1, 0);
    listen->addLayout(mitte, 1, 1);
    listen->addWidget(AusgewaehlteLektionen_, 1, 2);
    // Only the two list columns grow; the button column keeps its width.
    listen->setColumnStretch(0, 1);
    listen->setColumnStretch(2, 1);

    auto* unten = new QHBoxLayout;
    unten->addWidget(Label3);
    unten->addWidget(gew_Lektionen_);
    unten->addStretch(1);
    for (QPushButton* k : {Weiter_, Abbrechen, cmdHelp}) {
        k->setMinimumWidth(90);
        unten->addWidget(k);
    }

    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(12, 12, 12, 12);
    inhalt->setSpacing(10);
    inhalt->addLayout(listen, 1);
    inhalt->addLayout(unten);
    auto* gesamt = new QVBoxLayout(this);
    // The outer layout has no margins, so the header band spans the full width; the inner layout
    // gives everything else its 12-pixel border.
    gesamt->setContentsMargins(0, 0, 0, 0);
    gesamt->setSpacing(0);
    gesamt->addWidget(band);
    gesamt->addLayout(inhalt, 1);
    // Left to right: the units, the buttons that move them, the chosen units, then the dialog's buttons.
    TabReihenfolge({VorhandeneLektionen_, Hinzufuegen_, cmdAlleHin_, Entfernen_, cmdAlleEnt_,
                    AusgewaehlteLektionen_, Weiter_, Abbrechen, cmdHelp});
}

QStringList FrmMultiUnit::gewaehlteLektionen() const {
    return AusgewaehlteLektionen_->eintraege();
}

void FrmMultiUnit::Lade_lektionen(const QStringList& lektionen) {
    VorhandeneLektionen_->clear();
    // Only the available list is replaced; the chosen list stays as it is.
    VorhandeneLektionen_->addItems(lektionen);
    RefreshButtons();
}

void FrmMultiUnit::gewaehlteSetzen(const QStringList& namen) {
    AusgewaehlteLektionen_->clear();
    AusgewaehlteLektionen_->addItems(namen);
}

void FrmMultiUnit::alleAbwaehlen() {
    VorhandeneLektionen_->clearSelection();
    AusgewaehlteLektionen_->clearSelection();
}

void FrmMultiUnit::nachVerschieben() {
    // Continue needs one chosen unit here; further checks wait for WeiterHindernis when it is
    // pressed.
    Weiter_->setEnabled(AusgewaehlteLektionen_->count() >= 1);
    // Both selections are cleared after each move, so RefreshButtons then sees nothing selected in
    // either list.
    alleAbwaehlen();
    gew_Lektionen_->setText(QString::number(AusgewaehlteLektionen_->count()));
    RefreshButtons();
}

void FrmMultiUnit::AddUnits(bool alle) {
    // The marked rows are read before anything changes.
    const QList<int> markiert = VorhandeneLektionen_->markierteZeilen();
    bool abgewiesen = false;
    // Nothing moves when the available list is empty, or when only marked entries should move and
    // none are marked; nachVerschieben still runs.
    if (VorhandeneLektionen_->count() > 0 && (alle || !markiert.isEmpty())) {
        const Hinzufuegen e =
            LektionenHinzufuegen(VorhandeneLektionen_->eintraege(), markiert, gewaehlteLektionen(), alle);
        // LektionenHinzufuegen returns the whole new chosen list, and only its part past the
        // current count is appended: with 3 chosen and gewaehlt holding 5, the entries at indexes
        // 3 and 4 are added.
        AusgewaehlteLektionen_->addItems(e.gewaehlt.mid(AusgewaehlteLektionen_->count()));
        abgewiesen = e.abgewiesen;
    }
    nachVerschieben();
    // The warning comes after nachVerschieben, so the lists already show what was taken over.
    if (abgewiesen) {
        meldung(QStringLiteral("For the quiz not all the units could have been taken over. Maximally you can "
                               "quiz ") +
                    QString::number(MaxGewaehlteLektionen) + QStringLiteral(" units at once."),
                UserInterface::Exclamation);
    }
}

void FrmMultiUnit::RemoveUnits(bool alle) {
    const QList<int> markiert = AusgewaehlteLektionen_->markierteZeilen();
    if (AusgewaehlteLektionen_->count() > 0 && (alle || !markiert.isEmpty())) {
        // The chosen list is replaced by LektionenEntfernen's result; a removal never changes the
        // available list.
        gewaehlteSetzen(LektionenEntfernen(gewaehlteLektionen(), markiert, alle));
        // Each list that is not empty gets row 0 as its current row without a selection
        // (NoUpdate), so keyboard movement starts from the top.
        for (LektionenListe* l : {VorhandeneLektionen_, AusgewaehlteLektionen_}) {
            if (l->count() > 0)
                l->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        }
    }
    nachVerschieben();
}

void FrmMultiUnit::RefreshButtons() {
    const Verschiebeknoepfe k = VerschiebeknoepfeBestimmen(
        VorhandeneLektionen_->count(), !VorhandeneLektionen_->selectedItems().isEmpty(),
        AusgewaehlteLektionen_->count(), !AusgewaehlteLektionen_->selectedItems().isEmpty());
    cmdAlleHin_->setEnabled(k.alleHin);
    Hinzufuegen_->setEnabled(k.hin);
    cmdAlleEnt_->setEnabled(k.alleEnt);
    Entfernen_->setEnabled(k.ent);
}

void FrmMultiUnit::Weiter_Click() {
    alleAbwaehlen();
    // A message from WeiterHindernis keeps the dialog open; only an empty answer goes on.
    const QString hindernis = WeiterHindernis(AusgewaehlteLektionen_->count());
    if (!hindernis.isEmpty()) {
        meldung(hindernis, UserInterface::Critical);
        return;
    }
    // The flag is set before loading; if the load fails or brings too few words, done resets it
    // when the dialog closes.
    st_.MultiUnitAbfrage = true;
    if (MultiLektionenLaden(st_, gewaehlteLektionen(), st_.SprachePfad) != 1) {
        // The store has told why and loaded the single unit again; the choice stays for another try.
        Abgebrochen_ = true;
        return;
    }
    // With fewer than 10 words the dialog stays open with the choice, and Abgebrochen_ stays true,
    // so a later close restores the single unit.
    if (st_.VokabelAnzahl < 10) {
        Abgebrochen_ = true;
        meldung(QStringLiteral("There must be at least 10 words selected for a quiz!"),
                UserInterface::Critical);
        return;
    }
    // This is the only place that clears Abgebrochen_, so only a load that succeeds with enough
    // words closes the dialog accepted.
    Abgebrochen_ = false;
    accept();
}

void FrmMultiUnit::Abbrechen_Click() {
    Abgebrochen_ = true;
    reject();
}

// The code passed in is ignored: Abgebrochen_ alone decides, so Escape, the close box or Cancel
// all end the same way.
void FrmMultiUnit::done(int) {
    hide();
    if (!Abgebrochen_) {
        st_.MultiUnitAbfrage = true;
        QDialog::done(QDialog::Accepted);
        return;
    }
    // The single unit comes back from its file whether or not a load replaced the table.
    st_.MultiUnitAbfrage = false;
    LektionLaden(st_);
    QDialog::done(QDialog::Rejected);
}

void FrmMultiUnit::ziehenBeginnt(bool vonVorhanden) {
    // The flag holds until the next drag starts in either list.
    DragVonVorhanden_ = vonVorhanden;
}

void FrmMultiUnit::abgelegtAufGewaehlte() {
    if (DragVonVorhanden_)
        AddUnits(false);
}

void FrmMultiUnit::abgelegtZumEntfernen() {
    if (!DragVonVorhanden_)
        RemoveUnits(false);
}

void FrmMultiUnit::mousePressEvent(QMouseEvent* e) {
    // A click on the dialog's background clears both selections, and itemSelectionChanged then
    // updates the buttons.
    alleAbwaehlen();
    QDialog::mousePressEvent(e);
}

void FrmMultiUnit::dragEnterEvent(QDragEnterEvent* e) {
    // LektionenListe::annehmen decides whether the drag is taken, both when it enters and while it
    // moves.
    LektionenListe::annehmen(e);
}

void FrmMultiUnit::dragMoveEvent(QDragMoveEvent* e) {
    LektionenListe::annehmen(e);
}

void FrmMultiUnit::dropEvent(QDropEvent* e) {
    // A drop on the window or the picture removes units, but only if annehmen takes it and the
    // drag began in the chosen list.
    if (LektionenListe::annehmen(e))
        abgelegtZumEntfernen();
}

void FrmMultiUnit::meldung(const QString& text, int stil) {
    st_.ui().meldung(text, stil, titel);
}
