#include "shell/grosserknopf.h"

#include <QMouseEvent>

void GrosserKnopf::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        e->accept();
        emit rechtsGedrueckt();
        return;
    }
    QPushButton::mousePressEvent(e);
}
