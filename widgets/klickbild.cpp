#include "widgets/klickbild.h"

#include <QMouseEvent>

void KlickBild::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton)
        emit rechtsGedrueckt(e->globalPosition().toPoint());
    e->accept(); // keeps the release with this label
}

void KlickBild::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint global = e->globalPosition().toPoint();
    if (e->button() == Qt::RightButton) {
        emit rechtsLosgelassen(global);
    } else if (e->button() == Qt::LeftButton) {
        emit linksLosgelassen(global);
        if (rect().contains(e->position().toPoint()))
            emit geklickt();
    }
    e->accept();
}

void KlickBild::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit doppelgeklickt();
    e->accept();
}
