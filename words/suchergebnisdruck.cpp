/*
 * Lays out the printed search result. drucken starts a portrait page and prints the page head and
 * the title block, then the table head and one line per hit. Before each line it checks whether
 * the page is full; if it is, it changes the page and repeats the page head and the table head.
 * The hit table and its count are read from AppState at print time, while the search text,
 * language, unit and date are fixed at construction.
 */
#include "words/suchergebnisdruck.h"

#include "core/appstate.h"
#include "druck/druckblatt.h"
#include "druck/druckroutinen.h"

namespace {

// Print columns of the number, the foreign word, the meaning and the annotation; the two words are cut
// to 75 blanks, the annotation never.
constexpr qint32 NummerSpalte = 0;
// Each word column is exactly as wide as the gap to the next one: 7 + 75 = 82 and 82 + 75 = 157.
constexpr qint32 FremdSpalte = 7;
constexpr qint32 DeutschSpalte = 82;
constexpr qint32 AnmerkungSpalte = 157;
constexpr qint32 WortBreite = 75;
constexpr qint32 HinweisSpalte = 55;

} // namespace

SuchergebnisDruck::SuchergebnisDruck(const AppState& app, QString suchtext, bool alleLektionen,
                                     QString sprache, QString lektion, Datum heute)
    : app_(app)
    , suchtext_(std::move(suchtext))
    , alleLektionen_(alleLektionen)
    , sprache_(std::move(sprache))
    , lektion_(std::move(lektion))
    , heute_(heute) {}

void SuchergebnisDruck::drucken(Druckblatt& d) const {
    DruckanfangHochformat(d);
    seitenkopf(d);
    titelblock(d);
    d.drucke(QStringLiteral(" "));
    // Clamped so the loop never reads past the hit table; a zero or negative count prints the note
    // instead.
    const int anzahl = qBound(0, app_.SuchTrefferAnzahl, AppState::MaxSuchTreffer);
    if (anzahl > 0) {
        DruckeTabellenKopf(d);
        // Hits are numbered from 1, which is also their index in SuchTreffer.
        for (int i = 1; i <= anzahl; ++i) {
            if (SeiteVoll(d)) {
                SeiteWechseln(d);
                seitenkopf(d);
                DruckeTabellenKopf(d);
            }
            zeile(d, i);
        }
    } else {
        DruckeFettzeile(d, HinweisSpalte, QStringLiteral("Search had no success"));
    }
    DruckBeenden(d);
}

void SuchergebnisDruck::seitenkopf(Druckblatt& d) const {
    DruckeFettzeile(d, 0, QStringLiteral("Search result"));
    d.drucke(QStringLiteral(" "));
}

void SuchergebnisDruck::titelblock(Druckblatt& d) const {
    // Not clamped here: the title shows the count as stored, even where the table prints fewer
    // lines; zero or less shows "-".
    const int anzahl = app_.SuchTrefferAnzahl;
    DruckeTitelzeile(d, QStringLiteral("Search for:"), suchtext_.isEmpty() ? QStringLiteral("-") : suchtext_);
    DruckeTitelzeile(d, QStringLiteral("Language:"), sprache_);
    DruckeTitelzeile(d, QStringLiteral("Searched:"),
                     alleLektionen_ ? QStringLiteral("all units")
                                    : QStringLiteral("current unit (") + lektion_ + QStringLiteral(")"));
    DruckeTitelzeile(d, QStringLiteral("Number of Words:"),
                     anzahl > 0 ? QString::number(anzahl) : QStringLiteral("-"));
    DruckeTitelzeile(d, QStringLiteral("User:"), app_.Benutzer);
    DruckeDatumszeile(d, heute_);
}

void SuchergebnisDruck::DruckeTabellenKopf(Druckblatt& d) const {
    d.setzeUnterstrichen(true);
    DruckeInSpalte(d, NummerSpalte, QStringLiteral("No."), false);
    // The foreign column's heading is the language name, cut to the same width as the words
    // beneath it.
    DruckeInSpalte(d, FremdSpalte, DruckTextKuerzen(d, sprache_ + QStringLiteral(":"), WortBreite), false);
    DruckeInSpalte(d, DeutschSpalte, QStringLiteral("English:"), false);
    DruckeInSpalte(d, AnmerkungSpalte, QStringLiteral("Annotation:"), true);
    d.setzeUnterstrichen(false);
}

void SuchergebnisDruck::zeile(Druckblatt& d, int nummer) const {
    const SuchTrefferEintrag& t = app_.SuchTreffer[std::size_t(nummer)];
    DruckeInSpalte(d, NummerSpalte, QString::number(nummer), false);
    DruckeInSpalte(d, FremdSpalte, DruckTextKuerzen(d, t.Fremdwort, WortBreite), false);
    DruckeInSpalte(d, DeutschSpalte, DruckTextKuerzen(d, t.Deutschwort, WortBreite), false);
    DruckeInSpalte(d, AnmerkungSpalte, t.Anmerkung, true);
}
