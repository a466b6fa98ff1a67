#pragma once

#include <QString>
#include <functional>

// The one way the core reaches the screen. The GUI implements it; tests script it.
class UserInterface {
public:
    // Platform message box styles and answers, by their numbers.
    enum Stil {
        OkOnly = 0,
        OkCancel = 1,
        AbortRetryIgnore = 2,
        YesNoCancel = 3,
        YesNo = 4,
        RetryCancel = 5,
        Critical = 16,
        Question = 32,
        Exclamation = 48,
        Information = 64,
        HelpButton = 16384
    };
    enum Antwort { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

    virtual ~UserInterface() = default;

    // Shows text under title with the style number's buttons and icon; answers the button pressed.
    virtual int meldung(const QString& text, int stil, const QString& titel) = 0;
    // The same, with a Help button (stil + HelpButton) that opens the help at the given topic.
    virtual int meldungMitHilfe(const QString& text, int stil, const QString& titel, int hilfeThema) {
        (void)hilfeThema;
        return meldung(text, stil, titel);
    }
    // A question that deletes or resets data: shown as meldungMitHilfe shows it (hilfeThema 0: no Help
    // button's topic), with the same text, buttons, icon and style, but with its safe answer, No, as the
    // default button, so that Enter alone destroys nothing.
    virtual int loeschfrage(const QString& text, int stil, const QString& titel, int hilfeThema) {
        return meldungMitHilfe(text, stil, titel, hilfeThema);
    }

    // Hourglass on (nested calls count) or off.
    virtual void beschaeftigt(bool an) = 0;

    // Font and printer lists of the platform.
    virtual bool schriftartInstalliert(const QString& name) = 0;
    virtual bool druckerVorhanden() = 0;

    // Main window refresh after the word table changed.
    virtual void abfrageBefehleAktivieren(bool an) = 0;
    virtual void statusleisteAktualisieren() = 0;
    virtual void vokabelAnzahlAnzeigen(int) {} // the word-count caption
    // The user path changed: drop the unit and list languages and units anew, reselecting LetzteSprache and
    // LetzteLektion.
    virtual void datenordnerNeuLesen() {}

    // Texts of the main window's language and unit lists (empty before it exists).
    virtual QString gewaehlteSprache() const = 0;
    virtual QString gewaehlteLektion() const = 0;

    // Panel 1 of the word search's status bar. The open search window takes the texts (setSuchstatusZiel);
    // without one they go nowhere.
    void suchstatusAnzeigen(const QString& text) {
        if (suchstatusZiel_)
            suchstatusZiel_(text);
    }
    void setSuchstatusZiel(std::function<void(const QString&)> ziel) { suchstatusZiel_ = std::move(ziel); }

private:
    std::function<void(const QString&)> suchstatusZiel_;
};

// Hourglass for the lifetime of a scope.
class BusyCursor {
public:
    explicit BusyCursor(UserInterface* ui)
        : ui_(ui) {
        if (ui_)
            ui_->beschaeftigt(true);
    }
    ~BusyCursor() {
        if (ui_)
            ui_->beschaeftigt(false);
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    UserInterface* ui_ = nullptr;
};
