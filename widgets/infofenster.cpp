/*
 * Builds and places the one context-help popup. InfoFensterZeigen makes nothing while a popup is
 * visible. Otherwise it lays out the icon, title and text by hand in twips turned into pixels and
 * sizes the popup to the wrapped text. InfoFensterPlatz then sets it beside the given point,
 * flipped at the screen's right or bottom edge. A click, any key but Menu, or lost focus closes
 * it; the fixed explanations at the end take the same path.
 */
#include "widgets/infofenster.h"

#include "widgets/masse.h"
#include "widgets/symbole.h"
#include "widgets/zugangsname.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace {

// WA_DeleteOnClose deletes the popup when it closes, and that sets this guarded pointer back to
// null.
QPointer<FrmInformation> offen;

// This is the popup's width in twips; the layout below works in twips and converts each axis
// separately.
constexpr double fensterBreite = 4000;

void zeigen(const QString& titel, const QString& text, const QPoint& ort) {
    InfoFensterDaten d;
    d.Titel = titel;
    d.Art = 1;
    d.Text = text;
    d.X = ort.x();
    d.Y = ort.y();
    InfoFensterZeigen(d);
}

void zeigen(const QString& titel, const QString& text) {
    zeigen(titel, text, QPoint(MausX(), MausY()));
}

} // namespace

FrmInformation::FrmInformation(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint) {
    AlsErklaerungMelden(this);
    setObjectName(QStringLiteral("frmInformation"));
    setAttribute(Qt::WA_DeleteOnClose);
    hintergrundSetzen(this, Qt::white);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#frmInformation { background: white; border: 1px solid #404040; }"));
    bild_ = new QLabel(this);
    bild_->setObjectName(QStringLiteral("InfoImage"));
    kopf_ = new QLabel(this);
    kopf_->setObjectName(QStringLiteral("lblHeader"));
    kopf_->setTextFormat(Qt::PlainText);
    QFont f = kopf_->font();
    f.setBold(true);
    f.setPointSizeF(8.25);
    kopf_->setFont(f);
    beschreibung_ = new QLabel(this);
    beschreibung_->setObjectName(QStringLiteral("lblDescription"));
    beschreibung_->setTextFormat(Qt::PlainText);
    beschreibung_->setWordWrap(true);
    beschreibung_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The labels cover most of the popup and take its clicks themselves, so they are filtered to
    // close it as well.
    for (QLabel* l : {bild_, kopf_, beschreibung_})
        l->installEventFilter(this);
}

void FrmInformation::mousePressEvent(QMouseEvent*) {
    close();
}

void FrmInformation::keyPressEvent(QKeyEvent* e) {
    // The Menu key that opened the popup from the keyboard arrives here right after it.
    if (e->key() == Qt::Key_Menu)
        return;
    close();
}

void FrmInformation::focusOutEvent(QFocusEvent*) {
    close();
}

bool FrmInformation::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        close();
        // The click is consumed, so the label under it does nothing more with it after the close.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

QPoint InfoFensterPlatz(int mausX, int mausY, double breite, double hoehe, double bildschirmBreite,
                        double bildschirmHoehe, double tppx, double tppy) {
    // Negative pointer positions are held at 0 before pixels become twips.
    const double x = std::max(mausX, 0) * tppx;
    const double y = std::max(mausY, 0) * tppy;
    // With tppx 15 on a screen 19200 twips wide, a 4000-twip popup at x 1000 px (15000) ends at
    // 19000 and stays to the right; at x 1100 px (16500) it would end at 20500, so its left edge
    // becomes 12500.
    const double links = x + breite < bildschirmBreite ? x : x - breite;
    const double oben = y + hoehe < bildschirmHoehe ? y : y - hoehe;
    return QPoint(int(links), int(oben));
}

int MausX() {
    return QCursor::pos().x();
}

int MausY() {
    return QCursor::pos().y();
}

FrmInformation* InfoFensterOffen() {
    return offen && offen->isVisible() ? offen.data() : nullptr;
}

FrmInformation* InfoFensterZeigen(const InfoFensterDaten& daten) {
    // Only one popup is shown at a time; a request while one is visible answers null.
    if (InfoFensterOffen())
        return nullptr;
    const double tppx = twipsProPixelX();
    const double tppy = twipsProPixelY();
    auto* f = new FrmInformation;
    offen = f;
    f->setFixedWidth(twipsZuPixelX(fensterBreite));
    // The inside width is the popup's width less the one-pixel border on each side, counted in
    // twips.
    const double innen = fensterBreite - 2 * tppx;

    f->kopf()->setText(daten.Titel);
    f->setAccessibleName(daten.Titel);
    QString text = daten.Text;
    f->beschreibung()->setText(text.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    f->bild()->setPixmap(SymbolBild(QStringLiteral("info"), 32));
    f->bild()->setGeometry(twipsZuPixelX(100), twipsZuPixelY(100), 32, 32);

    QPalette p = f->kopf()->palette();
    p.setColor(QPalette::WindowText, vbFarbe(0xB16138));
    f->kopf()->setPalette(p);
    // The text column starts after a 100-twip margin, the 32-pixel icon and another 100 twips, and
    // keeps 150 twips free on its right.
    const double textLinks = 100 + 32 * tppx + 100;
    const double textBreite = innen - (textLinks + 150);
    // The title keeps its row even when empty; a taller platform font must not clip it.
    const int kopfHoehe = std::max(twipsZuPixelY(200), f->kopf()->fontMetrics().height());
    f->kopf()->setGeometry(twipsZuPixelX(textLinks), twipsZuPixelY(100), twipsZuPixelX(textBreite),
                           kopfHoehe);

    const int textOben = f->kopf()->y() + kopfHoehe + twipsZuPixelY(100);
    const int textB = twipsZuPixelX(textBreite);
    // The height comes from wrapping the text at the column's width; an empty text takes no
    // height.
    const int textH = daten.Text.isEmpty() ? 0 : f->beschreibung()->heightForWidth(textB);
    f->beschreibung()->setGeometry(twipsZuPixelX(textLinks), textOben, textB, textH);
    const int hoehe = textOben + textH + twipsZuPixelY(150);
    f->setFixedHeight(hoehe);

    // The point's own screen sets the edges to flip at; positions are made relative to that screen
    // and shifted back afterwards.
    const QScreen* s = QGuiApplication::screenAt(QPoint(daten.X, daten.Y));
    if (!s)
        s = QGuiApplication::primaryScreen();
    const QRect g = s ? s->geometry() : QRect(0, 0, 1024, 768);
    // The height goes in as twips (pixels times tppy) so that it matches the other twip inputs.
    const QPoint platz = InfoFensterPlatz(daten.X - g.x(), daten.Y - g.y(), fensterBreite, hoehe * tppy,
                                          g.width() * tppx, g.height() * tppy, tppx, tppy);
    f->move(g.x() + twipsZuPixelX(platz.x()), g.y() + twipsZuPixelY(platz.y()));
    f->show();
    // Focus lets a key press or a loss of focus close the popup.
    f->setFocus();
    return f;
}

void InfoLernstatus() {
    zeigen(QStringLiteral("Learning Progress"),
           QStringLiteral(
               "This field shows how well you manage the choosen unit.\r\nAbove you can see if you have a "
               "good grasp of the foreign language meaning and below of the English one."));
}

void InfoVokabelanzahl() {
    zeigen(QStringLiteral("Number of Words"),
           QStringLiteral("This field shows you how many words the unit consists of"));
}

void InfoLetzteAbfrage() {
    zeigen(QStringLiteral("Last quiz"),
           QStringLiteral("This field show when the choosen unit was quizzed the last time."));
}

Erklaerung ErklaerungAbfragen() {
    return {QStringLiteral("Quiz words"),
            QStringLiteral("Here you can have quizzed the words of the choosen unit.")};
}

Erklaerung ErklaerungEditieren() {
    return {QStringLiteral("Edit words"),
            QStringLiteral(
                "Here you can change the words of the selected unit, enter new words and delete them.")};
}

Erklaerung ErklaerungAnzeige() {
    return {QStringLiteral("Show words"),
            QStringLiteral("Here you can have the words of the selected unit enlisted and printed.")};
}

Erklaerung ErklaerungSuchen() {
    return {QStringLiteral("Word Search"),
            QStringLiteral("Here you can search words and use your vocabulary as a dictionary.")};
}

void ErklaerungZeigen(const Erklaerung& erklaerung, const QPoint& ort) {
    zeigen(erklaerung.titel, erklaerung.text, ort);
}
