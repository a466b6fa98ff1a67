/*
 * Builds the unit print. The constructor takes the language, unit, user and date once, when the
 * print starts. auftrag wraps layout and the three learning-status pictures into a print job.
 * layout writes the unit heading, the title block, the table head and one line per word onto the
 * Druckblatt. Before each word line it checks for a full page; on a new page only the unit heading
 * and the table head are repeated, not the title block.
 */
#include "words/lektionsdruck.h"

#include "base/uhr.h"
#include "core/appstate.h"
#include "core/lernwert.h"
#include "druck/druckblatt.h"
#include "druck/druckroutinen.h"
#include "widgets/symbole.h"
#include "words/vokabeldisplaylogik.h"

namespace {

// Print columns, in blanks from the left margin.
constexpr qint32 NummerSpalte = 0;
constexpr qint32 BildSpalte = 7;
constexpr qint32 ErsteSpalte = 13;
// Each meaning column is Wortbreite wide: 13 + 72 = 85 and 85 + 72 = 157. So a meaning shortened
// to 72 blanks ends where the next column begins.
constexpr qint32 ZweiteSpalte = 85;
constexpr qint32 AnmerkungSpalte = 157;
constexpr qint32 KeineWoerterSpalte = 55;
constexpr qint32 Wortbreite = 72; // blanks a meaning may fill

const QString leerzeile = QStringLiteral(" ");

} // namespace

Lektionsdruck::Lektionsdruck(const AppState& app, int reihenfolge, bool anmerkungen)
    : app_(app)
    , reihenfolge_(reihenfolge)
    , anmerkungen_(anmerkungen)
    , sprache_(app.ui().gewaehlteSprache())
    , lektion_(app.ui().gewaehlteLektion())
    , benutzer_(app.Benutzer)
    , heute_(datumAus(Jetzt())) {}

QList<QImage> Lektionsdruck::bilder() {
    // Drawn four times finer than on the screen: the printer has many dots to the picture's 240 twips.
    QList<QImage> b;
    // The order sets the picture numbers: zeile draws picture number n from index n - 1, so number
    // 1 is lernstand_gut and number 3 is lernstand_schlecht.
    for (const char* name : {"lernstand_gut", "lernstand_mittel", "lernstand_schlecht"})
        b << SymbolBild(QString::fromLatin1(name), 64).toImage();
    return b;
}

Druckauftrag Lektionsdruck::auftrag() const {
    // The lambda captures this, so this Lektionsdruck must stay alive for as long as the job may
    // run layout.
    return Druckauftrag{QStringLiteral("Word Display"), false, [this](Druckblatt& d) { layout(d); }, bilder(),
                        lektion_};
}

void Lektionsdruck::lektionsKopf(Druckblatt& d) const {
    DruckeFettzeile(d, 0, lektion_);
    d.drucke(leerzeile);
}

void Lektionsdruck::titelblock(Druckblatt& d) const {
    const int anzahl = app_.VokabelAnzahl;
    DruckeTitelzeile(d, QStringLiteral("Language:"), sprache_);
    // A count below 1, including a negative one, prints "-" instead of a number.
    DruckeTitelzeile(d, QStringLiteral("Number of Words:"),
                     anzahl >= 1 ? QString::number(anzahl) : QStringLiteral("-"));
    DruckeTitelzeile(d, QStringLiteral("User:"), benutzer_);
    DruckeDatumszeile(d, heute_);
    d.drucke(leerzeile);
}

void Lektionsdruck::DruckeTabellenKopf(Druckblatt& d) const {
    const QStringList k = DisplayUeberschriften(reihenfolge_, sprache_, anmerkungen_);
    d.setzeUnterstrichen(true);
    DruckeInSpalte(d, NummerSpalte, k.at(0), false);
    DruckeInSpalte(d, BildSpalte, k.at(1), false);
    DruckeInSpalte(d, ErsteSpalte, k.at(2), false);
    // The fourth heading ends the line unless annotations are on; then the fifth heading, in its
    // own column, ends it.
    DruckeInSpalte(d, ZweiteSpalte, k.at(3), !anmerkungen_);
    if (anmerkungen_)
        DruckeInSpalte(d, AnmerkungSpalte, k.at(4), true);
    d.setzeUnterstrichen(false);
}

void Lektionsdruck::zeile(Druckblatt& d, int i, qint64 heute) const {
    const Vokabel& v = app_.Vokabeln[std::size_t(i)];
    // i counts from 1, so the printed number is the word's index in Vokabeln.
    DruckeInSpalte(d, NummerSpalte, QString::number(i), false);
    DruckspalteHochformat(d, BildSpalte);
    // A grade outside 1..6 has no picture: nothing is drawn.
    if (const int bild = LernstatusBildNr(v, app_.Gewichte, heute); bild >= 1)
        d.bild(bild - 1, Bildgroesse, Bildgroesse);
    // A reihenfolge of 0 puts the foreign word in the first column; any other value puts the
    // English word first.
    const bool fremdZuerst = reihenfolge_ == 0;
    // A word with an empty annotation ends its line after the second column, just as when
    // annotations are off.
    const bool mitAnmerkung = anmerkungen_ && !v.Anmerkung.isEmpty();
    DruckeInSpalte(d, ErsteSpalte, DruckTextKuerzen(d, fremdZuerst ? v.Fremdwort : v.Deutschwort, Wortbreite),
                   false);
    DruckeInSpalte(d, ZweiteSpalte,
                   DruckTextKuerzen(d, fremdZuerst ? v.Deutschwort : v.Fremdwort, Wortbreite), !mitAnmerkung);
    if (mitAnmerkung)
        DruckeInSpalte(d, AnmerkungSpalte, v.Anmerkung, true);
}

void Lektionsdruck::layout(Druckblatt& d) const {
    DruckanfangHochformat(d);
    lektionsKopf(d);
    titelblock(d);
    // The count is clamped. A negative count prints the "No words existing." line, and a count
    // above MaxVokabeln prints only MaxVokabeln lines.
    const int anzahl = qBound(0, app_.VokabelAnzahl, AppState::MaxVokabeln);
    if (anzahl < 1) {
        DruckeFettzeile(d, KeineWoerterSpalte, QStringLiteral("No words existing."));
    } else {
        DruckeTabellenKopf(d);
        // The day is read once, so every line's status is judged against the same day even if the
        // print runs past midnight.
        const qint64 heute = HeuteTag();
        for (int i = 1; i <= anzahl; ++i) {
            // The check comes before each line, so a continued page starts with its heading and
            // table head before the next word.
            if (SeiteVoll(d)) {
                SeiteWechseln(d);
                lektionsKopf(d);
                DruckeTabellenKopf(d);
            }
            zeile(d, i, heute);
        }
    }
    DruckBeenden(d);
}
