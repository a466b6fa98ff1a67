/*
 * Builds the word search dialog: a content widget whose grid layout holds the search row, the
 * settings group, the print button and the special-character switch, with the result table added
 * as row 2, plus a popup menu and a status bar. aufbauen must create the special-character bar
 * first, since kopfAufbauen moves its switch into the content widget, and ergebnisAufbauen and
 * optionenAufbauen need inhalt to exist. The table is inserted into the content grid only after
 * kopfAufbauen has built that grid; LeisteUnterInhaltAnordnen then arranges content, bar and
 * status bar in the window, and the tab order is set last.
 */
#include "words/vokabelsucheoberflaeche.h"

#include "widgets/dialogknoepfe.h"
#include "widgets/gekuerztezelle.h"
#include "widgets/klickbild.h"
#include "widgets/masse.h"
#include "widgets/sonderzeichenleiste.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Header background of the result table, turned into a QColor by vbFarbe.
constexpr qint32 KopfFarbe = 0xFBCDB5;

QCheckBox* kasten(const char* name, const QString& text, QWidget* parent) {
    auto* k = new QCheckBox(text, parent);
    // Names pass through QLatin1String, so they must be plain Latin-1 text.
    k->setObjectName(QLatin1String(name));
    return k;
}

QAction* eintrag(QMenu* m, const char* name, const QString& text) {
    QAction* a = m->addAction(text);
    a->setObjectName(QLatin1String(name));
    return a;
}

} // namespace

// Row 0 holds the label, the search field and the Search/Exit pair. Row 1 holds the settings group
// across two columns and, on the right, the print button over the special-character switch.
QWidget* VokabelSucheOberflaeche::kopfAufbauen(QDialog* fenster) {
    inhalt = new QWidget(fenster);
    auto* label = new QLabel(QStringLiteral("Search for:"), inhalt);
    label->setObjectName(QStringLiteral("Label1"));
    suchtext = new QLineEdit(inhalt);
    suchtext->setObjectName(QStringLiteral("Suchtext_Feld"));
    label->setBuddy(suchtext);
    suchen = DialogKnopf(QStringLiteral("&Search"), QStringLiteral("Suchen"), inhalt);
    suchen->setDefault(true); // Enter in the search box searches
    // DialogKnopf takes the caption first and the object name second, the reverse of kasten and
    // eintrag.
    esc = DialogKnopf(QStringLiteral("&Exit"), QStringLiteral("ESC"), inhalt);
    drucken = DialogKnopf(QStringLiteral("Print search results"), QStringLiteral("Suchen_Print"), inhalt);
    // Each of the three buttons is at least 1800 twips wide.
    for (QPushButton* k : {suchen, esc, drucken})
        k->setMinimumWidth(twipsZuPixelX(1800));
    // szSchalter must already exist; aufbauen sets it from the special-character bar before
    // calling here.
    szSchalter->setParent(inhalt);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(drucken);
    rechts->addStretch(1);
    // The stretch above pushes the switch to the bottom-right corner of the right column.
    rechts->addWidget(szSchalter, 0, Qt::AlignRight | Qt::AlignBottom);

    auto* gitter = new QGridLayout(inhalt);
    gitter->setContentsMargins(12, 12, 12, 6);
    gitter->setHorizontalSpacing(10);
    gitter->addWidget(label, 0, 0);
    gitter->addWidget(suchtext, 0, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(6);
    knoepfe->addWidget(suchen);
    knoepfe->addWidget(esc);
    gitter->addLayout(knoepfe, 0, 2);
    gitter->addWidget(optionenAufbauen(), 1, 0, 1, 2);
    gitter->addLayout(rechts, 1, 2);
    // Only the field's column stretches, so extra width goes to the search field.
    gitter->setColumnStretch(1, 1);
    return inhalt;
}

QGroupBox* VokabelSucheOberflaeche::optionenAufbauen() {
    // Parented to inhalt, so kopfAufbauen must create inhalt before this runs.
    einstellungen = new QGroupBox(QStringLiteral("Settings:"), inhalt);
    einstellungen->setObjectName(QStringLiteral("Einstellungs_Rahmen"));
    wortanfang = kasten("VokabelanfangIstSuchtext", QStringLiteral("Beginning of the word is search text"),
                        einstellungen);
    inFremdwort =
        kasten("Suchen_in_FB", QStringLiteral("Search in foreign language's meanings"), einstellungen);
    inDeutsch = kasten("Suchen_in_DB", QStringLiteral("Search in English meanings"), einstellungen);
    inAnmerkung = kasten("Suchen_in_Anmerkung", QStringLiteral("Search in annotations"), einstellungen);
    const std::array<QString, 2> orte{QStringLiteral("Search in all units"),
                                      QStringLiteral("Search in the selected unit")};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(orte[std::size_t(i)], einstellungen);
        // Both radio buttons share the object name Wo_Suchen; the "index" property, 0 or 1, tells
        // them apart.
        o->setObjectName(QStringLiteral("Wo_Suchen"));
        o->setProperty("index", i);
        // As siblings in one group box, the two buttons exclude each other automatically; neither
        // is checked here.
        woSuchen[std::size_t(i)] = o;
    }

    // Check boxes go down the left column, and the two search places fill rows 0 and 1 on the
    // right.
    auto* gitter = new QGridLayout(einstellungen);
    gitter->setHorizontalSpacing(24);
    gitter->addWidget(wortanfang, 0, 0);
    gitter->addWidget(inFremdwort, 1, 0);
    gitter->addWidget(inDeutsch, 2, 0);
    gitter->addWidget(inAnmerkung, 3, 0);
    gitter->addWidget(woSuchen[0], 0, 1);
    gitter->addWidget(woSuchen[1], 1, 1);
    gitter->setColumnStretch(1, 1);
    return einstellungen;
}

void VokabelSucheOberflaeche::ergebnisAufbauen() {
    // Five columns and no rows; the rows are added elsewhere. The parent is inhalt, but the table
    // gets its layout place later in aufbauen.
    ergebnis = new QTableWidget(0, 5, inhalt);
    ergebnis->setObjectName(QStringLiteral("Suchergebnis"));
    ergebnis->setAccessibleName(QStringLiteral("Search results"));
    GekuerzteZellenZeigen(ergebnis);
    ergebnis->verticalHeader()->hide();
    ergebnis->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any contiguous block of single cells can be selected, not whole rows as in the unit table.
    ergebnis->setSelectionMode(QAbstractItemView::ContiguousSelection);
    ergebnis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ergebnis->setWordWrap(false);
    ergebnis->setTabKeyNavigation(false); // Tab leaves the grid, as in every other control
    ergebnis->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ergebnis->horizontalHeader()->setHighlightSections(false);
    ergebnis->horizontalHeader()->setStretchLastSection(false);
    ergebnis->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; padding: 2px; border: 0; "
                       "border-right: 1px solid #8ea9d8; border-bottom: 1px solid #8ea9d8; }")
            .arg(vbFarbe(KopfFarbe).name()));
    // Row height is the font height plus 6 px.
    ergebnis->verticalHeader()->setDefaultSectionSize(ergebnis->fontMetrics().height() + 6);
    ergebnis->setMinimumWidth(twipsZuPixelX(11000));
    // At least 11000 twips wide and exactly 4200 twips high, so extra window height never goes to
    // the table.
    ergebnis->setFixedHeight(twipsZuPixelY(4200));
}

void VokabelSucheOberflaeche::menueAufbauen(QDialog* fenster) {
    pmnu = new QMenu(fenster);
    pmnu->setObjectName(QStringLiteral("PMnu"));
    pmnuSuchen = eintrag(pmnu, "PMnu_Suchen", QStringLiteral("Search"));
    pmnuKopieren = eintrag(pmnu, "PMnu_Tabelle_kopieren", QStringLiteral("Copy table"));
    pmnuLektion = eintrag(pmnu, "PMnu_Lekion_auswaehlen", QStringLiteral("Select unit"));
    pmnu->addSeparator()->setObjectName(QStringLiteral("PMnu_Line"));
    pmnuDrucken = eintrag(pmnu, "PMnu_Suchergebnis_drucken", QStringLiteral("Print search results..."));
}

void VokabelSucheOberflaeche::aufbauen(QDialog* fenster) {
    const Sonderzeichenleiste leiste = SonderzeichenleisteErzeugen(fenster);
    szRahmen = leiste.rahmen;
    szSchalter = leiste.schalter;
    // Caption of the special-character frame.
    szRahmen->label()->setText(QStringLiteral("NO PECULIARS"));
    kopfAufbauen(fenster);
    ergebnisAufbauen();
    menueAufbauen(fenster);

    // Relies on kopfAufbauen having given inhalt a QGridLayout; the table goes into row 2 across
    // all three columns.
    auto* innen = qobject_cast<QGridLayout*>(inhalt->layout());
    innen->addWidget(ergebnis, 2, 0, 1, 3);

    statusBar = new QStatusBar(fenster);
    statusBar->setObjectName(QStringLiteral("VokSuche_StatusBar"));
    statusBar->setSizeGripEnabled(false);
    statusPanel = new QLabel(statusBar);
    statusPanel->setObjectName(QStringLiteral("VokSuche_StatusBarPanel1"));
    // Plain text, so status messages built from search text are shown literally, never as markup.
    statusPanel->setTextFormat(Qt::PlainText);
    // Stretch 1 lets the panel fill the whole status bar.
    statusBar->addWidget(statusPanel, 1);

    LeisteUnterInhaltAnordnen(fenster, inhalt, szRahmen, statusBar);

    // Focus runs from the search field through the buttons, check boxes, radio buttons, print
    // button and special-character switch to the result table last; the group box itself is not in
    // the chain.
    QWidget::setTabOrder(suchtext, suchen);
    QWidget::setTabOrder(suchen, esc);
    QWidget::setTabOrder(esc, wortanfang);
    QWidget::setTabOrder(wortanfang, inFremdwort);
    QWidget::setTabOrder(inFremdwort, inDeutsch);
    QWidget::setTabOrder(inDeutsch, inAnmerkung);
    QWidget::setTabOrder(inAnmerkung, woSuchen[0]);
    QWidget::setTabOrder(woSuchen[0], woSuchen[1]);
    QWidget::setTabOrder(woSuchen[1], drucken);
    QWidget::setTabOrder(drucken, szSchalter);
    QWidget::setTabOrder(szSchalter, ergebnis);
}
