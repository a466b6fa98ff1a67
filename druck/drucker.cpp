#include "druck/drucker.h"

#include "druck/druckdialog.h"
#include "widgets/programmfont.h"

#include <QCoreApplication>
#include <QPrinter>
#include <memory>

namespace {

std::unique_ptr<QPrinter>& druckerHalter() {
    static std::unique_ptr<QPrinter> drucker;
    return drucker;
}

std::function<int(QPrinter&)>& testDialog() {
    static std::function<int(QPrinter&)> dialog;
    return dialog;
}

int dialogZeigen(QPrinter& drucker, QWidget* parent) {
    Druckdialog dlg(&drucker, parent);
    if (dlg.exec() != QDialog::Accepted)
        return -1;
    return drucker.copyCount();
}

} // namespace

QPrinter& Drucker() {
    auto& drucker = druckerHalter();
    if (!drucker) {
        drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The printer must go before the application's print support does.
        qAddPostRoutine([] { druckerHalter().reset(); });
    }
    return *drucker;
}

int DruckerDialog(QWidget* parent) {
    QPrinter& drucker = Drucker();
    drucker.setCopyCount(1);
    const int kopien = testDialog() ? testDialog()(drucker) : dialogZeigen(drucker, parent);
    // Copies are whole documents of our own; the printer printing copies as well would multiply them.
    drucker.setCopyCount(1);
    drucker.setCollateCopies(false);
    if (kopien < 1)
        return -1;
    return qMin(kopien, 32767);
}

void setzeDruckerDialog(std::function<int(QPrinter&)> dialog) {
    testDialog() = std::move(dialog);
}

void DruckerEinrichten(AppState& app, QPrinter& drucker, bool quer) {
    ProgrammFontPruefen(app);
    drucker.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    drucker.setCopyCount(1);
    drucker.setCollateCopies(false);
}

DruckFlaeche DruckFlaecheVon(const QPrinter& drucker) {
    const QRectF flaeche = drucker.pageLayout().paintRect(QPageLayout::Point);
    return DruckFlaeche{flaeche.width() * 20, flaeche.height() * 20};
}
