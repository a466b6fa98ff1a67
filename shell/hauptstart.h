#pragma once

#include <QPointer>
#include <memory>

class AppState;
class FrmVokabelTrainer;
class SingleInstance;

// The rest of the start after the settings: the splash, which hands over to the main window, login and
// hints. A later start of the program brings the main window to the front.
class Hauptstart {
public:
    Hauptstart(AppState& st, SingleInstance& instanz);
    ~Hauptstart();
    Hauptstart(const Hauptstart&) = delete;
    Hauptstart& operator=(const Hauptstart&) = delete;

    FrmVokabelTrainer* hauptfenster() const { return haupt_.get(); }

    // Brings the main window to the front; false while there is none.
    bool nachVorne();

private:
    AppState& st_;
    std::unique_ptr<FrmVokabelTrainer> haupt_;
};
