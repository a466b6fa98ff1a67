/*
 * Builds the main window's menu bar, right-click popup menu and toolbar, and ties each item to a
 * Hauptbefehle slot. Every action and menu is kept in a map under its object name. Just before any
 * registered menu opens, freigeben asks the lage_ callback for the current situation and lets
 * MenueFreigabe decide which named actions are enabled, so enablement is computed at the moment of
 * showing. Other code reaches items by name through aktion and menue, reaches toolbar actions by
 * their 1-based index, and opens the popup through popupZeigen. Everything is built once, in the
 * constructor.
 */
#include "shell/hauptmenue.h"

#include "core/menuefreigabe.h"
#include "shell/frmvokabeltrainer.h"
#include "shell/hauptbefehle.h"
#include "widgets/symbole.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// The menu pictures by their number.
const char* const menueBilder[] = {"",
                                   "lek_kopieren",
                                   "spr_sichern",
                                   "protokoll",
                                   "",
                                   "benutzer",
                                   "beenden",
                                   "neu",
                                   "umbenennen",
                                   "loeschen",
                                   "aktualisieren",
                                   "eigenschaften",
                                   "zuruecksetzen",
                                   "abfragen",
                                   "multiunit",
                                   "editieren",
                                   "anzeigen",
                                   "abspielen",
                                   "suchen",
                                   "importieren",
                                   "exportieren",
                                   "sonderzeichen",
                                   "schrift",
                                   "farbe",
                                   "einstellungen",
                                   "update",
                                   "hilfe",
                                   "tipps",
                                   "homepage",
                                   "info"};

} // namespace

// Builds all three parts at once, so aktion, menue and toolbarKnopf give results as soon as
// construction ends; lage may be empty, in which case freigeben uses a default MenueLage.
Hauptmenue::Hauptmenue(FrmVokabelTrainer& fenster, Hauptbefehle& befehle, std::function<MenueLage()> lage)
    : QObject(&fenster)
    , fenster_(fenster)
    , befehle_(befehle)
    , lage_(std::move(lage)) {
    menueleisteBauen();
    popupBauen();
    toolbarBauen();
}

// Adds one menu item whose object name is its key in aktionen_ and the name MenueFreigabe must use
// to switch it; inserting a name already present replaces the earlier action in the map. A null
// slot leaves the item unconnected, and an empty shortcut sets none.
QAction* Hauptmenue::eintrag(QMenu* menue, const char* name, const QString& text,
                             void (Hauptbefehle::*slot)(), const QString& kuerzel, int bild) {
    auto* a = menue->addAction(text);
    a->setObjectName(QString::fromUtf8(name));
    if (!kuerzel.isEmpty())
        a->setShortcut(QKeySequence(kuerzel));
    // bild indexes the menueBilder table and 0 means no picture, so the table's empty first entry
    // is never read; for example, bild 13 gives the quiz item the picture "abfragen". The value is
    // not range-checked, so it must stay below the table's 30 entries.
    if (bild > 0)
        a->setIcon(Symbol(QString::fromLatin1(menueBilder[bild])));
    // The receiver is befehle_, so the slot runs on each trigger, whether by click or by shortcut,
    // for as long as that object lives.
    if (slot)
        connect(a, &QAction::triggered, &befehle_, slot);
    aktionen_.insert(a->objectName(), a);
    return a;
}

void Hauptmenue::menueleisteBauen() {
    // Each menu made here is registered in menues_ and recomputes its items' enablement every time
    // it is about to open.
    QMenuBar* leiste = fenster_.menuBar();
    auto neu = [&](const char* name, const QString& text) {
        QMenu* m = leiste->addMenu(text);
        m->setObjectName(QString::fromUtf8(name));
        menues_.insert(m->objectName(), m);
        // The name is captured by value; freigeben receives the menu's own name, which selects the
        // MenueFreigabe rules for that menu.
        const QString n = m->objectName();
        connect(m, &QMenu::aboutToShow, this, [this, n] { freigeben(n); });
        return m;
    };
    using H = Hauptbefehle;

    QMenu* m = neu("mnu_Datei", QStringLiteral("&Morvquil"));
    eintrag(m, "LekSafe", QStringLiteral("Copy unit..."), &H::LekSafe_Click, {}, 1);
    eintrag(m, "SprSafe", QStringLiteral("Save language..."), &H::SprSafe_Click, {}, 2);
    eintrag(m, "ProtokollShow1", QStringLiteral("Show protocol..."), &H::ProtokollShow1_Click,
            QStringLiteral("Ctrl+P"), 3);
    m->addSeparator();
    eintrag(m, "AndererBenutzer", QStringLiteral("Change user..."), &H::AndererBenutzer_Click,
            QStringLiteral("Ctrl+U"), 5);
    eintrag(m, "Exit", QStringLiteral("&Exit"), &H::Exit_Click, QStringLiteral("Ctrl+X"), 6);

    m = neu("mnu_Sprache", QStringLiteral("Language"));
    eintrag(m, "Neue_Sprache", QStringLiteral("Create a new language..."), &H::Neue_Sprache_Click, {}, 7);
    eintrag(m, "Sprache_bearbeiten", QStringLiteral("Rename language..."), &H::Sprache_bearbeiten_Click, {},
            8);
    // The object name keeps the umlaut; MenueFreigabe must return the same spelling for this item
    // to be switched.
    eintrag(m, "Sprache_l\u00F6schen", QStringLiteral("Delete language"), &H::Sprache_loeschen_Click, {}, 9);
    m->addSeparator();
    eintrag(m, "mnu_SprAkt", QStringLiteral("&Refresh"), &H::mnu_SprAkt_Click, QStringLiteral("F5"), 10);
    m->addSeparator();
    eintrag(m, "Spr_Info", QStringLiteral("&Properties..."), &H::Spr_Info_Click, {}, 11);

    m = neu("mnu_Lektion", QStringLiteral("Unit"));
    eintrag(m, "Neue_Lektion", QStringLiteral("Create a &new unit..."), &H::Neue_Lektion_Click,
            QStringLiteral("F2"), 7);
    eintrag(m, "Lektion_bearbeiten", QStringLiteral("Rename unit..."), &H::Lektion_bearbeiten_Click,
            QStringLiteral("F3"), 8);
    eintrag(m, "Lektion_l\u00F6schen", QStringLiteral("Delete unit"), &H::Lektion_loeschen_Click,
            QStringLiteral("F4"), 9);
    m->addSeparator();
    eintrag(m, "mnu_LekAkt", QStringLiteral("&Refresh"), &H::mnu_LekAkt_Click, {}, 10);
    eintrag(m, "mnu_Lek_RESET", QStringLiteral("Reset unit"), &H::mnu_Lek_RESET_Click, QStringLiteral("F6"),
            12);
    m->addSeparator();
    eintrag(m, "Lek_Info", QStringLiteral("&Properties..."), &H::Lek_Info_Click, QStringLiteral("F7"), 11);

    m = neu("mnu_Vokabeln", QStringLiteral("Words"));
    // Goes to Abfragen1_Click rather than Abfragen_Click, so the quiz from the menu also needs the
    // quiz control to be enabled.
    eintrag(m, "Abfragen1", QStringLiteral("Quiz..."), &H::Abfragen1_Click, QStringLiteral("Ctrl+Q"), 13);
    eintrag(m, "MultiUnit_AbfrageButton", QStringLiteral("&Multi Unit Quiz..."),
            &H::MultiUnit_AbfrageButton_Click, QStringLiteral("Ctrl+M"), 14);
    m->addSeparator();
    eintrag(m, "Editieren", QStringLiteral("&Edit..."), &H::Vokabeln_Editieren_Click,
            QStringLiteral("Ctrl+E"), 15);
    eintrag(m, "Anzeige", QStringLiteral("Show..."), &H::Vokabel_Anzeige_Click, QStringLiteral("Ctrl+D"), 16);
    eintrag(m, "mnu_Abspielen", QStringLiteral("&Play..."), &H::mnu_Abspielen_Click, QStringLiteral("Ctrl+S"),
            17);
    eintrag(m, "Suchen", QStringLiteral("&Search..."), &H::Vokabel_Suchen_Click, QStringLiteral("Ctrl+F"),
            18);
    m->addSeparator();
    eintrag(m, "Importieren", QStringLiteral("&Import..."), &H::Importieren_Click, QStringLiteral("F8"), 19);
    eintrag(m, "Exportieren", QStringLiteral("Ex&port..."), &H::Exportieren_Click, QStringLiteral("F9"), 20);

    m = neu("mnu_Extras", QStringLiteral("E&xtras"));
    eintrag(m, "mnu_EditSonderzeichen", QStringLiteral("Adjust peculiars..."),
            &H::mnu_EditSonderzeichen_Click, {}, 21);
    eintrag(m, "mnu_ChangeFont", QStringLiteral("Choose &font..."), &H::mnu_ChangeFont_Click, {}, 22);
    eintrag(m, "mnu_ChangeBackColor", QStringLiteral("Change background color..."),
            &H::Change_Backcolor_PM_Click, {}, 23);
    m->addSeparator();
    eintrag(m, "mnu_Einstellungen", QStringLiteral("&Settings..."), &H::mnu_Einstellungen_Click,
            QStringLiteral("F11"), 24);
    m->addSeparator();
    eintrag(m, "mnu_SearchForUpdate", QStringLiteral("Check for updates..."), &H::mnu_SearchForUpdate_Click,
            QStringLiteral("F12"), 25);

    m = neu("mnu_Hilfe", QStringLiteral("&?"));
    eintrag(m, "Help", QStringLiteral("&Help..."), &H::Help_Click, QStringLiteral("F1"), 26);
    eintrag(m, "Tips", QStringLiteral("Hints..."), &H::Tips_Click, {}, 27);
    m->addSeparator();
    eintrag(m, "Homepage", QStringLiteral("Morvellanquist Home&page..."), &H::Homepage_Click, {}, 28);
    m->addSeparator();
    eintrag(m, "Info", QStringLiteral("&Info..."), &H::Info_Click, {}, 29);
}

void Hauptmenue::popupBauen() {
    using H = Hauptbefehle;
    // The popup is parented to the window and not added to the menu bar; it appears only through
    // popupZeigen, and its object name is also its key in menues_.
    auto* p = new QMenu(QStringLiteral("PopUpMen\u00FC"), &fenster_);
    p->setObjectName(QStringLiteral("PMen\u00FC"));
    menues_.insert(p->objectName(), p);
    // Opening the popup applies the popup's rules to its direct items; the Words submenu gets its
    // own pass when it opens.
    connect(p, &QMenu::aboutToShow, this, [this] { freigeben(QStringLiteral("PMen\u00FC")); });

    QMenu* w = p->addMenu(QStringLiteral("Words"));
    w->setObjectName(QStringLiteral("Vokabeln_PM_Menue"));
    // The submenu's menuAction is registered as an action so the popup's rules can enable or
    // disable the whole Words submenu; the same name is also the submenu's key in menues_.
    w->menuAction()->setObjectName(QStringLiteral("Vokabeln_PM"));
    aktionen_.insert(QStringLiteral("Vokabeln_PM"), w->menuAction());
    menues_.insert(QStringLiteral("Vokabeln_PM"), w);
    connect(w, &QMenu::aboutToShow, this, [this] { freigeben(QStringLiteral("Vokabeln_PM")); });
    // Popup items have no shortcut or picture, and their names differ from the menu bar's, so
    // MenueFreigabe switches them apart from the bar items that run the same slots.
    eintrag(w, "Abfragen_PM", QStringLiteral("Quiz..."), &H::Abfragen1_Click);
    eintrag(w, "MU_Abfrage_Pm", QStringLiteral("&Multi Unit Quiz..."), &H::MultiUnit_AbfrageButton_Click);
    w->addSeparator();
    eintrag(w, "Editor_PM", QStringLiteral("&Edit..."), &H::Vokabeln_Editieren_Click);
    eintrag(w, "Anzeige_PM", QStringLiteral("Show..."), &H::Vokabel_Anzeige_Click);
    eintrag(w, "Abspielen_PM", QStringLiteral("&Play..."), &H::mnu_Abspielen_Click);
    eintrag(w, "Suchen_PM", QStringLiteral("&Search..."), &H::Vokabel_Suchen_Click);
    p->addSeparator();
    eintrag(p, "Neue_Lektion_PM", QStringLiteral("Create a &new unit..."), &H::Neue_Lektion_Click);
    eintrag(p, "Lek_umb_PM", QStringLiteral("Rename unit..."), &H::Lektion_bearbeiten_Click);
    eintrag(p, "Lek_l\u00F6s_PM", QStringLiteral("Delete unit"), &H::Lektion_loeschen_Click);
    p->addSeparator();
    eintrag(p, "Lek_Eigenschaften_PM", QStringLiteral("Properties of the unit..."), &H::Lek_Info_Click);
    p->addSeparator();
    eintrag(p, "Change_Backcolor_PM", QStringLiteral("Change background color..."),
            &H::Change_Backcolor_PM_Click);
}

void Hauptmenue::toolbarBauen() {
    toolbar_ = new QToolBar(QStringLiteral("Toolbar"), &fenster_);
    toolbar_->setObjectName(QStringLiteral("Toolbar"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(24, 24));
    // Disabling the toggle action keeps the user from hiding the toolbar through a toolbar context
    // menu.
    toolbar_->toggleViewAction()->setEnabled(false);
    fenster_.addToolBar(Qt::TopToolBarArea, toolbar_);
    // Indexed like the toolbar positions: entry 0 and the separator positions 3 and 8 are empty
    // pairs that are never read, and every other entry gives the text and tooltip plus the picture
    // name, for example index 4 gives "Edit words" with picture "editieren".
    const std::array<std::pair<const char*, const char*>, 11> knoepfe{{{"", ""},
                                                                       {"Quiz words", "abfragen"},
                                                                       {"Multi Unit Quiz", "multiunit"},
                                                                       {"", ""},
                                                                       {"Edit words", "editieren"},
                                                                       {"Show words", "anzeigen"},
                                                                       {"Play words", "abspielen"},
                                                                       {"Search words", "suchen"},
                                                                       {"", ""},
                                                                       {"Show protocol", "protokoll"},
                                                                       {"Settings", "einstellungen"}}};
    for (int i = 1; i <= 10; ++i) {
        QAction* a = nullptr;
        // Separators are stored too, with an object name and index property, so every index from 1
        // to 10 has an action.
        if (i == 3 || i == 8) {
            a = toolbar_->addSeparator();
        } else {
            a = toolbar_->addAction(Symbol(QString::fromLatin1(knoepfe[i].second)),
                                    QString::fromLatin1(knoepfe[i].first));
            a->setToolTip(QString::fromLatin1(knoepfe[i].first));
            // The click passes only its index, captured by value per button; Toolbar_ButtonClick
            // decides what runs and checks first that the command's control is enabled.
            connect(a, &QAction::triggered, &befehle_, [this, i] { befehle_.Toolbar_ButtonClick(i); });
        }
        a->setObjectName(QStringLiteral("Toolbar_Button%1").arg(i));
        a->setProperty("index", i);
        // knoepfe_ is filled from index 1; slot 0 is never set here.
        knoepfe_[i] = a;
    }
}

// An unknown name gives a null pointer, so callers must check the result.
QAction* Hauptmenue::aktion(const QString& name) const {
    return aktionen_.value(name);
}

QMenu* Hauptmenue::menue(const QString& name) const {
    return menues_.value(name);
}

// Indices outside 1 to 10 give null, while 3 and 8 give the separator actions.
QAction* Hauptmenue::toolbarKnopf(int index) const {
    return index >= 1 && index <= 10 ? knoepfe_[index] : nullptr;
}

// Runs on every menu open, so enablement reflects the situation at that moment. Pairs whose name
// has no registered action are skipped, and actions not named in the result keep their previous
// state.
void Hauptmenue::freigeben(const QString& menue) {
    const MenueLage lage = lage_ ? lage_() : MenueLage{};
    for (const auto& [name, an] : MenueFreigabe(menue, lage))
        if (QAction* a = aktionen_.value(name))
            a->setEnabled(an);
}

// popup() returns at once without waiting for a choice; nothing is shown if no popup is registered
// under that name.
void Hauptmenue::popupZeigen(const QPoint& global) {
    if (QMenu* p = menues_.value(QStringLiteral("PMen\u00FC")))
        p->popup(global);
}
