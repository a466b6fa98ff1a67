/*
 * Converts between twips and pixels using the primary screen's logical DPI for each axis, falling
 * back to 96 dpi when there is no screen or it reports none. It also turns stored colour numbers
 * into QColor, and sets palette colours, a bold larger font or a dark edge on a widget. Each
 * conversion queries the screen on every call, so results follow a DPI change.
 */
#include "widgets/masse.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {

double dpi(bool horizontal) {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return 96.0;
    const double d = horizontal ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY();
    return d > 0 ? d : 96.0;
}

} // namespace

double twipsProPixelX() {
    // There are 1440 twips per inch, so a pixel is 15 twips at 96 dpi and 10 twips at 144 dpi.
    return 1440.0 / dpi(true);
}

double twipsProPixelY() {
    return 1440.0 / dpi(false);
}

int twipsZuPixelX(double twips) {
    // Rounds to the nearest pixel, halves away from zero: 22.5 twips at 96 dpi is 1.5, giving 2.
    return static_cast<int>(std::lround(twips / twipsProPixelX()));
}

int twipsZuPixelY(double twips) {
    return static_cast<int>(std::lround(twips / twipsProPixelY()));
}

double pixelZuTwipsX(int pixel) {
    return pixel * twipsProPixelX();
}

double pixelZuTwipsY(int pixel) {
    return pixel * twipsProPixelY();
}

QColor vbFarbe(qint32 wert) {
    const quint32 w = static_cast<quint32>(wert);
    // A top byte of 0x80 marks a system colour whose low byte picks a palette role; any other
    // value is read as red in the low byte, then green, then blue.
    if ((w & 0xFF000000u) == 0x80000000u) {
        const QPalette p = QGuiApplication::palette();
        switch (w & 0xFFu) {
        case 0x01: // desktop
            return QColor(0x3A, 0x6E, 0xA5);
        case 0x05: // window
            return p.color(QPalette::Base);
        case 0x08: // window text
            return p.color(QPalette::Text);
        case 0x0C: // application workspace: a mid grey that stays readable on light boxes
            return p.color(QPalette::Dark);
        case 0x0D: // highlight
            return p.color(QPalette::Highlight);
        case 0x0E:
            return p.color(QPalette::HighlightedText);
        case 0x11: // grey text
            return p.color(QPalette::Disabled, QPalette::Text);
        case 0x12: // button text
            return p.color(QPalette::ButtonText);
        default:
            // Unlisted system indices fall back to the window background colour.
            return p.color(QPalette::Window);
        }
    }
    // Example: 0x0000FF gives red (255, 0, 0) and 0xFF0000 gives blue; the top byte of a
    // non-system value is ignored.
    return QColor(int(w & 0xFF), int((w >> 8) & 0xFF), int((w >> 16) & 0xFF));
}

void hintergrundSetzen(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
    // Without auto-fill the Window colour would not be painted behind the widget.
    w->setAutoFillBackground(true);
}

void textfarbeSetzen(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, farbe);
    // All three roles are set so labels, editable fields and buttons each take the colour.
    p.setColor(QPalette::Text, farbe);
    p.setColor(QPalette::ButtonText, farbe);
    w->setPalette(p);
}

void fettVergroessern(QWidget* w, double faktor) {
    QFont f = w->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * faktor);
    w->setFont(f);
}

void dunkleKanteSetzen(QWidget* w) {
    auto* kante = new QGraphicsDropShadowEffect(w);
    kante->setOffset(1, 1);
    // A blur of 0 draws a sharp copy offset one pixel down and right, which shows as an edge.
    kante->setBlurRadius(0);
    kante->setColor(QColor(96, 96, 96));
    w->setGraphicsEffect(kante);
}
