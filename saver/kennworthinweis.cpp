#include "saver/kennworthinweis.h"

#include "basegui/programmsymbol.h"

#include <QGridLayout>
#include <QSpacerItem>

std::unique_ptr<QMessageBox> KennwortHinweisErzeugen() {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Information, QStringLiteral("Morvellanquist Screensaver"),
        QStringLiteral("It is not possible to set a password."), QMessageBox::Ok);
    box->setWindowIcon(ProgrammSymbol());
    // A message box is as wide as its text; the title is longer and would be cut.
    if (auto* raster = qobject_cast<QGridLayout*>(box->layout()))
        raster->addItem(new QSpacerItem(TitelBreite(box->windowTitle()), 0, QSizePolicy::Minimum),
                        raster->rowCount(), 0, 1, raster->columnCount());
    return box;
}

void KennwortHinweis() {
    KennwortHinweisErzeugen()->exec();
}
