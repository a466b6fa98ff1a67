/*
 * Decides whether a typed folder may become the user path and, if so, makes it the user path.
 * OrdnerUntersuchen gathers facts from the file system into an OrdnerBefund and stops at the first
 * fact that rules the folder out. PfadMangelBestimmen then reads those facts in a fixed order and
 * names the first defect. BenutzerPfadWechseln cleans the input and runs both steps; it then
 * either stores and applies the new path, or keeps the old one and tells the user why.
 */
#include "core/benutzerpfadwechsel.h"

#include "base/dateitest.h"
#include "core/appstate.h"
#include "core/pfade.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <unistd.h>
#include <vector>

namespace {

// Checks the effective group first, then the supplementary groups. The first getgroups call, with
// size 0, only counts them and the second fills the list; if the second call fails it answers -1,
// and the loop does not run at all.
bool inGruppe(uint gruppe) {
    if (gruppe == getegid())
        return true;
    const int anzahl = getgroups(0, nullptr);
    if (anzahl <= 0)
        return false;
    std::vector<gid_t> gruppen(std::size_t(anzahl), 0);
    const int gelesen = getgroups(anzahl, gruppen.data());
    for (int i = 0; i < gelesen; ++i)
        if (gruppen[std::size_t(i)] == gruppe)
            return true;
    return false;
}

// Creating a file in a folder needs its write and search bits for the class the user falls into.
bool schreibrechtLautModus(const QFileInfo& info) {
    // The three classes exclude each other, as the kernel applies them: an owner without the owner
    // bits gets false even when the group or other bits would allow writing.
    if (info.ownerId() == geteuid())
        return info.permission(QFile::WriteOwner) && info.permission(QFile::ExeOwner);
    if (inGruppe(info.groupId()))
        return info.permission(QFile::WriteGroup) && info.permission(QFile::ExeGroup);
    return info.permission(QFile::WriteOther) && info.permission(QFile::ExeOther);
}

bool schreibprobe(const QString& ordner) {
    // A hidden name of our own that no listing of languages, units or the protocol takes up.
    QTemporaryFile probe(ordner + QStringLiteral("/.morvquil-probe-XXXXXX"));
    // The probe is written and flushed, not just opened, so that a full or read-only mount shows
    // up; QTemporaryFile removes the probe when it goes out of scope.
    return probe.open() && probe.write("x", 1) == 1 && probe.flush();
}

bool gleicherOrdner(const QString& a, const QString& b) {
    // canonicalFilePath is empty for a path that does not exist, so a missing folder never equals
    // anything; symbolic links and ".." are resolved before the comparison.
    const QString ka = QFileInfo(a).canonicalFilePath();
    return !ka.isEmpty() && ka == QFileInfo(b).canonicalFilePath();
}

QString fallText(PfadMangel mangel, const QString& eingabe, const QString& gueltig) {
    const QString bleibt =
        QStringLiteral(". The last valid setting ('") + gueltig + QStringLiteral("') stays.");
    const QString pfad = QStringLiteral("The user path '") + eingabe + u'\'';
    switch (mangel) {
    case PfadMangel::Relativ:
        return pfad + QStringLiteral(" is not a full path beginning with '/'") + bleibt;
    case PfadMangel::KeinOrdner:
        return pfad + QStringLiteral(" is a file, not a directory") + bleibt;
    case PfadMangel::Programmordner:
        return pfad + QStringLiteral(" is the program directory, which holds no user data") + bleibt;
    case PfadMangel::NichtBeschreibbar:
        return pfad + QStringLiteral(" can't be written to") + bleibt;
    case PfadMangel::KeinPlatz:
        return pfad + QStringLiteral(" is on a drive without free space") + bleibt;
    case PfadMangel::Fehlt:
    case PfadMangel::Keiner:
        break;
    }
    // Reached for Fehlt only in practice: BenutzerPfadWechseln returns before it builds any
    // message for Keiner.
    return QStringLiteral("The user path doesn't exist, it had been reset to the last valid setting ('") +
           gueltig + QStringLiteral("').");
}

} // namespace

OrdnerBefund OrdnerUntersuchen(const QString& pfad, const QString& programmPfad) {
    OrdnerBefund b;
    b.leer = pfad.isEmpty();
    b.absolut = QDir::isAbsolutePath(pfad);
    const QFileInfo info(pfad);
    // An empty or relative path is never looked up, so the answer never depends on the working
    // folder. Fields after an early return keep their permissive defaults; PfadMangelBestimmen
    // never reaches them, because an earlier check already fails.
    b.existiert = !b.leer && b.absolut && info.exists();
    if (!b.existiert)
        return b;
    b.istOrdner = info.isDir();
    if (!b.istOrdner)
        return b;
    // When no program path is known, the root folder is compared instead, so the root itself is
    // refused.
    b.istProgrammordner = gleicherOrdner(pfad, programmPfad.isEmpty() ? QStringLiteral("/") : programmPfad);
    b.schreibrecht = schreibrechtLautModus(info);
    // This is -1 when the drive can't be queried; only 0 counts as full below.
    b.frei = QStorageInfo(pfad).bytesAvailable();
    // The probe runs only when the mode bits allow writing, so a folder that its bits refuse is
    // never written to.
    b.schreibprobe = b.schreibrecht && schreibprobe(pfad);
    return b;
}

PfadMangel PfadMangelBestimmen(const OrdnerBefund& b) {
    // Order matters. An empty path is also not absolute, yet "" sets leer and answers Fehlt;
    // "daten" answers Relativ.
    if (b.leer)
        return PfadMangel::Fehlt;
    if (!b.absolut)
        return PfadMangel::Relativ;
    if (!b.existiert)
        return PfadMangel::Fehlt;
    if (!b.istOrdner)
        return PfadMangel::KeinOrdner;
    if (b.istProgrammordner)
        return PfadMangel::Programmordner;
    if (!b.schreibrecht)
        return PfadMangel::NichtBeschreibbar;
    // This check comes before the probe, so a full drive, whose probe would fail too, is reported
    // as KeinPlatz. An unknown size of -1 passes on to the probe.
    if (b.frei == 0)
        return PfadMangel::KeinPlatz;
    if (!b.schreibprobe)
        return PfadMangel::NichtBeschreibbar;
    return PfadMangel::Keiner;
}

PfadMangel BenutzerPfadWechseln(AppState& st, const QString& eingabe) {
    // Written with or without a final separator, or with a doubled one, the same folder is no change.
    const QString pfad = eingabe.isEmpty() ? QString() : QDir::cleanPath(eingabe);
    if (!pfad.isEmpty() && pfad == st.BenutzerPfad)
        return PfadMangel::Keiner;
    const PfadMangel mangel = PfadMangelBestimmen(OrdnerUntersuchen(pfad, st.ProgrammPfad));
    if (mangel == PfadMangel::Keiner) {
        st.BenutzerPfad = pfad;
        BenutzerPfadSpeichern(st);
        BenutzerPfadUebernehmen(st);
        return mangel;
    }
    // When the last valid folder is gone as well, the default folder is stored and applied before
    // the message, so the message names the path that really stays.
    if (!Existiert(st.BenutzerPfad + u'/')) {
        st.BenutzerPfad = StandardBenutzerPfad();
        BenutzerPfadSpeichern(st);
        BenutzerPfadUebernehmen(st);
    }
    const QString titel = mangel == PfadMangel::Fehlt ? QStringLiteral("Path is not existing!")
                                                      : QStringLiteral("Path is not usable!");
    // The kept path is shown with a trailing '/', while the typed path is shown as typed, not as
    // cleaned.
    st.ui().meldung(fallText(mangel, eingabe, st.BenutzerPfad + u'/'), UserInterface::Critical, titel);
    return mangel;
}
