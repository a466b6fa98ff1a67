#pragma once

#include <QScrollArea>

// A scroll area of texts that the keyboard scrolls: while it has the focus its frame is drawn in the
// highlight colour, as plainly as the focus shows on a button; without the focus it is the style's frame.
class FokusRollflaeche : public QScrollArea {
    Q_OBJECT
public:
    explicit FokusRollflaeche(QWidget* parent = nullptr);

    // Framed, or flat with no frame at all (and so no mark of the focus either).
    void setGerahmt(bool gerahmt);

protected:
    bool event(QEvent* e) override;
};
