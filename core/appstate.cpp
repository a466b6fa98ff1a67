#include "core/appstate.h"

namespace {

// Stands in while no window is attached (start-up, command-line tools): says nothing, declines questions.
class StilleOberflaeche final : public UserInterface {
public:
    int meldung(const QString&, int stil, const QString&) override {
        // The low three bits of `stil` select the buttons. Yes/No questions get No, OK-only
        // messages get Ok, and everything else gets Cancel.
        const int knoepfe = stil & 7;
        if (knoepfe == YesNo || knoepfe == YesNoCancel)
            return No;
        return knoepfe == OkOnly ? Ok : Cancel;
    }
    void beschaeftigt(bool) override {}
    bool schriftartInstalliert(const QString&) override { return true; }
    bool druckerVorhanden() override { return false; }
    void abfrageBefehleAktivieren(bool) override {}
    void statusleisteAktualisieren() override {}
    void vokabelAnzahlAnzeigen(int) override {}
    QString gewaehlteSprache() const override { return {}; }
    QString gewaehlteLektion() const override { return {}; }
};

} // namespace

AppState::AppState() = default;

UserInterface& AppState::ui() const {
    // One silent instance is shared by every AppState with no attached interface.
    static StilleOberflaeche still;
    return ui_ ? *ui_ : still;
}
