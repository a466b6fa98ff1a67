#pragma once

#include <QPrintDialog>

// The print dialog of every print. A print always prints all of its pages, so the dialog offers no choice
// of pages: Qt's own dialog shows its page range even when that option is off, and this one hides it.
class Druckdialog : public QPrintDialog {
    Q_OBJECT
public:
    // `dateiVorschlag`: the file proposed for a print to a file; "" leaves the dialog's own proposal.
    Druckdialog(QPrinter* drucker, QWidget* parent, QString dateiVorschlag = {});

    void setVisible(bool sichtbar) override;

private:
    void seitenwahlVerbergen();

    QString dateiVorschlag_;
};
