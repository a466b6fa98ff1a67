#pragma once

#include <QTableView>

class VokabelModell;

// The unit table's grid "VokabelAnzeige" over a VokabelModell. It counts rows as the design's grid does:
// row 0 is the heading row and row i shows word i. Its selection is always one contiguous range of whole
// rows, from the row where it was started (Row) to the row it was extended to (RowSel), in either
// direction; the focus stands on RowSel.
class VokabelGitter : public QTableView {
    Q_OBJECT
public:
    explicit VokabelGitter(QWidget* parent = nullptr);

    VokabelModell& modell() const { return *modell_; }

    int Rows() const; // the heading row included
    int Cols() const;
    int Row() const { return row_; }
    int RowSel() const;
    int Col() const;

    // Selects rows row..rowSel (0 for none) with the focus on rowSel, column col.
    void setzeAuswahl(int row, int col, int rowSel);

    // The grid row at a point of the viewport: 0 on nothing.
    int MouseRow(const QPoint& punkt) const;

signals:
    // The right button was released over grid row `zeile` (0 for the heading row), at a global position.
    void rechtsklick(int zeile, const QPoint& global);
    void doppelklick();
    // The menu key asked for the popup menu.
    void menuTaste(const QPoint& global);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void aktuellGeaendert(const QModelIndex& aktuell);
    void auswahlZeigen();
    void zeileWaehlen(int zeile, bool erweitern);

    VokabelModell* modell_ = nullptr;
    int row_ = 0;            // where the selection starts
    bool erweitern_ = false; // the focus moves while Shift is held or the mouse drags: the range grows
    bool ziehen_ = false;
};
