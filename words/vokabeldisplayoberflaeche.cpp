/*
 * Builds the unit table window's controls on a QDialog: a white info strip with the word count,
 * the display-order box, the annotation check box and a picture, then a popup menu, the
 * VokabelGitter grid and a row of four buttons. aufbauen runs the strip and menu builders first,
 * because its layout and tab order use the widgets they create. Everything hangs under one
 * vertical layout with no margins, so the strip spans the window's full width and the grid takes
 * all extra height. The picture is not in any layout, so bildPlatzPruefen must place it again
 * whenever the strip's size changes.
 */
#include "words/vokabeldisplayoberflaeche.h"

#include "widgets/masse.h"
#include "widgets/symbole.h"
#include "widgets/zugangsname.h"
#include "words/vokabelgitter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Heading colour for the grid's header sections, turned into a QColor by vbFarbe; its darker shade
// draws the section borders.
constexpr qint32 Ueberschriftfarbe = 0xFBCDB5;
constexpr qint32 Anzahlfarbe = 0xB16138;

// The window has no default button: Enter presses only the button that has the focus (the window does it).
QPushButton* knopf(const QString& name, const QString& text, QWidget* parent) {
    auto* k = new QPushButton(text, parent);
    k->setObjectName(name);
    k->setAutoDefault(false);
    return k;
}

QLabel* beschriftung(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// Returns the new action so the caller can keep it in a member and connect it.
QAction* eintrag(QMenu* menue, const QString& name, const QString& text) {
    QAction* a = menue->addAction(text);
    a->setObjectName(name);
    return a;
}

// Separators get object names too, so every item in the menu carries a design name.
void trenner(QMenu* menue, const QString& name) {
    menue->addSeparator()->setObjectName(name);
}

} // namespace

void VokabelDisplayOberflaeche::streifenAufbauen(QDialog* fenster) {
    infoStreifen = new QFrame(fenster);
    infoStreifen->setObjectName(QStringLiteral("frmInfoAndSettings"));
    infoStreifen->setFrameShape(QFrame::NoFrame);
    hintergrundSetzen(infoStreifen, Qt::white);
    // 880 - 240 is 640 twips, turned into pixels; with a fixed height, all vertical growth goes to
    // the grid below.
    infoStreifen->setFixedHeight(twipsZuPixelY(880 - 240));

    auto* anzahlText =
        beschriftung(QStringLiteral("Label1"), QStringLiteral("Number of words:"), infoStreifen);
    // Starts empty; only the word count is written here later.
    anzahl = beschriftung(QStringLiteral("D_ANZAHLVOKABELN"), QString(), infoStreifen);
    textfarbeSetzen(anzahl, vbFarbe(Anzahlfarbe));
    QFont fett = anzahl->font();
    fett.setBold(true);
    anzahl->setFont(fett);
    // Reserves room for five digits, so a count of up to 99999 does not widen the label or shift
    // the controls to its right.
    anzahl->setMinimumWidth(anzahl->fontMetrics().horizontalAdvance(QStringLiteral("00000")));

    auto* reihenfolgeText =
        beschriftung(QStringLiteral("Label"), QStringLiteral("Display order:"), infoStreifen);
    reihenfolge = new QComboBox(infoStreifen);
    reihenfolge->setObjectName(QStringLiteral("Anzeigereihenfolge"));
    // Item 0 puts the foreign word first; VokabelModell::fuellen treats reihenfolge 0 that way and
    // any other index as English first.
    reihenfolge->addItems(
        {QStringLiteral("Foreign language, English"), QStringLiteral("English, foreign language")});
    NachBeschriftungBenennen(reihenfolge, reihenfolgeText);

    anmerkungen = new QCheckBox(QStringLiteral("Show annotations"), infoStreifen);
    anmerkungen->setObjectName(QStringLiteral("AnmerkungenAnzeigen"));
    // Annotations are shown by default.
    anmerkungen->setChecked(true);
    anmerkungen->setBackgroundRole(QPalette::Window); // a button fills with the button colour otherwise
    hintergrundSetzen(anmerkungen, Qt::white);

    // A child of the strip but never added to its layout; bildPlatzPruefen sets its geometry and
    // visibility by hand.
    bild = new QLabel(infoStreifen);
    bild->setObjectName(QStringLiteral("imgIcon"));
    bild->setPixmap(SymbolBild(QStringLiteral("anzeigen"), 32));

    auto* zeile = new QHBoxLayout(infoStreifen);
    // Only a 120-twip left indent; the strip's own height and the layout's centring set the
    // vertical position.
    zeile->setContentsMargins(twipsZuPixelX(120), 0, 0, 0);
    zeile->setSpacing(6);
    zeile->addWidget(anzahlText);
    zeile->addWidget(anzahl);
    zeile->addSpacing(18);
    zeile->addWidget(reihenfolgeText);
    zeile->addWidget(reihenfolge);
    zeile->addSpacing(18);
    zeile->addWidget(anmerkungen);
    zeile->addStretch(1); // the picture stands outside the layout: it gives way when the room runs out
}

void VokabelDisplayOberflaeche::menueAufbauen(QDialog* fenster) {
    menue = new QMenu(QStringLiteral("PopupMenü"), fenster);
    menue->setObjectName(QStringLiteral("PMnu"));
    tabelleAktualisieren =
        eintrag(menue, QStringLiteral("PMnu_Tabelle_aktualisieren"), QStringLiteral("Refresh table"));
    trenner(menue, QStringLiteral("PMnu_Line"));
    importieren =
        eintrag(menue, QStringLiteral("PMnu_Vokabeln_importieren"), QStringLiteral("Import words ..."));
    exportieren =
        eintrag(menue, QStringLiteral("PMnu_Vokabeln_exportieren"), QStringLiteral("Export words ..."));
    trenner(menue, QStringLiteral("PMnu_Line2"));
    alleAuswaehlen = eintrag(menue, QStringLiteral("PMnu_Alle_auswaehlen"), QStringLiteral("Select all"));
    editieren = eintrag(menue, QStringLiteral("PMnu_Vokabeln_editieren"), QStringLiteral("Edit ..."));
    loeschen = eintrag(menue, QStringLiteral("PMnu_Vokabeln_löschen"), QStringLiteral("Delete"));
    trenner(menue, QStringLiteral("PMnu_Line3"));
    tauschen =
        eintrag(menue, QStringLiteral("PMnu_Bedeutungen_tauschen"), QStringLiteral("Exchange meanings"));
    trenner(menue, QStringLiteral("PMnu_Line4"));
    lektionDrucken = eintrag(menue, QStringLiteral("PMnu_Lektion_drucken"), QStringLiteral("Print unit..."));
}

void VokabelDisplayOberflaeche::aufbauen(QDialog* fenster) {
    streifenAufbauen(fenster);
    menueAufbauen(fenster);

    gitter = new VokabelGitter(fenster);
    // The same colour fills the sections, and its shade darker(130) draws their right and bottom
    // borders.
    const QColor kopf = vbFarbe(Ueberschriftfarbe);
    gitter->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; border: none; border-right: 1px solid "
                       "%2; border-bottom: 1px solid %2; padding: 1px 3px; }")
            .arg(kopf.name(), kopf.darker(130).name()));

    aktualisieren = knopf(QStringLiteral("Aktualisieren"), QStringLiteral("&Refresh"), fenster);
    drucken = knopf(QStringLiteral("Drucken"), QStringLiteral("&Print"), fenster);
    aendern = knopf(QStringLiteral("Vokabeln_ändern"), QStringLiteral("E&dit"), fenster);
    beenden = knopf(QStringLiteral("Beenden"), QStringLiteral("&Exit"), fenster);

    // The leading stretch pushes the four buttons to the right edge, 120 twips apart.
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(twipsZuPixelX(120));
    knoepfe->addStretch(1);
    for (QPushButton* k : {aktualisieren, drucken, aendern, beenden})
        knoepfe->addWidget(k);

    auto* gesamt = new QVBoxLayout(fenster);
    // No margins or spacing, so the strip touches the window edges and the lower part starts right
    // under it.
    gesamt->setContentsMargins(0, 0, 0, 0);
    gesamt->setSpacing(0);
    gesamt->addWidget(infoStreifen);
    auto* unten = new QVBoxLayout;
    // The top margin is 750 - 640 = 110 twips, the gap between the strip's bottom (640 twips) and
    // the grid's top.
    unten->setContentsMargins(twipsZuPixelX(80), twipsZuPixelY(750 - 640), twipsZuPixelX(75),
                              twipsZuPixelY(75));
    unten->setSpacing(twipsZuPixelY(120));
    // Stretch 1 gives the grid all spare height; the button row keeps its natural height.
    unten->addWidget(gitter, 1);
    unten->addLayout(knoepfe);
    gesamt->addLayout(unten, 1);

    // Chain of focusable controls: order box, check box, grid, then the buttons from left to
    // right; the labels and the picture take no focus.
    QWidget::setTabOrder(reihenfolge, anmerkungen);
    QWidget::setTabOrder(anmerkungen, gitter);
    QWidget::setTabOrder(gitter, aktualisieren);
    QWidget::setTabOrder(aktualisieren, drucken);
    QWidget::setTabOrder(drucken, aendern);
    QWidget::setTabOrder(aendern, beenden);
}

void VokabelDisplayOberflaeche::bildPlatzPruefen() {
    const QSize groesse = bild->sizeHint();
    // The picture's left edge leaves 350 - 240 = 110 twips between its right edge and the strip's
    // right edge; with a strip 600 px wide, a 32 px picture and that gap as 7 px, links is 561.
    const int links = infoStreifen->width() - (groesse.width() + twipsZuPixelX(350 - 240));
    bild->setGeometry(QRect(QPoint(links, (infoStreifen->height() - groesse.height()) / 2), groesse));
    // Visible only if the check box's right edge plus 50 twips stays left of the picture: with the
    // check box ending at 550 px and 50 twips as 3 px, 553 < 561 shows it.
    bild->setVisible(anmerkungen->geometry().right() + twipsZuPixelX(50) < links);
}
