#include "druck/drucker.h"

#include "druck/druckdialog.h"
#include "widgets/programmfont.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

QString& letzterOrdner() {
    static QString ordner;
    return ordner;
}

// The file the dialog proposes: the print's own name in the folder last printed to; "" before the first
// print to a file, where the dialog's own folder stays.
QString dateiVorschlag(const QPrinter& drucker, const QString& dateiname) {
    if (dateiname.isEmpty())
        return {};
    QString ordner = letzterOrdner();
    if (ordner.isEmpty() && !drucker.outputFileName().isEmpty())
        ordner = QFileInfo(drucker.outputFileName()).absolutePath();
    if (ordner.isEmpty())
        return {};
    QString name = dateiname;
    name.replace(u'/', u'_');
    return QDir(ordner).filePath(name + QStringLiteral(".pdf"));
}

int dialogZeigen(QPrinter& drucker, QWidget* parent, const QString& vorschlag) {
    Druckdialog dlg(&drucker, parent, vorschlag);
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

int DruckerDialog(QWidget* parent, const QString& dateiname) {
    QPrinter& drucker = Drucker();
    drucker.setCopyCount(1);
    const QString vorschlag = dateiVorschlag(drucker, dateiname);
    // With a file chosen last time, the dialog shows the printer's file name: it becomes this print's.
    if (!vorschlag.isEmpty() && drucker.outputFormat() == QPrinter::PdfFormat)
        drucker.setOutputFileName(vorschlag);
    const int kopien = testDialog() ? testDialog()(drucker) : dialogZeigen(drucker, parent, vorschlag);
    if (kopien >= 1 && drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty())
        letzterOrdner() = QFileInfo(drucker.outputFileName()).absolutePath();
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
