/*
 * Sets up a list widget for selecting several rows and for dragging and dropping unit names. A
 * drag packs the texts of the selected rows, joined by newlines, as UTF-8 under the list's own
 * MIME type. Every incoming drag event goes through annehmen, which lets only that type through. A
 * drop is accepted with IgnoreAction, so the dragging side sees no move, and abgelegt tells the
 * listener to move the units.
 */
#include "quiz/lektionenliste.h"

#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

const QString LektionenListe::mimeTyp = QStringLiteral("application/x-morvellanquist-units");

LektionenListe::LektionenListe(QWidget* parent)
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    // 550 rows of one height: no need to measure each of them.
    setUniformItemSizes(true);
}

QStringList LektionenListe::eintraege() const {
    QStringList l;
    l.reserve(count());
    for (int i = 0; i < count(); ++i)
        l.append(item(i)->text());
    return l;
}

QList<int> LektionenListe::markierteZeilen() const {
    QList<int> zeilen;
    // The list has one column, so each selected row gives one index.
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        zeilen.append(i.row());
    return zeilen;
}

void LektionenListe::startDrag(Qt::DropActions) {
    // Emitted before the drag runs, since exec blocks until the drop or cancel.
    emit ziehenBeginnt();
    QStringList namen;
    for (const int zeile : markierteZeilen())
        namen.append(item(zeile)->text());
    auto* daten = new QMimeData;
    daten->setData(mimeTyp, namen.join(u'\n').toUtf8());
    QDrag ziehen(this);
    ziehen.setMimeData(daten);
    ziehen.exec(Qt::MoveAction);
}

bool LektionenListe::annehmen(QDropEvent* e) {
    if (!e->mimeData()->hasFormat(mimeTyp)) {
        e->ignore();
        return false;
    }
    if (e->type() == QEvent::Drop) {
        // The drop is taken, but with IgnoreAction, so the drag itself performs no move.
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
    } else {
        e->acceptProposedAction();
    }
    return true;
}

void LektionenListe::dragEnterEvent(QDragEnterEvent* e) {
    annehmen(e);
}

void LektionenListe::dragMoveEvent(QDragMoveEvent* e) {
    annehmen(e);
}

void LektionenListe::dropEvent(QDropEvent* e) {
    if (annehmen(e))
        emit abgelegt();
}

void LektionenListe::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_A && (e->modifiers() & Qt::ControlModifier)) {
        // Ctrl alone selects every row; with another modifier the key does nothing.
        if ((e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)
            selectAll();
        // Accepted in both cases, so the base class never handles Ctrl+A.
        e->accept();
        return;
    }
    QListWidget::keyPressEvent(e);
}
