/*
 * Chooses the export or import file. While a test function is set through setzeMappenDateiWahl,
 * that function answers and no dialog opens. Otherwise Qt's save or open dialog is shown.
 */
#include "words/mappendateiwahl.h"

#include <QFileDialog>

namespace {

std::function<QString(const MappenDateiWunsch&)>& testWahl() {
    static std::function<QString(const MappenDateiWunsch&)> w;
    return w;
}

} // namespace

QString MappenDateiWaehlen(QWidget* fenster, const MappenDateiWunsch& wunsch) {
    if (testWahl())
        return testWahl()(wunsch);
    if (wunsch.speichern)
        return QFileDialog::getSaveFileName(fenster, wunsch.titel, wunsch.startname, wunsch.filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    return QFileDialog::getOpenFileName(fenster, wunsch.titel, wunsch.startname, wunsch.filter);
}

void setzeMappenDateiWahl(std::function<QString(const MappenDateiWunsch&)> wahl) {
    testWahl() = std::move(wahl);
}
