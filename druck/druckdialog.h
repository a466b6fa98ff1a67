#pragma once

#include <QPrintDialog>

// The print dialog of every print. A print always prints all of its pages, so the dialog offers no choice
// of pages: Qt's own dialog shows its page range even when that option is off, and this one hides it.
class Druckdialog : public QPrintDialog {
    Q_OBJECT
public:
    Druckdialog(QPrinter* drucker, QWidget* parent);

    void setVisible(bool sichtbar) override;

private:
    void seitenwahlVerbergen();
};
