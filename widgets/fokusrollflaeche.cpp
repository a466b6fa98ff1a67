#include "widgets/fokusrollflaeche.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace {

// The focus mark's width: a frame of a single pixel would hardly show it.
constexpr int Markenbreite = 2;

} // namespace

FokusRollflaeche::FokusRollflaeche(QWidget* parent)
    : QScrollArea(parent) {
    setGerahmt(false);
}

void FokusRollflaeche::setGerahmt(bool gerahmt) {
    setFrameShape(gerahmt ? QFrame::StyledPanel : QFrame::NoFrame);
    // The texts keep out of the band the mark is drawn in.
    const int mehr = gerahmt ? std::max(0, Markenbreite - frameWidth()) : 0;
    setViewportMargins(mehr, mehr, mehr, mehr);
}

bool FokusRollflaeche::event(QEvent* e) {
    const bool ergebnis = QScrollArea::event(e);
    // The frame is painted with the area's own paint event; the mark goes over it.
    if (e->type() == QEvent::Paint && hasFocus() && frameShape() != QFrame::NoFrame) {
        QPainter maler(this);
        QPen stift(palette().color(QPalette::Active, QPalette::Highlight), Markenbreite);
        stift.setJoinStyle(Qt::MiterJoin);
        maler.setPen(stift);
        maler.setBrush(Qt::NoBrush);
        const qreal halb = Markenbreite / 2.0;
        maler.drawRect(QRectF(rect()).adjusted(halb, halb, -halb, -halb));
    }
    return ergebnis;
}
