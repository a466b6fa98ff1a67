/*
 * Settles the program folder and the user folder in AppState, stores them in the settings and
 * derives the fixed files that lie beside them. ProgrammPfadSetzen must come first, since the user
 * path is stored and read relative to ProgrammPfad. BenutzerPfadLaden then picks the user folder,
 * and PfadeInitialisieren writes the settings and builds the protocol, help, settings-file and
 * audio paths.
 */
#include "core/pfade.h"

#include "base/dateitest.h"
#include "base/relativerpfad.h"
#include "core/appstate.h"
#include "core/einstellungstabelle.h"
#include "core/protokolldatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Joins with a single "/"; with ProgrammPfad emptied for the root, "Help.html" becomes
// "/Help.html".
QString imOrdner(const QString& ordner, const QString& name) {
    return ordner + u'/' + name;
}

QString ruecksetzFrage(const QString& benutzerPfad, const QString& ziel) {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("There is no access to the last used user path") + crlf + crlf + u'\'' +
           benutzerPfad + QStringLiteral("/'") + crlf + crlf + QStringLiteral("possible.") +
           QStringLiteral("If the user path should be reset to the program directory") + crlf + crlf + u'\'' +
           ziel + QStringLiteral("/'") + crlf + crlf + QStringLiteral("should be reset click on Yes.") +
           QStringLiteral("When you want to end the application now you have to click on No.");
}

} // namespace

void ProgrammPfadSetzen(AppState& st, const QString& ordner) {
    QString pfad = QDir::cleanPath(ordner.isEmpty() ? QCoreApplication::applicationDirPath() : ordner);
    if (pfad == u"/")
        pfad.clear(); // so that ProgrammPfad + "/" + name never doubles the separator
    st.ProgrammPfad = pfad;
}

QString StandardBenutzerPfad() {
    // The folder is created here, so a fresh per-user folder passes the existence check in
    // BenutzerPfadLaden.
    const QString pfad = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QDir().mkpath(pfad);
    return pfad;
}

bool BenutzerPfadLaden(AppState& st) {
    const auto gespeichert =
        Einstellungsspeicher().roh(Einstellung::UserPath.abschnitt, Einstellung::UserPath.schluessel);
    // With no stored UserPath the per-user data folder is used; a stored one is resolved against
    // ProgrammPfad.
    st.BenutzerPfad = gespeichert ? PfadAusEinstellung(st, *gespeichert) : StandardBenutzerPfad();
    if (Existiert(st.BenutzerPfad + u'/'))
        return true;

    const QString ziel = StandardBenutzerPfad();
    // Any answer but Yes leaves the unreachable path in BenutzerPfad and returns false.
    if (st.ui().meldung(ruecksetzFrage(st.BenutzerPfad, ziel), UserInterface::Critical | UserInterface::YesNo,
                        QStringLiteral("Reset User Path?")) != UserInterface::Yes)
        return false;
    st.BenutzerPfad = ziel;
    // The reset is stored at once, relative to the program folder where RelativerPfad allows.
    BenutzerPfadSpeichern(st);
    return true;
}

void PfadeInitialisieren(AppState& st) {
    Einstellungsspeicher speicher;
    speicher.schreibe(Einstellung::EXEPath, st.ProgrammPfad);
    speicher.schreibe(Einstellung::EXEName,
                      QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    speicher.schreibe(Einstellung::UserPath, RelativerPfad(st, st.BenutzerPfad));
    speicher.schreibe(Einstellung::EXEVersion, AppState::Version);
    st.ProtokollPfad = imOrdner(st.BenutzerPfad, QStringLiteral("Protocol.prk"));
    st.HilfePfad = imOrdner(st.ProgrammPfad, QStringLiteral("Help.html"));
    st.EinstellungsdateiPfad = imOrdner(st.ProgrammPfad, QStringLiteral("Morvquil.ini"));
    st.MusikPfad = imOrdner(st.ProgrammPfad, QStringLiteral("Audio.mp3"));
}

void BenutzerPfadSpeichern(const AppState& st) {
    Einstellungsspeicher().schreibe(Einstellung::UserPath, RelativerPfad(st, st.BenutzerPfad));
}

// The derived paths are rebuilt first, so ProtokollLaden reads from the new ProtokollPfad; the
// selected language and unit are taken before the lists are read again.
void BenutzerPfadUebernehmen(AppState& st) {
    PfadeInitialisieren(st);
    ProtokollLaden(st);
    st.LetzteSprache = st.ui().gewaehlteSprache();
    st.LetzteLektion = st.ui().gewaehlteLektion();
    st.ui().datenordnerNeuLesen();
}

QString RelativerPfad(const AppState& st, const QString& pfad, bool* relativ) {
    return RelativerPfad(st.ProgrammPfad, pfad, relativ);
}

QString PfadAusEinstellung(const AppState& st, const QString& text) {
    return PfadAusEinstellung(st.ProgrammPfad, text);
}
