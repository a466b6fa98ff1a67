#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

// The white band across the top of a small dialog: a dark blue prompt between two file icons. The icons
// take the picture of the main window's file icon: from the dialog's parent chain, else from the
// top-level window that has one.
class KopfBand : public QFrame {
    Q_OBJECT
public:
    KopfBand(const QString& text, QWidget* parent);

    QLabel* info() const { return info_; }

private:
    QLabel* info_ = nullptr;
};

// Lays a dialog out as the band across its top and, below it, the returned column with the usual margins;
// the dialog keeps the size its contents need.
QVBoxLayout* DialogMitBand(QWidget* dialog, QWidget* band);

// The same with the program dialogs' closer margins (6 under the band, 12 at the sides, 10 at the foot);
// the column takes any height the dialog gains, and the dialog's size is left to the caller.
QVBoxLayout* DialogMitBandEng(QWidget* dialog, QWidget* band);
