/*
 * Starts the visible part of the program: a splash screen whose callback builds and shows the main
 * window, and a hook through which a later start of the program raises that window.
 */
#include "shell/hauptstart.h"

#include "core/appstate.h"
#include "shell/frmsinfo.h"
#include "shell/frmvokabeltrainer.h"
#include "widgets/hilfe.h"
#include "widgets/singleinstance.h"

Hauptstart::Hauptstart(AppState& st, SingleInstance& instanz)
    : st_(st) {
    instanz.setNachVorne([this] { return nachVorne(); });
    auto* splash = new FrmSInfo(st_, [this]() -> QWidget* {
        haupt_ = std::make_unique<FrmVokabelTrainer>(st_);
        haupt_->setHilfeAufruf([this](int thema) { HilfeThemaZeigen(st_, thema); });
        haupt_->show();
        return haupt_.get();
    });
    splash->show();
}

Hauptstart::~Hauptstart() = default;

bool Hauptstart::nachVorne() {
    // Until the splash has run its callback there is no main window, so a later start gets false.
    if (!haupt_)
        return false;
    haupt_->showNormal();
    haupt_->raise();
    haupt_->activateWindow();
    return true;
}
