/*
 * Builds the settings dialog: five tab pages of radio buttons, check boxes, a combo box, the
 * user-path row and a colour preview, each built by its own aufbauen method on a frame taken from
 * the tab widget. Form_Load fills the quiz and editor controls from AppState fields and the rest
 * from an Einstellungsspeicher. cmdOK_Click writes them back the same two ways, commits the
 * colour, switches the user path and stores the open tab counted from 1. A chosen colour waits in
 * HintergrundfarbeAlt until OK commits it or reject drops it. An application-wide event filter
 * catches Ctrl+Tab.
 */
#include "shell/frmeinstellungen.h"

#include "base/dateitest.h"
#include "core/appstate.h"
#include "core/benutzerpfadwechsel.h"
#include "core/einstellungen.h"
#include "core/einstellungstabelle.h"
#include "core/pfade.h"
#include "shell/frmvokabeltrainer.h"
#include "widgets/desktop.h"
#include "widgets/dialogknoepfe.h"
#include "widgets/dialograhmen.h"
#include "widgets/feldfuellen.h"
#include "widgets/hilfe.h"
#include "widgets/klickbild.h"
#include "widgets/masse.h"
#include "widgets/tastenregel.h"
#include "widgets/zugangsname.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int hilfeThema = 26;

// The parent must already have a layout; gruppe and the constructor give one before any call.
QCheckBox* kasten(const QString& text, const char* name, QWidget* eltern) {
    auto* k = new QCheckBox(text, eltern);
    k->setObjectName(QLatin1String(name));
    eltern->layout()->addWidget(k);
    return k;
}

// Radio buttons with one parent are auto-exclusive in Qt, so each group box forms one choice;
// "index" records the button's place in it.
QRadioButton* option(const QString& text, const char* name, int index, QWidget* eltern) {
    auto* o = new QRadioButton(text, eltern);
    o->setObjectName(QLatin1String(name));
    o->setProperty("index", index);
    eltern->layout()->addWidget(o);
    return o;
}

// The page needs its layout first; the constructor gives every page a QVBoxLayout.
QGroupBox* gruppe(const QString& text, const char* name, QWidget* seite) {
    auto* g = new QGroupBox(text, seite);
    g->setObjectName(QLatin1String(name));
    new QVBoxLayout(g);
    seite->layout()->addWidget(g);
    return g;
}

// A check box's stored value: 0 or 1; anything else only an edited store holds, and reads as the default.
Qt::CheckState kastenWert(const Einstellungsspeicher& s, const ZahlEinstellung& e) {
    const qint32 wert = s.lese(e);
    // A stored 1 checks the box and a 0 unchecks it. A stored 7 with a default of 1 also checks
    // it.
    return (wert == 0 || wert == 1 ? wert : e.vorgabe) == 1 ? Qt::Checked : Qt::Unchecked;
}

// Always 0 or 1, the only values kastenWert takes as they stand.
int alsZahl(const QCheckBox* k) {
    return k->isChecked() ? 1 : 0;
}

} // namespace

// With anzahl 5: 3 gives 4, and 5 or anything above gives 1.
int NaechsteKarte(int karte, int anzahl) {
    return karte >= anzahl ? 1 : karte + 1;
}

FrmEinstellungen::FrmEinstellungen(AppState& app, FrmVokabelTrainer* hauptfenster)
    : QDialog(nullptr)
    , app_(app)
    , hauptfenster_(hauptfenster) {
    setObjectName(QStringLiteral("frmEinstellungen"));
    setWindowTitle(QStringLiteral("Settings"));
    HauptfensterDialogRahmen(this, hauptfenster_);

    tbsOptions_ = new QTabWidget(this);
    tbsOptions_->setObjectName(QStringLiteral("tbsOptions"));
    // Every tab in sight: the window grows for them rather than hiding some behind scroll arrows.
    tbsOptions_->setUsesScrollButtons(false);
    // Tab titles are never shortened with an ellipsis.
    tbsOptions_->setElideMode(Qt::ElideNone);
    // Entry i gives tab i its title and tooltip; the size AnzahlKarten ties it to both loops.
    const struct {
        const char* titel;
        const char* tipp;
    } karten[AnzahlKarten] = {{"Quiz", "Quiz settings"},
                              {"Word Editor", "Word Editor - Settings"},
                              {"Word Display", "Word Display - Settings"},
                              {"Word Search", "Word Search - Settings"},
                              {"Common", "General Settings"}};
    for (int i = 0; i < AnzahlKarten; ++i) {
        // The frame has no parent here; addTab reparents it to the tab widget.
        auto* s = new QFrame;
        s->setObjectName(QStringLiteral("Frame"));
        s->setProperty("index", i);
        new QVBoxLayout(s);
        tbsOptions_->addTab(s, QLatin1String(karten[i].titel));
        tbsOptions_->setTabToolTip(i, QLatin1String(karten[i].tipp));
    }
    // The page indices must match the order of the titles in karten.
    aufbauenAbfrage(seite(0));
    aufbauenEditor(seite(1));
    aufbauenDisplay(seite(2));
    aufbauenSuche(seite(3));
    aufbauenAllgemein(seite(4));
    FokusAufGewaehlterOption(this);
    // Stretch comes last on each page, after all groups, so the groups sit at the top.
    for (int i = 0; i < AnzahlKarten; ++i)
        static_cast<QVBoxLayout*>(seite(i)->layout())->addStretch(1);

    auto* ok = DialogKnopf(QStringLiteral("&OK"), QStringLiteral("cmdOK"), this);
    auto* abbrechen = DialogKnopf(QStringLiteral("C&ancel"), QStringLiteral("cmdCancel"), this);
    auto* hilfe = DialogKnopf(QStringLiteral("Hel&p"), QStringLiteral("cmdHelp"), this);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(tbsOptions_);
    haupt->addLayout(DialogKnopfreihe({ok, abbrechen, hilfe}));
    // The window takes the size of its content, which lets every tab fit (see above).
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &FrmEinstellungen::cmdOK_Click);
    connect(abbrechen, &QPushButton::clicked, this, &FrmEinstellungen::reject);
    connect(hilfe, &QPushButton::clicked, this, [this] { HilfeThemaZeigen(app_, hilfeThema); });

    // Ctrl+Tab turns the page wherever the focus is, so the dialog sees every key first.
    qApp->installEventFilter(this);
    // Runs last, once every control that Form_Load fills exists.
    Form_Load();
}

QFrame* FrmEinstellungen::seite(int index) {
    // The cast holds because every page is the QFrame added in the constructor; index must lie in
    // 0..AnzahlKarten-1.
    return static_cast<QFrame*>(tbsOptions_->widget(index));
}

void FrmEinstellungen::aufbauenAbfrage(QFrame* s) {
    QGroupBox* bedeutung = gruppe(QStringLiteral("Quizzed meaning:"), "fraSample1", s);
    const char* bedeutungen[] = {"Foreign language", "English", "Random"};
    // Button i stands for the AppState value i + 1 (see Form_Load and cmdOK_Click).
    for (int i = 0; i < 3; ++i)
        AbgefragteBedeutung_[std::size_t(i)] =
            option(QLatin1String(bedeutungen[i]), "AbgefragteBedeutung", i, bedeutung);

    QGroupBox* fein = gruppe(QStringLiteral("Extended Settings:"), "Feineinstellungen_FRAME", s);
    AHilfeAnzeigen_ = kasten(QStringLiteral("Show quiz help"), "AHilfeAnzeigen", fein);
    AbfrageEinstellungenZeigen_ = kasten(QStringLiteral("Show the window 'Quiz Settings' before each quiz"),
                                         "AbfrageEinstellungenZeigen", fein);
    AnmerkungenAnzeigenBeiAbfrage_ =
        kasten(QStringLiteral("Show annotations while quizzing"), "AnmerkungenAnzeigenBeiAbfrage", fein);
    Beep1_ = kasten(QStringLiteral("Beep on error"), "Beep1", fein);
    Resultanzeigen_ = kasten(QStringLiteral("Show result-window after quiz"), "Resultanzeigen", fein);

    QGroupBox* art = gruppe(QStringLiteral("Type of Quiz:"), "Frame2", s);
    Abfrageart_[0] = option(QStringLiteral("Ordinary quiz (text input)"), "Abfrageart", 0, art);
    // Index 1 is the one that sets MChoiceAbfrage.
    Abfrageart_[1] = option(QStringLiteral("Multiple choice quiz"), "Abfrageart", 1, art);
}

void FrmEinstellungen::aufbauenEditor(QFrame* s) {
    QGroupBox* folge = gruppe(QStringLiteral("Order of Inputs:"), "Frame1", s);
    // Index 0 stands for FremdDeutschEingabereihenfolge being true.
    Eingabereihenfolge_[0] =
        option(QStringLiteral("Foreign language, English"), "Eingabereihenfolge", 0, folge);
    Eingabereihenfolge_[1] =
        option(QStringLiteral("English, foreign language"), "Eingabereihenfolge", 1, folge);
}

void FrmEinstellungen::aufbauenDisplay(QFrame* s) {
    QGroupBox* display = gruppe(QStringLiteral("Settings of the Word-Display:"), "VokDisplayRahmen", s);
    auto* zeile = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Display order:"), display);
    Anzeigereihenfolge_ = new QComboBox(display);
    Anzeigereihenfolge_->setObjectName(QStringLiteral("Anzeigereihenfolge"));
    // The item index is the stored Anzeigereihenfolge value, 0 or 1.
    Anzeigereihenfolge_->addItems(
        {QStringLiteral("Foreign language, English"), QStringLiteral("English, foreign language")});
    NachBeschriftungBenennen(Anzeigereihenfolge_, label);
    zeile->addWidget(label);
    zeile->addWidget(Anzeigereihenfolge_, 1);
    // The cast holds because gruppe gave the group a QVBoxLayout.
    static_cast<QVBoxLayout*>(display->layout())->addLayout(zeile);
    AnmerkungenAnzeigen_ = kasten(QStringLiteral("Show annotations"), "AnmerkungenAnzeigen", display);
}

void FrmEinstellungen::aufbauenSuche(QFrame* s) {
    QGroupBox* suche = gruppe(QStringLiteral("Search options:"), "Einstellungs_Rahmen", s);
    // Index 0 is stored as a true Suchort, index 1 as false.
    Wo_Suchen_[0] = option(QStringLiteral("Search in all units"), "Wo_Suchen", 0, suche);
    Wo_Suchen_[1] = option(QStringLiteral("Search in the selected unit"), "Wo_Suchen", 1, suche);
    // The options form one group; the check boxes below them stand apart.
    auto* kaesten = new QWidget(suche);
    new QVBoxLayout(kaesten);
    // The top margin sets the check boxes apart from the options above them.
    kaesten->layout()->setContentsMargins(0, 6, 0, 0);
    suche->layout()->addWidget(kaesten);
    VokabelanfangIstSuchtext_ =
        kasten(QStringLiteral("Beginning of the word is search text"), "VokabelanfangIstSuchtext", kaesten);
    Suchen_in_FB_ = kasten(QStringLiteral("Search in foreign language's meanings"), "Suchen_in_FB", kaesten);
    Suchen_in_DB_ = kasten(QStringLiteral("Search in English meanings"), "Suchen_in_DB", kaesten);
    Suchen_in_Anmerkung_ = kasten(QStringLiteral("Search in annotations"), "Suchen_in_Anmerkung", kaesten);
}

void FrmEinstellungen::aufbauenAllgemein(QFrame* s) {
    QGroupBox* pfad = gruppe(QStringLiteral("User Path:"), "Benutzerpfad_FR", s);
    auto* info = new QLabel(
        QStringLiteral("Directory in which the languages, units and the protocol are saved."), pfad);
    info->setObjectName(QStringLiteral("lblBenutzerpfadInfo"));
    info->setWordWrap(true);
    txtUserPath_ = new QLineEdit(pfad);
    txtUserPath_->setObjectName(QStringLiteral("txtUserPath"));
    txtUserPath_->setMinimumWidth(320);
    auto* waehlen = new QToolButton(pfad);
    waehlen->setObjectName(QStringLiteral("OrdnerWaehlen"));
    waehlen->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    waehlen->setToolTip(QStringLiteral("Choose user path"));
    auto* zuruecksetzen = DialogKnopf(QStringLiteral("Reset"), QStringLiteral("cmdResetUserPath"), pfad);
    zuruecksetzen->setToolTip(QStringLiteral("Reset the user path to the per-user data folder"));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(txtUserPath_, 1);
    zeile->addWidget(waehlen);
    zeile->addWidget(zuruecksetzen);
    static_cast<QVBoxLayout*>(pfad->layout())->addWidget(info);
    static_cast<QVBoxLayout*>(pfad->layout())->addLayout(zeile);

    QGroupBox* weitere = gruppe(QStringLiteral("Extended Settings:"), "SEinstellungen_FR", s);
    ShowTips_ = kasten(QStringLiteral("Show hints on each start"), "ShowTips", weitere);
    Benutzernamenabfrage_immer_ =
        kasten(QStringLiteral("Show Login on each start"), "Benutzernamenabfrage_immer", weitere);
    auto* farbLabel = new QLabel(QStringLiteral("Backgroundcolor:"), weitere);
    farbLabel->setObjectName(QStringLiteral("Label4"));
    Anzeige_Hintergrundfarbe_ = new KlickBild(weitere);
    Anzeige_Hintergrundfarbe_->setObjectName(QStringLiteral("Anzeige_Hintergrundfarbe"));
    Anzeige_Hintergrundfarbe_->setFrameShape(QFrame::Box);
    Anzeige_Hintergrundfarbe_->setFixedSize(60, 22);
    Anzeige_Hintergrundfarbe_->setCursor(Qt::PointingHandCursor);
    auto* aendern = DialogKnopf(QStringLiteral("Change"), QStringLiteral("Farbe_Ver\u00E4ndern"), weitere);
    auto* farbZeile = new QHBoxLayout;
    farbZeile->addWidget(farbLabel);
    farbZeile->addWidget(Anzeige_Hintergrundfarbe_);
    farbZeile->addWidget(aendern);
    farbZeile->addStretch(1);
    static_cast<QVBoxLayout*>(weitere->layout())->addLayout(farbZeile);

    connect(waehlen, &QToolButton::clicked, this, &FrmEinstellungen::OrdnerWaehlen_Click);
    connect(zuruecksetzen, &QPushButton::clicked, this, &FrmEinstellungen::cmdResetUserPath_Click);
    connect(aendern, &QPushButton::clicked, this, &FrmEinstellungen::Farbe_Veraendern_Click);
    // Clicking the preview does the same as the Change button.
    connect(Anzeige_Hintergrundfarbe_, &KlickBild::geklickt, this, &FrmEinstellungen::Farbe_Veraendern_Click);
}

// Colours only the preview; the application's colour changes in farbe_uebernehmen.
void FrmEinstellungen::vorschauFaerben(qint32 farbe) {
    hintergrundSetzen(Anzeige_Hintergrundfarbe_, vbFarbe(farbe));
}

void FrmEinstellungen::Form_Load() {
    vorschauFaerben(app_.Hintergrundfarbe);
    EinstellungenSpeichern(app_); // the globals are in the store before any key is read

    const qint32 bedeutung = app_.AbgefragteBedeutung;
    // A stored 2 checks button 1, "English"; an out-of-range value such as 0 or 4 checks button 0.
    AbgefragteBedeutung_[std::size_t(bedeutung >= 1 && bedeutung <= 3 ? bedeutung - 1 : 0)]->setChecked(true);
    Beep1_->setChecked(app_.Beep);
    Resultanzeigen_->setChecked(app_.Ergebnisfenster);
    AnmerkungenAnzeigenBeiAbfrage_->setChecked(app_.BeiAbfrageAnmerkungenAnzeigen);
    AHilfeAnzeigen_->setChecked(app_.AbfrageHilfeAnzeigen);
    Eingabereihenfolge_[app_.FremdDeutschEingabereihenfolge ? 0 : 1]->setChecked(true);
    // Only a value of exactly 1 checks the box; any other number leaves it unchecked.
    AbfrageEinstellungenZeigen_->setChecked(app_.AbfrageEinstellungenAnzeigen == 1);
    Abfrageart_[app_.MChoiceAbfrage ? 1 : 0]->setChecked(true);
    // The pending colour starts as the current one, so OK without a change commits the same
    // colour.
    app_.HintergrundfarbeAlt = app_.Hintergrundfarbe;

    namespace E = Einstellung;
    const Einstellungsspeicher s;
    AnmerkungenAnzeigen_->setCheckState(kastenWert(s, E::AnmerkungenAnzeigen));
    Benutzernamenabfrage_immer_->setCheckState(kastenWert(s, E::LoginAnzeigen));
    const qint32 reihenfolge = s.lese(E::Anzeigereihenfolge);
    // Like kastenWert, only 0 or 1 is taken as stored; any other value gives the key's default.
    Anzeigereihenfolge_->setCurrentIndex(
        reihenfolge == 0 || reihenfolge == 1 ? reihenfolge : E::Anzeigereihenfolge.vorgabe);
    // Any nonzero value counts as true and checks the "all units" option.
    const bool ueberall = s.lese(E::Suchort);
    ShowTips_->setCheckState(kastenWert(s, E::TipAnzeigen));
    Wo_Suchen_[ueberall ? 0 : 1]->setChecked(true);
    VokabelanfangIstSuchtext_->setCheckState(kastenWert(s, E::VokabelanfangIstSuchtext));
    Suchen_in_DB_->setCheckState(kastenWert(s, E::SuchenInDB));
    Suchen_in_FB_->setCheckState(kastenWert(s, E::SuchenInFB));
    Suchen_in_Anmerkung_->setCheckState(kastenWert(s, E::SuchenInAnmerkungen));

    // The field shows the path with a trailing '/', as the folder button and Reset also give it.
    FeldFuellen(txtUserPath_, app_.BenutzerPfad + u'/');
    // A tab beyond the five only an edited store can hold: the first.
    const qint32 karte = s.lese(E::RegisterKarte);
    // A stored 3 opens tab index 2, "Word Display"; 0 or 9 opens the first.
    tbsOptions_->setCurrentIndex(karte >= 1 && karte <= AnzahlKarten ? karte - 1 : 0);
}

bool FrmEinstellungen::eventFilter(QObject* o, QEvent* e) {
    // Installed on the application, the filter sees every key press. Only presses in this dialog's
    // window are handled; the rest go on unchanged.
    if (e->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->window() == this && Form_KeyDown(static_cast<QKeyEvent*>(e)))
            return true;
    }
    return QDialog::eventFilter(o, e);
}

bool FrmEinstellungen::Form_KeyDown(const QKeyEvent* e) {
    // The keypad flag is dropped so that only Ctrl, Shift, Alt and Meta decide.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    // Qt reports Shift+Tab as Backtab.
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    if (!tab || !(mods & Qt::ControlModifier))
        return false;
    if (e->key() == Qt::Key_Tab && mods == Qt::ControlModifier)
        tbsOptions_->setCurrentIndex(NaechsteKarte(tbsOptions_->currentIndex() + 1, AnzahlKarten) - 1);
    // Tab with Ctrl and any other key turns no page: the tab strip would otherwise turn it on its own,
    // backwards with Shift.
    return true;
}

void FrmEinstellungen::OrdnerWaehlen_Click() {
    QString ordner = OrdnerAuswahlDialog(QStringLiteral("Choose a path."));
    // An empty result from the dialog makes this return without touching the field, as does a
    // folder that does not exist.
    if (ordner.isEmpty() || !Existiert(ordner + u'/'))
        return;
    if (!ordner.endsWith(u'/'))
        ordner += u'/';
    FeldFuellen(txtUserPath_, ordner);
}

void FrmEinstellungen::cmdResetUserPath_Click() {
    // Only the field changes; the path is switched on OK.
    FeldFuellen(txtUserPath_, StandardBenutzerPfad() + u'/');
}

void FrmEinstellungen::Farbe_Veraendern_Click() {
    // When HintergrundfarbeSetzen reports true, the preview shows the pending colour in
    // HintergrundfarbeAlt.
    if (HintergrundfarbeSetzen(app_, this, false))
        vorschauFaerben(app_.HintergrundfarbeAlt);
}

void FrmEinstellungen::farbe_uebernehmen() {
    app_.Hintergrundfarbe = app_.HintergrundfarbeAlt;
    Einstellungsspeicher().schreibe(Einstellung::Hintergrundfarbe, app_.Hintergrundfarbe);
    // With no main window given, the colour is still stored.
    if (hauptfenster_)
        hauptfenster_->HintergrundAnwenden();
}

void FrmEinstellungen::cmdOK_Click() {
    // The mapping is the reverse of Form_Load's: Random gives 3, English gives 2, and anything
    // else gives 1.
    app_.AbgefragteBedeutung = AbgefragteBedeutung_[2]->isChecked()   ? 3
                               : AbgefragteBedeutung_[1]->isChecked() ? 2
                                                                      : 1;
    app_.Beep = Beep1_->isChecked();
    app_.Ergebnisfenster = Resultanzeigen_->isChecked();
    app_.BeiAbfrageAnmerkungenAnzeigen = AnmerkungenAnzeigenBeiAbfrage_->isChecked();
    app_.AbfrageHilfeAnzeigen = AHilfeAnzeigen_->isChecked();
    // Multiple choice is on whenever the ordinary quiz is not checked.
    app_.MChoiceAbfrage = !Abfrageart_[0]->isChecked();
    app_.FremdDeutschEingabereihenfolge = Eingabereihenfolge_[0]->isChecked();
    app_.AbfrageEinstellungenAnzeigen = alsZahl(AbfrageEinstellungenZeigen_);
    farbe_uebernehmen();
    // The AppState fields above are all set before this call puts them into the store.
    EinstellungenSpeichern(app_);

    namespace E = Einstellung;
    Einstellungsspeicher s;
    s.schreibe(E::LoginAnzeigen, alsZahl(Benutzernamenabfrage_immer_));
    s.schreibe(E::Anzeigereihenfolge, Anzeigereihenfolge_->currentIndex());
    s.schreibe(E::Hintergrundfarbe, app_.Hintergrundfarbe);
    s.schreibe(E::AnmerkungenAnzeigen, alsZahl(AnmerkungenAnzeigen_));
    s.schreibe(E::VokabelanfangIstSuchtext, alsZahl(VokabelanfangIstSuchtext_));
    s.schreibe(E::SuchenInFB, alsZahl(Suchen_in_FB_));
    s.schreibe(E::SuchenInDB, alsZahl(Suchen_in_DB_));
    s.schreibe(E::SuchenInAnmerkungen, alsZahl(Suchen_in_Anmerkung_));
    s.schreibe(E::Suchort, Wo_Suchen_[0]->isChecked());
    s.schreibe(E::TipAnzeigen, alsZahl(ShowTips_));

    // The path in the field is handed over after all settings are stored.
    BenutzerPfadWechseln(app_, txtUserPath_->text());
    // The tab is stored counted from 1, the form Form_Load reads back.
    s.schreibe(E::RegisterKarte, tbsOptions_->currentIndex() + 1);
    accept();
}

void FrmEinstellungen::reject() {
    // Dropping it here means the next opening starts from the committed colour.
    app_.HintergrundfarbeAlt = app_.Hintergrundfarbe; // the pending colour is dropped
    QDialog::reject();
}

void FrmEinstellungen::done(int r) {
    // Runs on OK and Cancel alike; after Cancel the AppState fields are still unchanged, since
    // only cmdOK_Click sets them.
    EinstellungenSpeichern(app_);
    QDialog::done(r);
}
