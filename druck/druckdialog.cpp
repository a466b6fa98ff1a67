#include "druck/druckdialog.h"

#include <QGroupBox>
#include <QLineEdit>

Druckdialog::Druckdialog(QPrinter* drucker, QWidget* parent, QString dateiVorschlag)
    : QPrintDialog(drucker, parent)
    , dateiVorschlag_(std::move(dateiVorschlag)) {
    setObjectName(QStringLiteral("dlgCommonDialog"));
    // Printing to a file stays possible: a PDF on a machine without a printer.
    setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    setPrintRange(QAbstractPrintDialog::AllPages);
}

void Druckdialog::setVisible(bool sichtbar) {
    QPrintDialog::setVisible(sichtbar);
    // The dialog sets its controls up again each time it shows.
    if (!sichtbar)
        return;
    seitenwahlVerbergen();
    // With a printer chosen last time, the file field would still hold the dialog's first proposal.
    if (auto* datei = findChild<QLineEdit*>(QStringLiteral("filename")); datei && !dateiVorschlag_.isEmpty())
        datei->setText(dateiVorschlag_);
}

void Druckdialog::seitenwahlVerbergen() {
    // Of the print range only "all pages" stays, and the page set (odd or even) that the printer applies.
    auto* bereich = findChild<QGroupBox*>(QStringLiteral("gbPrintRange"));
    if (!bereich)
        return;
    const QStringList bleiben{QStringLiteral("printAll"), QStringLiteral("pageSetLabel"),
                              QStringLiteral("pageSetCombo")};
    for (QWidget* w : bereich->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!bleiben.contains(w->objectName()))
            w->hide();
}
