/*
 * Builds the word editor's controls on a dialog. aufbauen makes a content widget and takes the
 * special-character bar and its switch from SonderzeichenleisteErzeugen. It then builds the grid
 * of captions and fields, the button column, and the counter row, which goes into the grid under
 * the fields. The order matters: the counter row places the back, next and bar-switch controls, so
 * the buttons must exist first. Last come a status bar with one stretching label and the tab
 * order. Every control is created with a parent, so the dialog owns it.
 */
#include "words/editoroberflaeche.h"

#include "widgets/dialogknoepfe.h"
#include "widgets/klickbild.h"
#include "widgets/sonderzeichenleiste.h"
#include "widgets/tastenregel.h"
#include "widgets/zugangsname.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Makes a bold blue counter label. Its parent is the counter's frame, so hiding that frame also
// hides the number.
QLabel* zaehlerLabel(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(56, 97, 177));
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// Builds three rows, each with a caption in column 0 and its field in column 1. Row 3, column 1 is
// left for the counter row, which aufbauen adds later.
QGridLayout* EditorOberflaeche::felderAufbauen() {
    name1 = new QLabel(inhalt);
    name1->setObjectName(QStringLiteral("SprachenName1"));
    // Plain text keeps a language name from being read as rich-text markup.
    name1->setTextFormat(Qt::PlainText);
    name2 = new QLabel(inhalt);
    name2->setObjectName(QStringLiteral("SprachenName2"));
    name2->setTextFormat(Qt::PlainText);
    auto* anmerkung = new QLabel(QStringLiteral("Annotation:"), inhalt);
    anmerkung->setObjectName(QStringLiteral("AnmerkungsBeschreibung"));

    aFeld = new QLineEdit(inhalt);
    aFeld->setObjectName(QStringLiteral("Eingabe_AFeld"));
    bFeld = new QLineEdit(inhalt);
    bFeld->setObjectName(QStringLiteral("Eingabe_BFeld"));
    zusatzFeld = new QLineEdit(inhalt);
    zusatzFeld->setObjectName(QStringLiteral("Eingabe_Zusatztextfeld"));
    for (QLineEdit* f : {aFeld, bFeld, zusatzFeld})
        f->setMinimumWidth(380);
    // A buddy lets the caption's mnemonic move the focus to its field.
    name1->setBuddy(aFeld);
    name2->setBuddy(bFeld);
    anmerkung->setBuddy(zusatzFeld);

    auto* felder = new QGridLayout;
    felder->setHorizontalSpacing(10);
    felder->addWidget(name1, 0, 0);
    felder->addWidget(aFeld, 0, 1);
    felder->addWidget(name2, 1, 0);
    felder->addWidget(bFeld, 1, 1);
    felder->addWidget(anmerkung, 2, 0);
    felder->addWidget(zusatzFeld, 2, 1);
    return felder;
}

// Builds one counter frame per mode ("Word n of m" and "Word n adding"); the editor shows only one
// at a time. This uses zurueck, vor and szSchalter, so knoepfeAufbauen and the bar must have run
// first.
QHBoxLayout* EditorOberflaeche::zaehlerAufbauen() {
    rahmenVeraendern = new QFrame(inhalt);
    rahmenVeraendern->setObjectName(QStringLiteral("FrameVokVeraendern"));
    vokabelNr = zaehlerLabel(QStringLiteral("Eingabe_VokabelNR"), rahmenVeraendern);
    vokabelnGesamt = zaehlerLabel(QStringLiteral("EingabeVokabelnGesamt"), rahmenVeraendern);
    auto* zeileV = new QHBoxLayout(rahmenVeraendern);
    // Zero margins keep the frame's row aligned with the fields above it.
    zeileV->setContentsMargins(0, 0, 0, 0);
    zeileV->addWidget(new QLabel(QStringLiteral("Word"), rahmenVeraendern));
    zeileV->addWidget(vokabelNr);
    zeileV->addWidget(new QLabel(QStringLiteral("of"), rahmenVeraendern));
    zeileV->addWidget(vokabelnGesamt);
    zeileV->addStretch(1);

    rahmenHinzufuegen = new QFrame(inhalt);
    rahmenHinzufuegen->setObjectName(QStringLiteral("FrameVokHinzufuegen"));
    neueVokabelNr = zaehlerLabel(QStringLiteral("Eingabe_NeueVokabelNR"), rahmenHinzufuegen);
    auto* zeileH = new QHBoxLayout(rahmenHinzufuegen);
    zeileH->setContentsMargins(0, 0, 0, 0);
    zeileH->addWidget(new QLabel(QStringLiteral("Word"), rahmenHinzufuegen));
    zeileH->addWidget(neueVokabelNr);
    zeileH->addWidget(new QLabel(QStringLiteral("adding"), rahmenHinzufuegen));
    zeileH->addStretch(1);

    auto* zaehler = new QHBoxLayout;
    zaehler->addWidget(rahmenVeraendern);
    zaehler->addWidget(rahmenHinzufuegen);
    zaehler->addStretch(1);
    zaehler->addWidget(zurueck);
    zaehler->addWidget(vor);
    zaehler->addSpacing(12);
    zaehler->addWidget(szSchalter);
    return zaehler;
}

// Creates the buttons. The back and next buttons start with no text; the editor's jump-mode switch
// gives them their arrows and tooltips.
QVBoxLayout* EditorOberflaeche::knoepfeAufbauen() {
    aendern = DialogKnopf(QStringLiteral("&Add"), QStringLiteral("Aendern"), inhalt);
    loeschen = DialogKnopf(QStringLiteral("&Delete word"), QStringLiteral("Vokabel_loeschen"), inhalt);
    zurueck = DialogKnopf(QString(), QStringLiteral("Eingabe_Zurück"), inhalt);
    vor = DialogKnopf(QString(), QStringLiteral("Eingabe_Vor"), inhalt);
    speichern = DialogKnopf(QStringLiteral("&Save unit"), QStringLiteral("Speichern"), inhalt);
    beenden = DialogKnopf(QStringLiteral("&Exit"), QStringLiteral("Beenden"), inhalt);
    hilfe = DialogKnopf(QStringLiteral("Hel&p"), QStringLiteral("cmdHelp"), inhalt);
    for (QPushButton* k : {zurueck, vor}) {
        // A fixed width keeps the row steady when the arrow text changes between "<-" and "<<-".
        k->setFixedWidth(48);
        NachTippBenennen(k); // they show arrows; their tooltips say what they do
    }

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(aendern);
    rechts->addWidget(loeschen);
    rechts->addSpacing(8);
    rechts->addWidget(speichern);
    rechts->addStretch(1);
    rechts->addWidget(hilfe);
    rechts->addWidget(beenden);
    return rechts;
}

// Builds everything under a new content widget. The bar frame and the status bar stay direct
// children of the dialog, so they can be placed under the content.
void EditorOberflaeche::aufbauen(QDialog* fenster) {
    inhalt = new QWidget(fenster);
    const Sonderzeichenleiste leiste = SonderzeichenleisteErzeugen(fenster);
    szRahmen = leiste.rahmen;
    szSchalter = leiste.schalter;
    // The switch is reparented into the content widget so it can sit in the counter row, while its
    // bar stays outside.
    szSchalter->setParent(inhalt);

    QGridLayout* felder = felderAufbauen();
    QVBoxLayout* rechts = knoepfeAufbauen();
    // This runs after knoepfeAufbauen because the counter row adds the back and next buttons
    // created there.
    felder->addLayout(zaehlerAufbauen(), 3, 1);

    auto* oben = new QHBoxLayout(inhalt);
    oben->setContentsMargins(12, 12, 12, 8);
    oben->setSpacing(16);
    // A stretch factor of 1 gives the field grid all extra width; the button column keeps its
    // natural size.
    oben->addLayout(felder, 1);
    oben->addLayout(rechts);

    statusBar = new QStatusBar(fenster);
    statusBar->setObjectName(QStringLiteral("StatusBar"));
    statusBar->setSizeGripEnabled(false);
    statusPanel = new QLabel(statusBar);
    statusPanel->setObjectName(QStringLiteral("StatusBarPanel1"));
    // A stretch of 1 lets the single panel fill the whole bar.
    statusBar->addWidget(statusPanel, 1);

    LeisteUnterInhaltAnordnen(fenster, inhalt, szRahmen, statusBar);

    // The fields, the button column from top to bottom, then the row under the fields from left to right.
    TabReihenfolge(
        {aFeld, bFeld, zusatzFeld, aendern, loeschen, speichern, hilfe, beenden, zurueck, vor, szSchalter});
}
