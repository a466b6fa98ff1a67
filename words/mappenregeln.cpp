/*
 * Pure path, column and text rules for the workbook dialogs, built on the base routines for files
 * and fields.
 */
#include "words/mappenregeln.h"

#include "base/dateitest.h"
#include "base/recordschreiber.h"
#include "base/relativerpfad.h"
#include "core/appstate.h"
#include "core/vokabeltabelle.h"

#include <QDir>

namespace Mappenregeln {

DateiTeile Zerlegen(const QString& pfad) {
    // With no '/', lastIndexOf gives -1, so the name is the whole path and the folder is empty;
    // "/a/b.xlsx" gives "b.xlsx" and "/a/".
    const qsizetype schnitt = pfad.lastIndexOf(u'/');
    return {pfad.mid(schnitt + 1), pfad.left(schnitt + 1)};
}

bool ExportDateinameGueltig(const QString& pfad) {
    if (pfad == KeineDatei)
        return false;
    const DateiTeile t = Zerlegen(pfad);
    // ".xlsx" has five characters, so a length of six or more leaves at least one character before
    // it.
    return Existiert(t.ordner) && t.name.size() >= 6 && t.name.endsWith(u".xlsx", Qt::CaseInsensitive);
}

bool ImportDateinameGueltig(const QString& pfad) {
    return pfad != KeineDatei && Existiert(pfad) &&
           (pfad.endsWith(u".xls", Qt::CaseInsensitive) || pfad.endsWith(u".xlsx", Qt::CaseInsensitive));
}

bool SpaltenDoppelt(int deuSpalte, int freSpalte, int anmSpalte) {
    return deuSpalte == freSpalte || deuSpalte == anmSpalte || freSpalte == anmSpalte;
}

QString DateinameAusEinstellung(const AppState& app, const QString& gespeichert) {
    return PfadAusEinstellung(app.ProgrammPfad, gespeichert);
}

QString SauberMachen(const QString& text, qint32 laenge) {
    return FeldGekuerzt(FeldBereinigt(text), laenge);
}

std::pair<int, int> ExportWortbereich(int anzahl, std::optional<std::pair<int, int>> auswahl) {
    if (!auswahl)
        return {1, anzahl};
    // Example: selection (7, 2) with 5 words gives (2, 5); (0, 0) gives (1, 0), which is empty.
    const auto [a, b] = std::minmax(auswahl->first, auswahl->second);
    return {std::max(a, 1), std::min(b, anzahl)};
}

} // namespace Mappenregeln
