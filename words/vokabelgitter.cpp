/*
 * A QTableView over its own VokabelModell that draws its selection itself instead of letting Qt do
 * it. The view's selection mode is NoSelection, and auswahlZeigen always selects one range of
 * whole rows from the anchor row row_ to the current row. Keys, mouse presses and drags all move
 * only the current index, with NoUpdate, while erweitern_ tells aktuellGeaendert whether to keep
 * the anchor (extend the range) or move it along with the focus. Grid rows count from 1 for words,
 * with 0 for the heading row or none, so every call into the model subtracts 1. Right click,
 * double click and the menu key become signals.
 */
#include "words/vokabelgitter.h"

#include "widgets/gekuerztezelle.h"
#include "widgets/symbole.h"
#include "words/vokabelmodell.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Draws a row's learning-status picture in the middle of its cell, in its own 16 x 16 pixels.
class LernstatusDelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The base paint draws the background and selection first, so the picture sits on top of
        // the highlight.
        QStyledItemDelegate::paint(painter, option, index);
        const int nr = index.data(VokabelModell::BildRolle).toInt();
        // 0, meaning no picture, and any value outside 1..3 leave only the base paint.
        if (nr < 1 || nr > 3)
            return;
        const QPixmap& bild = bilder()[nr - 1];
        // The logical size keeps the picture at 16 x 16 whatever the pixmap's device pixel ratio.
        const QSize groesse = bild.deviceIndependentSize().toSize();
        QRect ziel(QPoint(0, 0), groesse);
        ziel.moveCenter(option.rect.center());
        painter->drawPixmap(ziel, bild);
    }

private:
    static const QPixmap* bilder() {
        // Function-local static: the three pixmaps are loaded once, at the first paint, and then
        // shared by every cell.
        static const QPixmap b[3] = {SymbolBild(QStringLiteral("lernstand_gut"), 16),
                                     SymbolBild(QStringLiteral("lernstand_mittel"), 16),
                                     SymbolBild(QStringLiteral("lernstand_schlecht"), 16)};
        return b;
    }
};

} // namespace

VokabelGitter::VokabelGitter(QWidget* parent)
    : QTableView(parent)
    , modell_(new VokabelModell(this)) {
    setObjectName(QStringLiteral("VokabelAnzeige"));
    setAccessibleName(QStringLiteral("Words"));
    GekuerzteZellenZeigen(this);
    setModel(modell_);
    // Column 1 is the one for which the model returns a BildRolle value.
    setItemDelegateForColumn(1, new LernstatusDelegat(this));
    // The selection is ours: one range of whole rows, kept from the start row and the focus.
    setSelectionMode(QAbstractItemView::NoSelection);
    // NoSelection stops user input from selecting; selectionModel()->select in auswahlZeigen still
    // works.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid instead of moving between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    // Fixed heights and widths: laying out 6000 rows must not measure them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Font height plus 4, but never under 18 px, so the 16 px status pictures fit in a row.
    verticalHeader()->setDefaultSectionSize(qMax(fontMetrics().height() + 4, 18));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Header clicks neither select a column nor sort.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on the heading reports row 0, the heading row in the grid's own numbering.
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { emit rechtsklick(0, horizontalHeader()->mapToGlobal(p)); });
    // Must follow setModel, which sets the selection model used here. Every move of the focus
    // passes through aktuellGeaendert.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& aktuell) { aktuellGeaendert(aktuell); });
}

int VokabelGitter::Rows() const {
    // Adds the heading row, so an empty table gives 1.
    return modell_->rowCount() + 1;
}

int VokabelGitter::Cols() const {
    return modell_->columnCount();
}

int VokabelGitter::RowSel() const {
    const QModelIndex aktuell = currentIndex();
    // 0 when nothing has the focus.
    return aktuell.isValid() ? aktuell.row() + 1 : 0;
}

int VokabelGitter::Col() const {
    const QModelIndex aktuell = currentIndex();
    // Gives 0 both for column 0 and for no focus.
    return aktuell.isValid() ? aktuell.column() : 0;
}

void VokabelGitter::setzeAuswahl(int row, int col, int rowSel) {
    const int rows = Rows();
    // Anything outside 1..Rows()-1 becomes 0, meaning no selection.
    row_ = row >= 1 && row < rows ? row : 0;
    const bool merken = erweitern_;
    // Keeps aktuellGeaendert from overwriting row_ with rowSel while the focus moves; the old flag
    // is restored after.
    erweitern_ = true; // the start row is given
    // The focus is set only with a valid rowSel and start row, its column clamped to 0..Cols()-1;
    // otherwise it is cleared. With 10 words, (3, 2, 7) puts the focus on model row 6, column 2,
    // and selects rows 3 to 7.
    if (rowSel >= 1 && rowSel < rows && row_ > 0)
        selectionModel()->setCurrentIndex(modell_->index(rowSel - 1, qBound(0, col, Cols() - 1)),
                                          QItemSelectionModel::NoUpdate);
    else
        selectionModel()->clearCurrentIndex();
    erweitern_ = merken;
    // Called directly because currentChanged does not fire when the focus does not change.
    auswahlZeigen();
}

int VokabelGitter::MouseRow(const QPoint& punkt) const {
    const int zeile = rowAt(punkt.y());
    // rowAt gives -1 below the last row; that becomes 0.
    return zeile < 0 ? 0 : zeile + 1;
}

void VokabelGitter::aktuellGeaendert(const QModelIndex& aktuell) {
    // While extending, the anchor stays put; without an anchor even an extending move starts a new
    // one at the focus.
    if (!erweitern_ || row_ == 0)
        row_ = aktuell.isValid() ? aktuell.row() + 1 : 0;
    auswahlZeigen();
}

void VokabelGitter::auswahlZeigen() {
    const int bis = RowSel();
    // No anchor or no focus means no selection at all.
    if (row_ == 0 || bis == 0) {
        selectionModel()->clearSelection();
        return;
    }
    const int letzteSpalte = qMax(0, Cols() - 1);
    // qMin/qMax let the range run either way: anchor 5 and focus 2 select model rows 1 to 4 across
    // all columns.
    const QItemSelection bereich(modell_->index(qMin(row_, bis) - 1, 0),
                                 modell_->index(qMax(row_, bis) - 1, letzteSpalte));
    selectionModel()->select(bereich, QItemSelectionModel::ClearAndSelect);
}

void VokabelGitter::zeileWaehlen(int zeile, bool erweitern) {
    // Rows outside 1..Rows()-1 are ignored, and the focus keeps its column.
    if (zeile < 1 || zeile >= Rows())
        return;
    const int spalte = currentIndex().isValid() ? currentIndex().column() : 0;
    erweitern_ = erweitern;
    selectionModel()->setCurrentIndex(modell_->index(zeile - 1, spalte), QItemSelectionModel::NoUpdate);
    // Cleared, not restored: only the current move extends.
    erweitern_ = false;
    auswahlZeigen();
}

void VokabelGitter::keyPressEvent(QKeyEvent* e) {
    // The base class moves the focus, and so emits currentChanged, inside this call, so Shift must
    // be recorded before it and cleared after.
    erweitern_ = e->modifiers().testFlag(Qt::ShiftModifier);
    QTableView::keyPressEvent(e);
    erweitern_ = false;
}

void VokabelGitter::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason); // the right button chooses rows only when it is released
        e->accept();
        return;
    }
    if (e->button() != Qt::LeftButton) {
        QTableView::mousePressEvent(e);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // The base press handler is not called, so Qt's own selection logic never runs on a left
    // press.
    const QModelIndex index = indexAt(e->position().toPoint());
    // A press on empty space leaves the selection and focus as they were.
    if (!index.isValid())
        return;
    ziehen_ = true;
    // A Shift press extends from the anchor; a plain press makes the pressed row the new anchor.
    erweitern_ = e->modifiers().testFlag(Qt::ShiftModifier);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    erweitern_ = false;
    auswahlZeigen();
}

void VokabelGitter::mouseMoveEvent(QMouseEvent* e) {
    // Only left-button drags that began on a cell are handled here.
    if (!ziehen_ || !(e->buttons() & Qt::LeftButton)) {
        QTableView::mouseMoveEvent(e);
        return;
    }
    // Dragging past the top or the bottom scrolls on by a row.
    const int y = e->position().toPoint().y();
    int zeile = MouseRow(e->position().toPoint());
    // Above the viewport: one row above the top visible row, but at least 1. Below it: one row
    // below the bottom visible row, but at most the last word.
    if (y < 0)
        zeile = qMax(1, MouseRow(QPoint(0, 0)) - 1);
    else if (y >= viewport()->height())
        zeile = qMin(Rows() - 1, MouseRow(QPoint(0, viewport()->height() - 1)) + 1);
    // Row 0 (empty space) and the row already focused change nothing.
    if (zeile >= 1 && zeile != RowSel()) {
        zeileWaehlen(zeile, true);
        // Keeps the new row in view, so each move past an edge scrolls one more row.
        scrollTo(currentIndex());
    }
}

void VokabelGitter::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        // The selection is not changed here; receivers get the row under the pointer (0 on the
        // heading or empty space) and the global position.
        emit rechtsklick(MouseRow(e->position().toPoint()), e->globalPosition().toPoint());
        e->accept();
        return;
    }
    if (e->button() == Qt::LeftButton)
        ziehen_ = false;
    QTableView::mouseReleaseEvent(e);
}

void VokabelGitter::mouseDoubleClickEvent(QMouseEvent* e) {
    // A left double click only emits doppelklick and is not passed on, so the base view does not
    // act on it.
    if (e->button() == Qt::LeftButton) {
        e->accept();
        emit doppelklick();
        return;
    }
    QTableView::mouseDoubleClickEvent(e);
}

void VokabelGitter::contextMenuEvent(QContextMenuEvent* e) {
    // Mouse requests are swallowed because mouseReleaseEvent already reported the right button.
    if (e->reason() == QContextMenuEvent::Mouse) {
        e->accept(); // the released right button opens the menu
        return;
    }
    const QRect zelle = visualRect(currentIndex());
    // A keyboard request opens the menu at the centre of the focused cell, or at the viewport's
    // top-left corner when no cell is visible or focused.
    const QPoint punkt = zelle.isValid() ? zelle.center() : QPoint(0, 0);
    emit menuTaste(viewport()->mapToGlobal(punkt));
}
