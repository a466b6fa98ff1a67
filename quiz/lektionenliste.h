#pragma once

#include <QListWidget>

// A list of unit names in the multi-unit selection: several rows can be selected, Ctrl+A selects them
// all, and its rows can be dragged onto the other list or the window. A drag carries a type of its own, so
// that nothing dragged in from elsewhere moves a unit.
class LektionenListe : public QListWidget {
    Q_OBJECT
public:
    explicit LektionenListe(QWidget* parent = nullptr);

    static const QString mimeTyp;
    // Accepts a drag or drop that carries units and ignores any other; answers whether it was accepted.
    // A drop moves no row by itself: the dialog moves the units.
    static bool annehmen(QDropEvent* e);
    QStringList eintraege() const;
    QList<int> markierteZeilen() const;

signals:
    void ziehenBeginnt();
    void abgelegt();

protected:
    void startDrag(Qt::DropActions aktionen) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
