/*
 * Main window: a white header band naming the language and unit, a status block, four large
 * command buttons, an info bubble and a status bar. The toolbar carries two lists: the language
 * folders ("*.spr") under the user folder, and the unit files ("*.lek") inside the chosen
 * language. Choosing works as a cascade. Aktualisiere_Sprachen fills the language list and calls
 * Sprachen_Click, which sets the language path and calls Aktualisiere_Lektionen. That in turn
 * calls Lektionen_Click, which sets the unit path and loads the unit. Sprache_gewaehlt and
 * Lektion_gewaehlt switch the commands on or off and clear the paths on failure. A 1-second timer
 * drives the status line and the bubble's countdown. The window also receives the core's messages,
 * passing them on to meldungsziel_ when one is set.
 */
#include "shell/frmvokabeltrainer.h"

#include "base/dateitest.h"
#include "basegui/programmsymbol.h"
#include "core/appstate.h"
#include "core/lektionsdatei.h"
#include "core/lernstatus.h"
#include "core/menuefreigabe.h"
#include "core/protokolldatei.h"
#include "shell/appinfoblase.h"
#include "shell/grosserknopf.h"
#include "shell/hauptbefehle.h"
#include "shell/hauptmenue.h"
#include "shell/hauptstatusleiste.h"
#include "shell/lektionsstatusfeld.h"
#include "shell/tastaturanzeige.h"
#include "widgets/desktop.h"
#include "widgets/fensterposition.h"
#include "widgets/infofenster.h"
#include "widgets/klickbild.h"
#include "widgets/masse.h"
#include "widgets/programmende.h"
#include "widgets/symbole.h"
#include "widgets/zugangsname.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

namespace {

// Short forms for turning twips into pixels, used for every position in this window.
int tx(double twips) {
    return twipsZuPixelX(twips);
}

int ty(double twips) {
    return twipsZuPixelY(twips);
}

// Entries of a data folder: names less their 4-character ending, sorted as the lists keep them.
QStringList eintraege(const QString& ordner, const QString& endung, QDir::Filters art) {
    QDir d(ordner);
    // An empty path returns nothing, because a QDir with an empty path would otherwise list the
    // current directory.
    if (ordner.isEmpty() || !d.exists())
        return {};
    d.setNameFilters({QStringLiteral("*") + endung});
    // Case-sensitive, so that every listed name gives back a path that exists.
    d.setFilter(art | QDir::NoDotAndDotDot | QDir::CaseSensitive);
    QStringList namen;
    for (const QString& n : d.entryList())
        namen.append(n.left(n.size() - 4));
    // Sorts ignoring case, then breaks ties by case, so "ABC" and "abc" always keep the same order
    // ("ABC" first).
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return namen;
}

// The first entry equal to the remembered name ignoring case, else the last.
int auswahl(const QStringList& namen, bool merken, const QString& gemerkt) {
    // With names {"A","B","C"}, a remembered "b" gives index 1, while a name not in the list, or
    // merken false, gives 2. An empty list gives -1, which leaves the combo with no current item.
    if (merken) {
        for (int i = 0; i < namen.size(); ++i)
            if (namen.at(i).toUpper() == gemerkt.toUpper())
                return i;
    }
    return int(namen.size()) - 1;
}

// Header labels are KlickBild, so releasing a mouse button on them can open the menu or the info
// command.
KlickBild* beschriftung(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* l = new KlickBild(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

FrmVokabelTrainer::FrmVokabelTrainer(AppState& app, UserInterface* meldungsziel)
    : app_(app)
    , meldungsziel_(meldungsziel) {
    setObjectName(QStringLiteral("frmVokabelTrainer"));
    setWindowIcon(ProgrammSymbol()); // the header band shows its own picture
    // Created before the buttons and the menu, because both connect to its slots.
    befehle_ = new Hauptbefehle(*this);

    Arbeitsflaeche_ = new QWidget(this);
    Arbeitsflaeche_->setObjectName(QStringLiteral("Arbeitsfl\u00E4che"));
    Arbeitsflaeche_->setAutoFillBackground(true);
    // The filter turns the work area's Resize into Form_Resize and a right-button release into the
    // popup menu.
    Arbeitsflaeche_->installEventFilter(this);
    setCentralWidget(Arbeitsflaeche_);
    aufbauenKopf(Arbeitsflaeche_);
    InfoArea_ = new Lektionsstatusfeld(Arbeitsflaeche_);
    aufbauenKnoepfe(Arbeitsflaeche_);
    blase_ = new AppInfoBlase(Arbeitsflaeche_);
    // -1 hides the bubble whichever info it is showing.
    connect(blase_, &AppInfoBlase::geklickt, this, [this] { HideAppInfo(-1); });
    statusleiste_ = new Hauptstatusleiste(statusBar());
    connect(statusleiste_, &Hauptstatusleiste::panelGeklickt, this, &FrmVokabelTrainer::StatusBar_PanelClick);

    MainTimer_ = new QTimer(this);
    MainTimer_->setObjectName(QStringLiteral("MainTimer"));
    MainTimer_->setInterval(1000);
    connect(MainTimer_, &QTimer::timeout, this, &FrmVokabelTrainer::MainTimer_Timer);

    // PageUp and PageDown reach the window before any of its controls.
    for (auto [taste, name] :
         {std::pair{Qt::Key_PageUp, "SeiteHoch"}, std::pair{Qt::Key_PageDown, "SeiteRunter"}}) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(QKeySequence(taste));
        a->setShortcutContext(Qt::WindowShortcut);
        // The key is copied into t because the lambda captures that copy rather than the
        // structured binding; a structured binding cannot be captured before C++20.
        connect(a, &QAction::triggered, this, [this, t = taste] { Form_KeyDown(t); });
        addAction(a);
    }

    // Registered before Form_Load, so messages raised while the first unit loads already reach
    // this window.
    app_.setUi(this); // the first unit load already reports to this window
    Form_Load();
}

FrmVokabelTrainer::~FrmVokabelTrainer() {
    // Unregisters only if this window is still the registered one, so it never clears a UI
    // installed by someone else.
    if (&app_.ui() == this)
        app_.setUi(nullptr);
}

// --- building the window ---

void FrmVokabelTrainer::aufbauenKopf(QWidget* flaeche) {
    frmInfo_ = new QFrame(flaeche);
    frmInfo_->setObjectName(QStringLiteral("frmInfo"));
    // The band starts 240 twips left of and above the work area, so its outer edges lie outside
    // it. The width of 600 lasts only until Form_Resize sets the real width.
    frmInfo_->setGeometry(tx(-240), ty(-240), 600, ty(1095));
    Linie1_ = new QFrame(frmInfo_);
    Linie1_->setObjectName(QStringLiteral("Linie1"));
    Linie2_ = new QFrame(frmInfo_);
    Linie2_->setObjectName(QStringLiteral("Linie2"));
    // The lines are at least 1 px wide, however small the twips come out.
    Linie1_->setGeometry(tx(240), ty(20), std::max(1, tx(45)), ty(1095 - 40));
    Linie2_->setGeometry(tx(360), ty(20), std::max(1, tx(30)), ty(1095 - 40));
    lblSprache_ = beschriftung(frmInfo_, "lblSprache");
    QFont f = lblSprache_->font();
    f.setPointSizeF(8.5);
    lblSprache_->setFont(f);
    lblSprache_->move(tx(480), ty(360));
    lblLektion_ = beschriftung(frmInfo_, "lblLektion");
    // f still carries the 8.5 pt size from above; it is changed to 13 pt bold before being set on
    // the unit label.
    f.setPointSizeF(13);
    f.setBold(true);
    lblLektion_->setFont(f);
    lblLektion_->move(tx(480), ty(620));
    imgIcon_ = beschriftung(frmInfo_, "imgIcon");
    imgIcon_->setPixmap(SymbolBild(QStringLiteral("kopf"), 32));
    // Centres the 32 px icon vertically in the part of the band that lies inside the work area,
    // between ty(240) and ty(1100).
    imgIcon_->setGeometry(0, ty(240) + (ty(1100 - 240) - 32) / 2, 32, 32);
    imgFileIcon_ = beschriftung(flaeche, "imgFileIcon");
    imgFileIcon_->setPixmap(SymbolBild(QStringLiteral("datei"), 32));
    imgFileIcon_->hide();
    for (KlickBild* k : {lblSprache_, lblLektion_, imgIcon_})
        connect(k, &KlickBild::rechtsLosgelassen, this, [this](const QPoint& p) { menue_->popupZeigen(p); });
    connect(imgIcon_, &KlickBild::linksLosgelassen, this, [this] {
        // The icon runs Info only when the menu's Info action exists and is enabled, so it follows
        // the menu's state.
        if (QAction* info = menue_->aktion(QStringLiteral("Info")); info && info->isEnabled())
            befehle_->Info_Click();
    });
    frmInfo_->installEventFilter(this);
}

void FrmVokabelTrainer::aufbauenKnoepfe(QWidget* flaeche) {
    // The three arrays run in parallel by index. Index 0 is the quiz button, which
    // Lektion_gewaehlt, Lektionen_DblClick and abfrageBefehleAktivieren treat on its own.
    const std::array<std::tuple<const char*, const char*, const char*>, 4> knoepfe{{
        {"Abfragen", "&Quiz", "abfragen"},
        {"Vokabeln_Editieren", "E&dit", "editieren"},
        {"Vokabel_Anzeige", "&Show", "anzeigen"},
        {"Vokabel_Suchen", "&Search", "suchen"},
    }};
    const std::array<Erklaerung, 4> erklaerungen{ErklaerungAbfragen(), ErklaerungEditieren(),
                                                 ErklaerungAnzeige(), ErklaerungSuchen()};
    const std::array<void (Hauptbefehle::*)(), 4> befehle{
        &Hauptbefehle::Abfragen_Click, &Hauptbefehle::Vokabeln_Editieren_Click,
        &Hauptbefehle::Vokabel_Anzeige_Click, &Hauptbefehle::Vokabel_Suchen_Click};
    for (int i = 0; i < 4; ++i) {
        auto [name, text, bild] = knoepfe[i];
        auto* k = new GrosserKnopf(Symbol(QLatin1String(bild)), QString::fromLatin1(text), flaeche);
        k->setObjectName(QLatin1String(name));
        k->setIconSize(QSize(32, 32));
        QFont f = k->font();
        f.setPointSizeF(11);
        f.setBold(true);
        k->setFont(f);
        k->setStyleSheet(QStringLiteral("text-align: left; padding-left: 12px;"));
        // Each button calls its matching member of Hauptbefehle on befehle_.
        connect(k, &QPushButton::clicked, befehle_, befehle[i]);
        k->setAccessibleDescription(erklaerungen[i].text);
        connect(k, &GrosserKnopf::rechtsGedrueckt, this,
                [e = erklaerungen[i]](const QPoint& ort) { ErklaerungZeigen(e, ort); });
        knoepfe_[i] = k;
    }
}

// --- load and unload ---

void FrmVokabelTrainer::Form_Load() {
    setWindowTitle(AppState::Titel);
    FensterpositionLaden(this);

    // The menu asks this lambda for the current state whenever it needs it. A language counts as
    // available only with both a path and list entries, and likewise a unit.
    menue_ = new Hauptmenue(*this, *befehle_, [this] {
        MenueLage l;
        l.spracheVerfuegbar = !app_.SprachePfad.isEmpty() && Sprachen_->count() > 0;
        l.lektionVerfuegbar = !app_.LektionPfad.isEmpty() && Lektionen_->count() > 0;
        l.vokabelAnzahl = app_.VokabelAnzahl;
        return l;
    });
    Toolbar_ = menue_->toolbar();
    // The lists sit in the toolbar's row right of its buttons.
    listenZeile_ = new QWidget(Toolbar_);
    listenZeile_->setObjectName(QStringLiteral("Listenzeile"));
    listenZeile_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    listenZeile_->installEventFilter(this);
    Toolbar_->addWidget(listenZeile_);
    Sprachen_ = new QComboBox(listenZeile_);
    Sprachen_->setObjectName(QStringLiteral("Sprachen"));
    Lektionen_ = new QComboBox(listenZeile_);
    Lektionen_->setObjectName(QStringLiteral("Lektionen"));
    // No caption stands beside the lists.
    OhneBeschriftungBenennen(Sprachen_, QStringLiteral("Language"));
    OhneBeschriftungBenennen(Lektionen_, QStringLiteral("Unit"));
    for (QComboBox* c : {Sprachen_, Lektionen_}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(4);
        c->show();
    }
    // Programmatic fills below block these signals and call the click handlers themselves, so each
    // change runs the cascade exactly once.
    connect(Sprachen_, &QComboBox::currentIndexChanged, this, [this] { Sprachen_Click(); });
    connect(Lektionen_, &QComboBox::currentIndexChanged, this, [this] { Lektionen_Click(); });
    // The filter on the popup's viewport catches double-clicks in the open list, not only on the
    // closed combo.
    Lektionen_->view()->viewport()->installEventFilter(this);
    Lektionen_->installEventFilter(this);
    Sprachen_->installEventFilter(this);
    // Tab goes from the lists at the top down through the buttons.
    setTabOrder(Sprachen_, Lektionen_);
    setTabOrder(Lektionen_, knoepfe_[0]);
    for (std::size_t i = 1; i < knoepfe_.size(); ++i)
        setTabOrder(knoepfe_[i - 1], knoepfe_[i]);

    HintergrundAnwenden();
    // true, true: preselect the remembered language and unit; when there is none, the last entry
    // is chosen.
    Aktualisiere_Sprachen(true, true);
    Start();
    app_.EditorVonDisplay = false;
    app_.SZEditorAufruf = false;
    app_.SZAufruferForm = nullptr;
    ProtokollLaden(app_);
}

void FrmVokabelTrainer::closeEvent(QCloseEvent* e) {
    FensterpositionSpeichern(this);
    e->accept();
    // The position is saved before the program is shut down.
    ProgrammBeenden(app_);
}

void FrmVokabelTrainer::HintergrundAnwenden() {
    hintergrundSetzen(Arbeitsflaeche_, vbFarbe(app_.Hintergrundfarbe));
}

// --- language and unit selection ---

void FrmVokabelTrainer::Aktualisiere_Sprachen(bool SprDef, bool LekDef) {
    // A folder removed between listing and choosing starts a new rebuild; a few rounds always settle it.
    if (neuaufbauTiefe_ > 8) {
        Sprache_gewaehlt(false);
        return;
    }
    ++neuaufbauTiefe_;
    {
        // Blocked so that clearing the list does not fire Sprachen_Click with no text.
        const QSignalBlocker sperre(Sprachen_);
        Sprachen_->clear();
    }
    beschaeftigt(true);
    // Folders only: a plain file named like a language would fail the folder test again and again.
    const QStringList namen = eintraege(app_.BenutzerPfad, QStringLiteral(".spr"), QDir::Dirs);
    if (namen.isEmpty()) {
        Sprache_gewaehlt(false);
    } else {
        {
            const QSignalBlocker sperre(Sprachen_);
            Sprachen_->addItems(namen);
            Sprachen_->setCurrentIndex(auswahl(namen, SprDef, app_.LetzteSprache));
        }
        // lektionBehalten_ carries LekDef through Sprachen_Click to Aktualisiere_Lektionen. A
        // user's own click leaves it false, so a newly chosen language opens its last unit.
        lektionBehalten_ = LekDef;
        Sprachen_Click();
    }
    // A nested rebuild inside Sprachen_Click may have emptied the list, so the count is checked
    // again here rather than assumed.
    Sprache_gewaehlt(Sprachen_->count() > 0);
    lektionBehalten_ = false;
    beschaeftigt(false);
    --neuaufbauTiefe_;
}

void FrmVokabelTrainer::Sprachen_Click() {
    // With BenutzerPfad "/data" and "French" this gives "/data/French.spr/". With an empty list it
    // still builds a path, which the branch just below then rejects.
    app_.SprachePfad =
        app_.BenutzerPfad + QLatin1Char('/') + Sprachen_->currentText() + QStringLiteral(".spr/");
    if (Sprachen_->count() == 0) {
        Sprache_gewaehlt(false);
    } else if (!Existiert(app_.SprachePfad)) {
        Sprache_gewaehlt(false);
        // A folder that has vanished triggers a full rebuild without the remembered names.
        Aktualisiere_Sprachen(false, false);
    } else {
        Aktualisiere_Lektionen(lektionBehalten_);
        Sprache_gewaehlt(true);
    }
    lektionBehalten_ = false;
    StatusleisteAktualisieren(false);
}

void FrmVokabelTrainer::Aktualisiere_Lektionen(bool LekDef) {
    const QString ordner =
        app_.BenutzerPfad + QLatin1Char('/') + Sprachen_->currentText() + QStringLiteral(".spr");
    {
        const QSignalBlocker sperre(Lektionen_);
        Lektionen_->clear();
    }
    beschaeftigt(true);
    const QStringList namen =
        Sprachen_->count() > 0 ? eintraege(ordner, QStringLiteral(".lek"), QDir::Files) : QStringList();
    if (namen.isEmpty()) {
        Lektion_gewaehlt(false);
    } else {
        {
            const QSignalBlocker sperre(Lektionen_);
            Lektionen_->addItems(namen);
            Lektionen_->setCurrentIndex(auswahl(namen, LekDef, app_.LetzteLektion));
        }
        // Called once here because the selection above was made with signals blocked.
        Lektionen_Click();
    }
    beschaeftigt(false);
    StatusleisteAktualisieren(false);
}

void FrmVokabelTrainer::Lektionen_Click() {
    // For example "/data/French.spr/Unit1.lek".
    app_.LektionPfad = app_.BenutzerPfad + QLatin1Char('/') + Sprachen_->currentText() +
                       QStringLiteral(".spr/") + Lektionen_->currentText() + QStringLiteral(".lek");
    if (Lektionen_->count() == 0 || Lektionen_->currentIndex() < 0) {
        Lektion_gewaehlt(false);
    } else if (!Existiert(app_.LektionPfad)) {
        Lektion_gewaehlt(false);
        app_.ui().meldung(
            QStringLiteral("This unit can't be selected.\r\nIt is no more existing and has probably "
                           "been deleted, removed or renamed. Because of that all languages and units "
                           "will be actualized now."),
            UserInterface::Critical, QStringLiteral("Unit is not selectable"));
        // After the message, every list is rebuilt from disk without the remembered names.
        Aktualisiere_Sprachen(false, false);
    } else {
        // The unit is loaded before Lektion_gewaehlt, which reads app_.VokabelAnzahl to decide the
        // quiz button.
        lektionLaden();
        Lektion_gewaehlt(true);
    }
}

void FrmVokabelTrainer::lektionLaden() {
    LektionLaden(app_);
}

void FrmVokabelTrainer::Sprache_gewaehlt(bool Gewaehlt) {
    // A language counts as chosen only when the list has a current entry and a path is set;
    // otherwise everything down to the unit is cleared.
    const bool gewaehlt =
        Gewaehlt && Sprachen_->count() > 0 && Sprachen_->currentIndex() >= 0 && !app_.SprachePfad.isEmpty();
    if (gewaehlt) {
        istSpracheGewaehlt_ = true;
        Sprachen_->setEnabled(true);
    } else {
        app_.SprachePfad.clear();
        {
            const QSignalBlocker sperre(Sprachen_);
            Sprachen_->clear();
        }
        Sprachen_->setEnabled(false);
        istSpracheGewaehlt_ = false;
        Lektion_gewaehlt(false);
    }
    StatusleisteAktualisieren(false);
}

void FrmVokabelTrainer::Lektion_gewaehlt(bool Gewaehlt) {
    const bool gewaehlt =
        Gewaehlt && Lektionen_->count() > 0 && Lektionen_->currentIndex() >= 0 && !app_.LektionPfad.isEmpty();
    if (gewaehlt)
        istLektionGewaehlt_ = true;
    // Buttons 1 to 3 follow the unit alone. Button 0, the quiz, also needs at least 3 vocabulary
    // entries, and so does toolbar button 1.
    for (int i = 1; i < 4; ++i)
        knoepfe_[i]->setEnabled(gewaehlt);
    if (gewaehlt) {
        Lektionen_->setEnabled(true);
    } else {
        {
            const QSignalBlocker sperre(Lektionen_);
            Lektionen_->clear();
        }
        Lektionen_->setEnabled(false);
    }
    const bool quiz = gewaehlt && app_.VokabelAnzahl >= 3;
    knoepfe_[0]->setEnabled(quiz);
    menue_->toolbarKnopf(1)->setEnabled(quiz);
    // Toolbar buttons 2, 4, 5, 6 and 7 follow the unit alone.
    for (int i : {2, 4, 5, 6, 7})
        menue_->toolbarKnopf(i)->setEnabled(gewaehlt);
    // Without a unit the path, all counts and the current entry are reset, and the status block
    // shows 0.
    if (!gewaehlt) {
        istLektionGewaehlt_ = false;
        app_.LektionPfad.clear();
        app_.VokabelAnzahl = 0;
        app_.VokabelAnzahlGespeichert = 0;
        app_.AktuelleVokabel = 0;
        InfoArea_->vokabelAnzahlSetzen(0);
    }
    StatusleisteAktualisieren(false);
}

void FrmVokabelTrainer::Lektionen_DblClick() {
    // A double-click starts the quiz only when the quiz button is enabled, so it follows the same
    // 3-entry rule.
    if (knoepfe_[0]->isEnabled() && Lektionen_->count() > 0)
        befehle_->Abfragen_Click();
}

void FrmVokabelTrainer::Form_KeyDown(int taste) {
    // Changing the index fires Lektionen_Click through the connected signal. At either end, and on
    // an empty list (where i is -1), the key only beeps.
    const int i = Lektionen_->currentIndex();
    if (taste == Qt::Key_PageUp) {
        if (i >= 1)
            Lektionen_->setCurrentIndex(i - 1);
        else
            QApplication::beep();
    } else if (taste == Qt::Key_PageDown) {
        if (i < Lektionen_->count() - 1)
            Lektionen_->setCurrentIndex(i + 1);
        else
            QApplication::beep();
    }
}

void FrmVokabelTrainer::StatusBar_PanelClick(int panel) {
    // Panel 1 opens the unit's information, but only when units are listed.
    if (panel == 1 && Lektionen_->count() > 0)
        befehle_->Lek_Info_Click();
}

// --- status displays ---

void FrmVokabelTrainer::StatusleisteAktualisieren(bool takt) {
    // The constructor's cascade can reach this before Form_Load has created the menu.
    if (!menue_)
        return; // still being built
    // Timer ticks skip recomputing the learning status; only real changes do that.
    if (!takt) {
        LernstatusAktualisieren(app_);
        LektionsstatusAnzeigen();
    }
    // Panel 1 is rewritten only when statuszeile_.weiter returns true. The date tooltip on panel 3
    // is refreshed on every call.
    if (statuszeile_.weiter(takt, app_.StatusBarMode))
        statusleiste_->panel(1)->setText(StatuszeilenText(statuszeile_.lektionszeile(), Lektionen_->count(),
                                                          app_.VokabelAnzahlGespeichert,
                                                          app_.LektionNoteTextFL, app_.LektionNoteTextEN));
    statusleiste_->panel(3)->setToolTip(QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
}

void FrmVokabelTrainer::LektionsstatusAnzeigen() {
    InfoArea_->anzeigen(app_, Lektionen_->count() > 0);
    if (Sprachen_->count() > 0) {
        lblSprache_->setText(Sprachen_->currentText());
        lblSprache_->adjustSize();
        lblSprache_->show();
        // The unit line sits lower when the language line is shown, and moves up to ty(500) when
        // it is hidden.
        lblLektion_->move(lblLektion_->x(), ty(620));
    } else {
        lblSprache_->clear();
        lblSprache_->hide();
        lblLektion_->move(lblLektion_->x(), ty(500));
    }
    lblLektion_->setText(Lektionen_->count() > 0 ? Lektionen_->currentText()
                                                 : QStringLiteral("No unit available."));
    lblLektion_->adjustSize();
    // The text widths have just changed, so the icon may now collide with the labels.
    kopfSymbolRegel();
}

// --- layout, timer and bubble ---

void FrmVokabelTrainer::Start() {
    MainTimer_->setInterval(1000);
    // The timer runs all the time only in status mode 1; otherwise it is started only for the
    // bubble's countdown.
    if (app_.StatusBarMode == 1)
        MainTimer_->start();
    else
        MainTimer_->stop();
    // An empty text makes ShowAppInfo show the version bubble.
    ShowAppInfo(QString(), QString(), 1, 0x800000, 1);
    frmInfo_->setGeometry(tx(-240), ty(-240), frmInfo_->width(), ty(1100));
    for (QFrame* l : {Linie1_, Linie2_})
        l->setGeometry(l->x(), ty(20), l->width(), frmInfo_->height() - ty(40));
    hintergrundSetzen(frmInfo_, vbFarbe(0xFFFFFF));
    textfarbeSetzen(lblSprache_, vbFarbe(0x800000));
    textfarbeSetzen(lblLektion_, vbFarbe(0x800000));
    hintergrundSetzen(Linie1_, vbFarbe(0x80C0FF));
    hintergrundSetzen(Linie2_, vbFarbe(0x0080FF));
    InfoArea_->farbenSetzen();
    // The list height falls back to 256 when no screen is known.
    int n = 256;
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        n = ListenHoehe(s->geometry().height());
    ComboHoeheSetzen(Sprachen_, n);
    ComboHoeheSetzen(Lektionen_, n);
    Form_Resize();
}

void FrmVokabelTrainer::Form_Resize() {
    // A null band means the window is still being built; a minimized window has no size worth
    // laying out.
    if (isMinimized() || !frmInfo_)
        return;
    const int breite = Arbeitsflaeche_->width();
    // The band begins at -240 twips, so adding 480 lets it reach 240 twips past the right edge as
    // well.
    frmInfo_->resize(breite + tx(480), frmInfo_->height());
    imgIcon_->move(frmInfo_->width() - (tx(240) + imgIcon_->width() + tx(150)), imgIcon_->y());
    kopfSymbolRegel();
    // The status block stands at the right, the command buttons at the left below the bubble.
    const int oben = frmInfo_->y() + frmInfo_->height() + ty(240);
    // The status block is aligned to the right edge, but never starts left of 3200 twips, where it
    // would overlap the buttons.
    InfoArea_->move(std::max(tx(3200), breite - InfoArea_->width() - tx(240)), oben);
    // The buttons begin 1000 twips below the band's lower edge, but never above 2000 twips. They
    // are spaced 800 twips apart and are 660 twips tall.
    const int knopfOben = std::max(oben + ty(1000), ty(2000));
    for (int i = 0; i < 4; ++i)
        knoepfe_[i]->setGeometry(tx(240), knopfOben + i * ty(800), tx(2600), ty(660));
    // The work area is never smaller than what it holds, however large the text: the window keeps the
    // buttons and the status block whole above the status bar.
    Arbeitsflaeche_->setMinimumSize(
        std::max(knoepfe_[3]->geometry().right(), tx(3200) + InfoArea_->width()) + 1 + tx(240),
        std::max(knoepfe_[3]->geometry().bottom(), oben + InfoArea_->volleHoehe() - 1) + 1 + ty(240));
    RefreshToolBar();
}

void FrmVokabelTrainer::kopfSymbolRegel() {
    for (QLabel* l : {lblLektion_, lblSprache_}) {
        // Before the window is shown no widget counts as visible, so then every label is checked
        // by its text alone.
        if (l->isVisible() || !isVisible()) {
            const int rechts = l->x() + l->width() + tx(50) - tx(580);
            // The icon hides as soon as a label's right edge, shifted by these twips, reaches it;
            // it reappears only when no label does.
            if (!l->text().isEmpty() && rechts >= imgIcon_->x()) {
                imgIcon_->hide();
                return;
            }
        }
    }
    imgIcon_->show();
}

void FrmVokabelTrainer::RefreshToolBar() {
    if (!listenZeile_)
        return;
    // The row begins where the visible buttons end; lengths count from the window's left edge.
    const int x = listenZeile_->mapTo(this, QPoint(0, 0)).x();
    const int innen = width();
    const int hoehe = std::max(ty(315), Sprachen_->sizeHint().height());
    listenZeile_->setMinimumHeight(hoehe);
    const int oben = std::max(0, (listenZeile_->height() - hoehe) / 2);
    const int links = tx(20);
    // The language list gets a third of the width left in the row, but at least 2500 twips.
    const int w = std::max(tx(2500), (innen - (x + links)) / 3);
    Sprachen_->setGeometry(links, oben, w, hoehe);
    const int lLinks = links + w + tx(70);
    // Up to the window's right edge, but never past the row's, which the toolbar's margin may end first.
    const int lBreite = std::min(innen - (x + lLinks + tx(20)), listenZeile_->width() - lLinks);
    // The unit list is placed only when some width remains; otherwise it keeps its last geometry.
    if (lBreite > 0)
        Lektionen_->setGeometry(lLinks, oben, lBreite, hoehe);
}

void FrmVokabelTrainer::ShowAppInfo(const QString& InfoText, const QString& InfoTTT, int InfoImageID,
                                    qint32 InfoForeColor, int InfoActID) {
    // A duration of zero or less turns the bubble off entirely.
    if (app_.AppInfoDuration <= 0)
        return;
    const QPoint ort(tx(200), frmInfo_->y() + frmInfo_->height() + ty(200));
    if (!InfoText.isEmpty()) {
        blase_->zeigen(InfoText, InfoTTT,
                       InfoImageID == 2 ? QStringLiteral("hinweis") : QStringLiteral("info"), InfoForeColor,
                       ort);
        // HideAppInfo hides only the bubble whose ID it is given, or any bubble for -1.
        aktAppInfo_ = InfoActID;
    } else {
        blase_->zeigen(AppState::Version + QStringLiteral(" (Build %1)").arg(AppState::Build),
                       AppState::Titel, QStringLiteral("info"), 0x800000, ort);
        aktAppInfo_ = 1;
    }
    // Durations below 1000 count in timer ticks; longer ones are never hidden by the timer.
    if (app_.AppInfoDuration < 1000) {
        appInfoZaehler_ = 0;
        if (!MainTimer_->isActive())
            MainTimer_->start();
    }
}

void FrmVokabelTrainer::HideAppInfo(int InfoActID) {
    if (InfoActID != -1 && InfoActID != aktAppInfo_)
        return;
    if (blase_->sichtbar())
        blase_->verbergen();
    // The timer keeps running only when status mode 1 needs it.
    if (app_.StatusBarMode != 1)
        MainTimer_->stop();
    aktAppInfo_ = 0;
}

void FrmVokabelTrainer::MainTimer_Timer() {
    StatusleisteAktualisieren(true);
    if (app_.AppInfoDuration < 1000 && blase_->sichtbar()) {
        // With a duration of 5, ticks 1 to 5 count up and tick 6 hides the bubble, so it stays for
        // about six seconds.
        if (appInfoZaehler_ < app_.AppInfoDuration)
            ++appInfoZaehler_;
        else if (appInfoZaehler_ == app_.AppInfoDuration)
            HideAppInfo(-1);
    }
}

// --- events ---

bool FrmVokabelTrainer::eventFilter(QObject* o, QEvent* e) {
    if (o == Arbeitsflaeche_ && e->type() == QEvent::Resize) {
        Form_Resize();
        // Resize and Move are not consumed, so the widgets still handle them.
        return false;
    }
    if (o == listenZeile_ && (e->type() == QEvent::Resize || e->type() == QEvent::Move)) {
        RefreshToolBar();
        return false;
    }
    const auto* maus = e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonPress
                           ? static_cast<QMouseEvent*>(e)
                           : nullptr;
    // Releasing the right button on the work area or the band opens the popup menu, and the event
    // is consumed.
    if ((o == Arbeitsflaeche_ || o == frmInfo_) && maus && e->type() == QEvent::MouseButtonRelease &&
        maus->button() == Qt::RightButton) {
        menue_->popupZeigen(maus->globalPosition().toPoint());
        return true;
    }
    // A list keeps the Menu key to itself; from there too it opens the window's popup menu.
    if ((o == Sprachen_ || o == Lektionen_) && e->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard) {
        contextMenuEvent(static_cast<QContextMenuEvent*>(e));
        return true;
    }
    // A double-click on the unit list or inside its open list starts the quiz, but is passed on
    // too.
    if ((o == Lektionen_ || (Lektionen_ && o == Lektionen_->view()->viewport())) &&
        e->type() == QEvent::MouseButtonDblClick) {
        Lektionen_DblClick();
        return false;
    }
    return QMainWindow::eventFilter(o, e);
}

void FrmVokabelTrainer::contextMenuEvent(QContextMenuEvent* e) {
    // The Menu key opens the window's popup menu at the control that has the focus; the right button opens
    // it where it is released.
    if (e->reason() == QContextMenuEvent::Keyboard && menue_) {
        e->accept();
        menue_->popupZeigen(e->globalPos());
        return;
    }
    QMainWindow::contextMenuEvent(e);
}

QWidget* FrmVokabelTrainer::elternFenster() const {
    // Dialogs take the active window as their parent when there is one, and otherwise this window.
    QWidget* aktiv = QtUserInterface::elternFenster();
    return aktiv ? aktiv : const_cast<FrmVokabelTrainer*>(this);
}

// --- the core's way to the screen ---

int FrmVokabelTrainer::meldung(const QString& text, int stil, const QString& titel) {
    // When meldungsziel_ is set, every message goes there instead of to a dialog.
    return meldungsziel_ ? meldungsziel_->meldung(text, stil, titel)
                         : QtUserInterface::meldung(text, stil, titel);
}

int FrmVokabelTrainer::meldungMitHilfe(const QString& text, int stil, const QString& titel, int hilfeThema) {
    return meldungsziel_ ? meldungsziel_->meldungMitHilfe(text, stil, titel, hilfeThema)
                         : QtUserInterface::meldungMitHilfe(text, stil, titel, hilfeThema);
}

int FrmVokabelTrainer::loeschfrage(const QString& text, int stil, const QString& titel, int hilfeThema) {
    return meldungsziel_ ? meldungsziel_->loeschfrage(text, stil, titel, hilfeThema)
                         : QtUserInterface::loeschfrage(text, stil, titel, hilfeThema);
}

void FrmVokabelTrainer::abfrageBefehleAktivieren(bool an) {
    // The menu and toolbar parts are skipped while the menu does not exist yet.
    knoepfe_[0]->setEnabled(an);
    if (menue_) {
        menue_->aktion(QStringLiteral("Abfragen1"))->setEnabled(an);
        menue_->toolbarKnopf(1)->setEnabled(an);
    }
}

void FrmVokabelTrainer::vokabelAnzahlAnzeigen(int anzahl) {
    InfoArea_->vokabelAnzahlSetzen(anzahl);
}

void FrmVokabelTrainer::datenordnerNeuLesen() {
    // The unit is dropped first, then the lists are rebuilt from disk, keeping the remembered
    // language and unit when they still exist.
    Lektion_gewaehlt(false);
    Aktualisiere_Sprachen(true, true);
}

void FrmVokabelTrainer::statusleisteAktualisieren() {
    StatusleisteAktualisieren(false);
}

QString FrmVokabelTrainer::gewaehlteSprache() const {
    // Both lists are null until Form_Load creates them, so an empty string is returned then.
    return Sprachen_ ? Sprachen_->currentText() : QString();
}

QString FrmVokabelTrainer::gewaehlteLektion() const {
    return Lektionen_ ? Lektionen_->currentText() : QString();
}
