/*
 * Turns a protocol entry into the texts of its 13 columns, which the viewer and the printout
 * share, and supplies the user filter and the window title. Column numbers are fixed cases in a
 * switch, and an out-of-range column gives an empty text.
 */
#include "quiz/protokollzeile.h"

#include "base/datumtext.h"
#include "core/allgemeinesdatum.h"
#include "core/lernstatus.h"
#include "core/tabellen.h"

#include <array>

namespace {

// Only codes 1..3 of the quizzed meaning have a text; any other code leaves the cell empty.
QString bedeutungText(qint32 bedeutung) {
    switch (bedeutung) {
    case 1:
        return QStringLiteral("Foreign language");
    case 2:
        return QStringLiteral("English");
    case 3:
        return QStringLiteral("Random");
    default:
        return QString();
    }
}

} // namespace

QString ProtokollSpaltenkopf(int spalte) {
    static const std::array<const char*, ProtokollSpalten> koepfe{
        "No.",    "Language", "Unit",  "M. Choice", "Quizzed meaning", "User",   "Correct",
        "Graded", "Percent",  "Grade", "Date",      "Duration",        "s/words"};
    // An index outside 0..12 gives an empty heading.
    return spalte >= 0 && spalte < ProtokollSpalten ? QString::fromLatin1(koepfe[std::size_t(spalte)])
                                                    : QString();
}

bool ProtokollEintragGezeigt(const ProtokollEintrag& e, const QString& benutzer, bool alleBenutzer) {
    // Compares upper-cased copies, so "abc" matches "ABC".
    return alleBenutzer || e.Benutzer.toUpper() == benutzer.toUpper();
}

QString ProtokollZelle(const ProtokollEintrag& e, int spalte, int nummer, const QString& appLanguage,
                       Datumsform datumsform) {
    switch (spalte) {
    case 0:
        return QString::number(nummer);
    case 1:
        return e.Sprache;
    case 2:
        return e.Lektion;
    case 3:
        // Only mode 1 reads Yes; every other value, 0 included, reads No.
        return e.Abfrageart == 1 ? QStringLiteral("Yes") : QStringLiteral("No");
    case 4:
        return bedeutungText(e.AbgefragteBedeutung);
    case 5:
        return e.Benutzer;
    case 6:
        return QString::number(e.Richtig);
    case 7:
        return QString::number(e.Abgefragt);
    case 8:
        return QString::number(e.Prozent) + QStringLiteral(" %");
    case 9:
        return NoteAlsText(e.Note, appLanguage);
    case ProtokollDatumSpalte:
        return DatumInForm(e.Datum, datumsform);
    case 11:
        return DatumText(e.Dauer, 3);
    case 12:
        // An empty time per word shows as a dash.
        return e.ZeitProVokabel.isEmpty() ? QStringLiteral("-") : e.ZeitProVokabel;
    default:
        return QString();
    }
}

QString ProtokollTitel(int gezeigt) {
    if (gezeigt == 0)
        return QStringLiteral("Protocol (No Entries)");
    if (gezeigt == 1)
        return QStringLiteral("Protocol (1 Entry)");
    // Any count other than 0 and 1, negatives included, takes the plural form.
    return QStringLiteral("Protocol (") + QString::number(gezeigt) + QStringLiteral(" Entries)");
}
