/*
 * Runs the OK step of a rename dialog. It checks the typed name and asks the decision function in
 * Art whether to refuse, do nothing or rename. A rename moves the entry on disk without replacing
 * anything. Art also supplies the texts, the file ending, the failure message and the AppState
 * member that remembers the new name.
 */
#include "shell/umbenennendialog.h"

#include "core/appstate.h"
#include "core/dateiablage.h"
#include "core/dateitests.h"

#include <QDir>
#include <QLineEdit>

UmbenennenDialog::UmbenennenDialog(AppState& app, Art art, QString ordner, QString quelle, QStringList liste,
                                   QString alt, QWidget* parent)
    : NamensDialog(app, art.titel, art.info, art.feldName, art.maxLaenge, parent)
    , art_(std::move(art))
    , ordner_(std::move(ordner))
    , quelle_(std::move(quelle))
    , liste_(std::move(liste))
    , alt_(std::move(alt)) {
    alterNameZeigen(art_.altFeldName, alt_);
}

void UmbenennenDialog::OK_Click() {
    const QString neu = feld()->text();
    const bool gueltig = NameGueltig(neu);
    // zielBelegt starts false and is only looked up for a valid, non-empty name that differs from
    // the old one, so an unchanged or invalid name never touches the disk.
    UmbenennenLage lage{alt_, liste_, IstSchreibgeschuetzt(quelle_), false};
    if (gueltig && !neu.isEmpty() && neu != alt_)
        lage.zielBelegt = zielBelegt(ordner_, alt_ + art_.endung, neu + art_.endung);
    const UmbenennenEntscheidung e = art_.entscheiden(neu, gueltig, lage);
    switch (e.weg) {
    case UmbenennenWeg::Ablehnen:
        melden(e.ablehnung.text, e.ablehnung.stil);
        return;
    case UmbenennenWeg::Nichts:
        reject();
        return;
    case UmbenennenWeg::Umbenennen:
        break;
    }
    if (!UmbenennenOhneErsetzen(quelle_, QDir(ordner_).filePath(neu + art_.endung))) {
        const Ablehnung f = art_.fehlgeschlagen();
        melden(f.text, f.stil);
        return;
    }
    // The name is remembered only after the move succeeded; on failure the dialog stays open with
    // the kind's message.
    app_.*art_.merken = neu;
    accept();
}
