/*
 * Builds the special-character bar. SonderzeichenleisteErzeugen makes a frame that holds a label
 * and a growing list of buttons, together with its on/off switch. The frame is laid under the
 * owner's content, and SonderzeichenleisteAufbauen then fills it, fitting the height either to the
 * buttons or to an edit prompt when the list is empty. Button places come from
 * SonderzeichenLayoutBerechnen in twips and are turned into pixels. The frame's width must be set
 * before the buttons are laid out, and the shown state is kept in one shared setting.
 */
#include "widgets/sonderzeichenleiste.h"

#include "basegui/schriften.h"
#include "core/appstate.h"
#include "core/einstellungstabelle.h"
#include "core/schriftzeichen.h"
#include "widgets/klickbild.h"
#include "widgets/masse.h"
#include "widgets/programmfont.h"
#include "widgets/sonderzeichenlayout.h"
#include "widgets/symbole.h"
#include "widgets/zugangsname.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>

namespace {

// The margin of the bar's row beside the content, left and right.
constexpr int LeistenRand = 12;

const QString bearbeitenTipp = QStringLiteral("Adjust by double click");

// Left and width go through the X conversion, top and height through the Y conversion, each on its
// own.
QRect inPixel(const QRect& twips) {
    return QRect(twipsZuPixelX(twips.left()), twipsZuPixelY(twips.top()), twipsZuPixelX(twips.width()),
                 twipsZuPixelY(twips.height()));
}

// Keeps the button's font except for the family, and sets it to 8 points with every style off; an
// empty family leaves the current one.
void schlichteSchrift(QPushButton* k, const QString& familie) {
    QFont f = k->font();
    if (!familie.isEmpty())
        f.setFamily(familie);
    f.setPointSizeF(8);
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    k->setFont(f);
}

// A button shows its character as it is: "&" would otherwise mark a shortcut and vanish.
void zeichenSetzen(QPushButton* k, const QString& zeichen) {
    // The property keeps the raw character, so a click reports it without the doubled ampersand.
    k->setText(QString(zeichen).replace(u'&', QStringLiteral("&&")));
    k->setProperty("zeichen", zeichen);
}

// The switch is found by name, so it may be a label showing a pixmap or a button showing an icon;
// without it nothing changes.
void schalterSetzen(QWidget* form, bool an) {
    auto* schalter = form->findChild<QWidget*>(QStringLiteral("Sonderzeichen"));
    if (!schalter)
        return;
    schalter->setToolTip(an ? QStringLiteral("Hide peculiars") : QStringLiteral("Show peculiars"));
    const QString bild = an ? QStringLiteral("sz_an") : QStringLiteral("sz_aus");
    if (auto* l = qobject_cast<QLabel*>(schalter))
        l->setPixmap(SymbolBild(bild, 16));
    else if (auto* b = qobject_cast<QAbstractButton*>(schalter))
        b->setIcon(Symbol(bild));
}

} // namespace

SonderzeichenRahmen::SonderzeichenRahmen(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("SZFrame"));
    setFrameShape(QFrame::StyledPanel);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("SZLabel"));
    label_->installEventFilter(this);
    // Button 0 is made at once; every later button copies its size and font and starts hidden.
    knopf(0);
}

QPushButton* SonderzeichenRahmen::knopf(int index) {
    // Creates every missing index up to the requested one, so the indices stay dense and each
    // button's "index" property matches its place in the list.
    while (knoepfe_.size() <= index) {
        const int i = int(knoepfe_.size());
        auto* k = new QPushButton(this);
        k->setObjectName(QStringLiteral("SZButton"));
        k->setProperty("index", i);
        k->setFocusPolicy(Qt::NoFocus); // the caret stays in the owner's text box
        if (i > 0) {
            k->resize(knoepfe_.first()->size());
            k->setFont(knoepfe_.first()->font());
            k->hide();
        }
        connect(k, &QPushButton::clicked, this,
                [this, k, i] { emit knopfGeklickt(i, k->property("zeichen").toString()); });
        knoepfe_.append(k);
    }
    return knoepfe_.at(index);
}

void SonderzeichenRahmen::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit bearbeitenGewuenscht();
    QFrame::mouseDoubleClickEvent(e);
}

bool SonderzeichenRahmen::eventFilter(QObject* o, QEvent* e) {
    if (o == label_ && e->type() == QEvent::MouseButtonDblClick) {
        emit bearbeitenGewuenscht();
        // Consumed, so the label itself does not handle the double click.
        return true;
    }
    return QFrame::eventFilter(o, e);
}

Sonderzeichenleiste SonderzeichenleisteErzeugen(QWidget* owner) {
    Sonderzeichenleiste l;
    l.rahmen = new SonderzeichenRahmen(owner);
    l.rahmen->hide();
    l.schalter = new KlickBild(owner);
    l.schalter->setObjectName(QStringLiteral("Sonderzeichen"));
    l.schalter->setPixmap(SymbolBild(QStringLiteral("sz_aus"), 16));
    l.schalter->setToolTip(QStringLiteral("Show peculiars"));
    NachTippBenennen(l.schalter);
    l.schalter->setCursor(Qt::PointingHandCursor);
    // Tab reaches it and Enter or Space switches the bar; a click leaves the caret in the owner's text box.
    l.schalter->setFocusPolicy(Qt::TabFocus);
    return l;
}

void LeisteUnterInhaltAnordnen(QWidget* fenster, QWidget* inhalt, SonderzeichenRahmen* rahmen,
                               QStatusBar* statusleiste) {
    auto* gesamt = new QVBoxLayout(fenster);
    gesamt->setContentsMargins(0, 0, 0, 0);
    gesamt->setSpacing(0);
    gesamt->addWidget(inhalt);
    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(LeistenRand, 0, LeistenRand, 8);
    zeile->addWidget(rahmen);
    gesamt->addLayout(zeile);
    gesamt->addWidget(statusleiste);
    // SetFixedSize makes the window take its layout's size hint, so showing or hiding the bar
    // resizes it.
    gesamt->setSizeConstraint(QLayout::SetFixedSize);
}

void LeisteUnterInhaltZeigen(AppState& app, QWidget* fenster, QWidget* inhalt, SonderzeichenRahmen* rahmen,
                             bool show) {
    // The first activation gives the content its laid-out width before the frame copies it; the
    // second lets the window take the bar's new height.
    fenster->layout()->activate();
    rahmen->setFixedWidth(inhalt->width() - 2 * LeistenRand);
    SonderzeichenleisteAufbauen(app, fenster, show);
    fenster->layout()->activate();
}

void SonderzeichenleisteAufbauen(AppState& app, QWidget* form, bool show) {
    if (!form)
        return;
    auto* rahmen = form->findChild<SonderzeichenRahmen*>(QStringLiteral("SZFrame"));
    if (!rahmen)
        return;
    const QList<QPushButton*> alle = rahmen->knoepfe();
    // Every button but the first is hidden before the rebuild, so a shorter list leaves no old
    // buttons showing.
    for (int i = 1; i < alle.size(); ++i)
        alle.at(i)->hide();

    if (!show) {
        rahmen->hide();
        schalterSetzen(form, false);
        return;
    }
    rahmen->hide();
    schalterSetzen(form, true);
    if (!form->isVisible() && form->layout())
        form->layout()->activate(); // a frame in a layout gets its width only then

    QLabel* label = rahmen->label();
    QPushButton* erster = rahmen->knopf(0);
    const double breite = pixelZuTwipsX(rahmen->width());

    // With no characters, button 0 becomes an edit button centred below a centred message, and its
    // empty character lets click handlers tell it apart.
    if (app.Sonderzeichen.isEmpty()) {
        const QString msSans = QStringLiteral("MS Sans Serif");
        schlichteSchrift(erster, SchriftartVorhanden(msSans, true) ? msSans : QString());
        erster->show();
        label->show();
        label->setText(QStringLiteral("No peculiars available"));
        label->adjustSize();
        erster->resize(twipsZuPixelX(SZLeerKnopfBreite), twipsZuPixelY(SZKnopfGroesse));
        const double labelHoehe = pixelZuTwipsY(label->height());
        // Button plus label plus 400 twips: 200 above the label, 100 between the label and the
        // button placed at labelHoehe + 300, and 100 below.
        rahmen->setFixedHeight(twipsZuPixelY(SZKnopfGroesse + labelHoehe + 400));
        label->move(twipsZuPixelX(breite / 2 - pixelZuTwipsX(label->width()) / 2),
                    twipsZuPixelY(SZErsteZeile));
        erster->move(twipsZuPixelX(breite / 2 - SZLeerKnopfBreite / 2.0), twipsZuPixelY(labelHoehe + 300));
        erster->setText(QStringLiteral("Adjust peculiars..."));
        erster->setProperty("zeichen", QString());
        rahmen->show();
        rahmen->setToolTip(bearbeitenTipp);
        label->setToolTip(bearbeitenTipp);
        return;
    }

    const QString familie = ProgrammFontPruefen(app);
    schlichteSchrift(erster, familie);
    erster->show();
    label->hide();
    label->clear();
    const QStringList zeichen = SchriftzeichenListe(app.Sonderzeichen);
    // The layout holds exactly one rectangle per character, so zeichen.at(i) stays in range.
    const SonderzeichenLayout l = SonderzeichenLayoutBerechnen(breite, int(zeichen.size()), twipsProPixelX());
    for (int i = 0; i < l.knoepfe.size(); ++i) {
        QPushButton* k = rahmen->knopf(i);
        k->setGeometry(inPixel(l.knoepfe.at(i)));
        k->setFont(erster->font());
        zeichenSetzen(k, zeichen.at(i));
        k->show();
    }
    rahmen->setFixedHeight(twipsZuPixelY(l.rahmenHoehe));
    rahmen->show();
    rahmen->setToolTip(bearbeitenTipp);
}

bool SonderzeichenStatusLaden(QWidget*) {
    return Einstellungsspeicher().lese(Einstellung::SonderzeichenStatus);
}

void SonderzeichenStatusSpeichern(QWidget*, bool sichtbar) {
    Einstellungsspeicher().schreibe(Einstellung::SonderzeichenStatus, sichtbar);
}
