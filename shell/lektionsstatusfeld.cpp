/*
 * Builds the unit status panel from three bold captions that show help on a click, two value
 * labels and the two learning bars. It stacks them top to bottom in twip-based steps. Each
 * anzeigen call either fills the bars and the last-quiz date or hides everything below the word
 * count.
 */
#include "shell/lektionsstatusfeld.h"

#include "core/appstate.h"
#include "core/lernstatus.h"
#include "widgets/infofenster.h"
#include "widgets/klickbild.h"
#include "widgets/masse.h"

#include <QLocale>
#include <algorithm>

namespace {

KlickBild* ueberschrift(QWidget* parent, const char* name, const QString& text, void (*hilfe)()) {
    auto* l = new KlickBild(text, parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setIndent(twipsZuPixelX(120));
    l->setCursor(Qt::WhatsThisCursor);
    // The caption is the connection's context, so the connection ends with it; each caption calls
    // its own help function.
    QObject::connect(l, &KlickBild::geklickt, l, [hilfe] { hilfe(); });
    return l;
}

QLabel* wert(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPointSizeF(11);
    f.setBold(true);
    l->setFont(f);
    l->setIndent(twipsZuPixelX(120));
    return l;
}

} // namespace

Lektionsstatusfeld::Lektionsstatusfeld(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("InfoArea"));
    setFrameShape(QFrame::Box);
    // A panel of its own: clicks on it never reach the work area, whose right-button release opens the
    // popup menu.
    setAttribute(Qt::WA_NoMousePropagation);
    lblVokabelAnzahlDes_ =
        ueberschrift(this, "lblVokabelAnzahlDes", QStringLiteral("Number of Words"), &InfoVokabelanzahl);
    lblLernstatusDes_ =
        ueberschrift(this, "lblLernstatusDes", QStringLiteral("Learning Progress"), &InfoLernstatus);
    lblLetzteAbfrageDes_ =
        ueberschrift(this, "lblLetzteAbfrageDes", QStringLiteral("Last quiz"), &InfoLetzteAbfrage);
    Vokabelanzahl_ = wert(this, "Vokabelanzahl", QStringLiteral("0"));
    lblLetzteAbfrage_ = wert(this, "lblLetzteAbfrage", QStringLiteral("-"));
    balken_ = LernbalkenErzeugen(this);
    anordnen();
}

void Lektionsstatusfeld::anordnen() {
    // Width and gaps are given in twips and turned into pixels.
    const int breite = twipsZuPixelX(3600);
    const int rand = twipsZuPixelX(120);
    const int balkenHoehe = twipsZuPixelY(240);
    // Row heights take the larger of the twip size and the font's size hint plus a margin, so a
    // large font doesn't clip the text.
    const int zeile = std::max(twipsZuPixelY(300), lblLernstatusDes_->sizeHint().height() + 2);
    const int hoehe = std::max(twipsZuPixelY(400), Vokabelanzahl_->sizeHint().height() + 4);
    // y walks down the panel: caption, count, caption, first bar, second bar, caption, last quiz.
    // The final y plus hoehe becomes the panel's height.
    int y = 0;
    lblVokabelAnzahlDes_->setGeometry(0, y, breite, zeile);
    y += zeile;
    Vokabelanzahl_->setGeometry(0, y, breite, hoehe);
    y += hoehe + twipsZuPixelY(60);
    lblLernstatusDes_->setGeometry(0, y, breite, zeile);
    y += zeile + twipsZuPixelY(120);
    balken_.dnfBack->setGeometry(rand, y, breite - 2 * rand, balkenHoehe);
    y += balkenHoehe + twipsZuPixelY(90);
    balken_.fndBack->setGeometry(rand, y, breite - 2 * rand, balkenHoehe);
    y += balkenHoehe + twipsZuPixelY(150);
    lblLetzteAbfrageDes_->setGeometry(0, y, breite, zeile);
    y += zeile;
    lblLetzteAbfrage_->setGeometry(0, y, breite, hoehe);
    resize(breite, y + hoehe);
}

int Lektionsstatusfeld::volleHoehe() const {
    // Read from the last label's geometry set by anordnen, so it gives the full height even while
    // anzeigen has shrunk the panel. QRect's bottom is top + height - 1, hence the + 1.
    return lblLetzteAbfrage_->geometry().bottom() + 1;
}

void Lektionsstatusfeld::farbenSetzen() {
    textfarbeSetzen(Vokabelanzahl_, vbFarbe(0xB16138));
    textfarbeSetzen(lblLetzteAbfrage_, vbFarbe(0xB16138));
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblVokabelAnzahlDes_, lblLernstatusDes_, lblLetzteAbfrageDes_})
        hintergrundSetzen(w, vbFarbe(0xFBCDB5));
    hintergrundSetzen(this, vbFarbe(0xFFFFFF));
}

void Lektionsstatusfeld::vokabelAnzahlSetzen(int anzahl) {
    Vokabelanzahl_->setText(QString::number(anzahl));
}

void Lektionsstatusfeld::anzeigen(const AppState& app, bool lektionenDa) {
    const QList<QWidget*> block{balken_.fndState,  balken_.fndBack,   balken_.dnfBack,     balken_.dnfState,
                                lblLetzteAbfrage_, lblLernstatusDes_, lblLetzteAbfrageDes_};
    // With no saved words (zero or less) or no units, the block is hidden and the panel is cut at
    // the top of the learning caption. Only the word count then stays visible.
    if (app.VokabelAnzahlGespeichert <= 0 || !lektionenDa) {
        for (QWidget* w : block)
            w->hide();
        resize(width(), lblLernstatusDes_->y());
        return;
    }
    // The dnf bar shows the FL mark and text; the fnd bar below it shows the EN mark and text.
    LernbalkenZeichnen(balken_.dnfBack, balken_.dnfState, app.LektionNoteFL, app.LektionNoteTextFL, true);
    // KeinDatum marks a unit never quizzed. Any other date is shown in the locale's short format,
    // with a tooltip built from the days since.
    if (app.LektionLetzteAbfrage != KeinDatum) {
        lblLetzteAbfrage_->setText(
            QLocale().toString(datumZuDate(app.LektionLetzteAbfrage), QLocale::ShortFormat));
        lblLetzteAbfrage_->setToolTip(LetzteAbfrageText(TageSeit(app.LektionLetzteAbfrage)));
    } else {
        lblLetzteAbfrage_->setText(QStringLiteral("-"));
        lblLetzteAbfrage_->setToolTip(QStringLiteral("The unit wasn't quizzed yet"));
    }
    LernbalkenZeichnen(balken_.fndBack, balken_.fndState, app.LektionNoteEN, app.LektionNoteTextEN, true);
    for (QWidget* w : block)
        w->show();
    // Grows the panel back to the bottom of the last-quiz label, the same height volleHoehe
    // reports.
    resize(width(), lblLetzteAbfrage_->y() + lblLetzteAbfrage_->height());
}
