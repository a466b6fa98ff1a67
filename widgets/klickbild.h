#pragma once

#include <QLabel>

// A picture or label that reports clicks, double clicks and right-button presses and releases. Given a focus
// policy, it takes the focus like a link: Enter or Space then counts as a click.
class KlickBild : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void geklickt();
    void doppelgeklickt();
    void rechtsGedrueckt(const QPoint& global);
    void rechtsLosgelassen(const QPoint& global);
    void linksLosgelassen(const QPoint& global);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
