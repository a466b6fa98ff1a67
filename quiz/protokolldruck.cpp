/*
 * Lays out the protocol on a Druckblatt. drucken starts a landscape page and prints a title block
 * with the number of shown entries, then either a notice or the table. Each table column takes its
 * print position and cut width from werteSpalten. The count and the rows use the same
 * ProtokollEintragGezeigt filter, so the running numbers match the count. The date form is chosen
 * once per copy from the date column's width, and a full page repeats the title and heading line
 * before the next row.
 */
#include "quiz/protokolldruck.h"

#include "core/allgemeinesdatum.h"
#include "core/appstate.h"
#include "druck/druckblatt.h"
#include "druck/druckroutinen.h"
#include "quiz/protokollzeile.h"

#include <array>

namespace {

// Print column of each value and the column count it is cut to (0: never cut).
struct Druckspalte {
    qint32 spalte;
    qint32 kuerzen;
};
// Indexed by the column numbers of ProtokollZelle; only the last entry has a cut width of 0, so
// only that column is never cut.
constexpr std::array<Druckspalte, ProtokollSpalten> werteSpalten{{{0, 0},
                                                                  {7, 39},
                                                                  {46, 46},
                                                                  {92, 20},
                                                                  {112, 31},
                                                                  {143, 30},
                                                                  {173, 15},
                                                                  {188, 20},
                                                                  {208, 15},
                                                                  {223, 12},
                                                                  {235, 20},
                                                                  {255, 16},
                                                                  {271, 0}}};
constexpr int RichtigSpalte = 6; // its heading stands one column left of its values
constexpr int AbgefragtSpalte = 7;
constexpr int TabellenGroesse = 9;

} // namespace

ProtokollDruck::ProtokollDruck(const AppState& app, bool alleBenutzer, Datum jetzt)
    : app_(app)
    , alleBenutzer_(alleBenutzer)
    , jetzt_(jetzt) {}

int ProtokollDruck::anzahlGedruckt() const {
    // Entries are stored from index 1, and the bound keeps the loop inside the table whatever the
    // stored count is.
    const int anzahl = qBound(0, app_.ProtokollAnzahl, AppState::MaxProtokollEintraege);
    int k = 0;
    for (int i = 1; i <= anzahl; ++i)
        k += ProtokollEintragGezeigt(app_.ProtokollEintraege[std::size_t(i)], app_.Benutzer, alleBenutzer_);
    return k;
}

void ProtokollDruck::drucken(Druckblatt& d) const {
    DruckanfangQuerformat(d);
    const int k = anzahlGedruckt();
    DruckeFettzeile(d, 0, QStringLiteral("Protocol"));
    d.drucke(QStringLiteral(" "));
    titelblock(d, k);
    // An empty table and a filter that hides every entry get different notices. For example, 5
    // entries that all belong to another user give k = 0 and the second notice.
    if (app_.ProtokollAnzahl <= 0)
        DruckeFettzeile(d, 110, QStringLiteral("No entries existing."));
    else if (k < 1)
        DruckeFettzeile(d, 95, QStringLiteral("No entries of the current user existing."));
    else
        eintraege(d);
    DruckBeenden(d);
}

void ProtokollDruck::titelblock(Druckblatt& d, int anzahl) const {
    DruckeTitelzeile(d, QStringLiteral("Entries:"),
                     anzahl >= 1 ? QString::number(anzahl) : QStringLiteral("-"));
    DruckeTitelzeile(d, QStringLiteral("Users printed:"),
                     alleBenutzer_ ? QStringLiteral("all users") : QStringLiteral("current user"));
    DruckeTitelzeile(d, QStringLiteral("User:"), app_.Benutzer);
    DruckeTitelzeile(d, QStringLiteral("Date:"), AllgemeinesDatum(jetzt_, Datumsform::Lang));
    d.drucke(QStringLiteral(" "));
}

void ProtokollDruck::eintraege(Druckblatt& d) const {
    // The table size is set before DatumsformFuer measures the date texts.
    d.setzeGroesse(TabellenGroesse);
    // A date cut would be a wrong date: where the locale's text is too wide for the column, the dates go
    // in a shorter form.
    const Datumsform datumsform =
        DatumsformFuer([&d](const QString& text) { return d.textBreite(text); },
                       DruckSpaltenPlatz(d, werteSpalten[ProtokollDatumSpalte].kuerzen));
    DruckeTabellenKopf(d);
    // No lower bound is needed here: a negative count runs the loop zero times.
    const int anzahl = qMin(app_.ProtokollAnzahl, AppState::MaxProtokollEintraege);
    int nummer = 0;
    for (int i = 1; i <= anzahl; ++i) {
        const ProtokollEintrag& e = app_.ProtokollEintraege[std::size_t(i)];
        if (!ProtokollEintragGezeigt(e, app_.Benutzer, alleBenutzer_))
            continue;
        // Counted before the page check, so the numbers run on across pages and match the viewer's
        // row numbers.
        ++nummer;
        if (SeiteVoll(d)) {
            SeiteWechseln(d);
            DruckeFettzeile(d, 0, QStringLiteral("Protocol"));
            // A new page gets the same title, text size and heading line as the first page.
            d.setzeGroesse(TabellenGroesse);
            d.drucke(QStringLiteral(" "));
            DruckeTabellenKopf(d);
        }
        zeile(d, e, nummer, datumsform);
    }
    d.setzeGroesse(10);
}

void ProtokollDruck::zeile(Druckblatt& d, const ProtokollEintrag& e, int nummer,
                           Datumsform datumsform) const {
    for (int c = 0; c < ProtokollSpalten; ++c) {
        const Druckspalte s = werteSpalten[std::size_t(c)];
        const QString wert = ProtokollZelle(e, c, nummer, app_.AppLanguage, datumsform);
        // A cut width of 0 leaves the value whole; for example, the unit name starts at column 46
        // and is cut to 46 columns.
        DruckeInSpalte(d, s.spalte, s.kuerzen > 0 ? DruckTextKuerzen(d, wert, s.kuerzen) : wert,
                       c == ProtokollSpalten - 1);
    }
}

void ProtokollDruck::DruckeTabellenKopf(Druckblatt& d) {
    d.setzeUnterstrichen(true);
    for (int c = 0; c < ProtokollSpalten; ++c) {
        // Example: the Correct values start at column 173, so their heading starts at 172.
        const qint32 spalte = werteSpalten[std::size_t(c)].spalte - (c == RichtigSpalte ? 1 : 0);
        // Every other heading is the viewer's.
        const QString kopf = c == AbgefragtSpalte ? QStringLiteral("Quizzed") : ProtokollSpaltenkopf(c);
        DruckeInSpalte(d, spalte, kopf, c == ProtokollSpalten - 1);
    }
    d.setzeUnterstrichen(false);
}
