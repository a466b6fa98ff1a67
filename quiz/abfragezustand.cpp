/*
 * Keeps the running quiz's counters, clock, held-back history and word choice, and writes word
 * values, current word and direction into the shared AppState. vorbereiten resets everything and
 * sizes the asked-flags before anything is counted. Each round naechsteVokabelWaehlen picks a word
 * and sichereLetzteAbfragen records it in the history, while zaehleRichtig or zaehleFalsch update
 * percent and grade.
 */
#include "quiz/abfragezustand.h"

#include "base/zufall.h"
#include "core/appstate.h"
#include "core/lernstatus.h"
#include "core/lernwert.h"
#include "core/rundung.h"

#include <algorithm>
#include <cmath>

namespace {

// Each word starts every choice at this value and keeps it unless it is drawn or held back.
constexpr qint32 Startwert = 3000;
constexpr std::array<qint32, 5> Haltewerte{30000, 29000, 28000, 27000, 26000};

// A whole number 1..n from one draw: the integer part of n * r + 1.
int zufallsIndex(int n) {
    // Example: n = 10 and a draw of 0.95 give floor(9.5) + 1 = 10; the min keeps a draw that
    // reaches 1 from giving n + 1.
    const int k = int(std::floor(double(n) * Zufallswert())) + 1;
    return std::min(k, n);
}

} // namespace

AbfrageZustand::AbfrageZustand(AppState& state)
    : s_(state) {}

void AbfrageZustand::vorbereiten(bool multipleChoice) {
    multipleChoice_ = multipleChoice;
    MCAbfrageLetzte = multipleChoice;
    AbfrageLaeuft = true;
    BereitsAbgefragt.assign(s_.Vokabeln.size(), false);
    AnzahlVerschiedeneAbgefragt = 0;
    LetzteAbfragen.fill(0);
    TipGenutzt = false;
    AnzahlRichtig = 0;
    AnzahlFalsch = 0;
    AnzahlAbgefragt = 0;
    AnzahlAntworten = 0;
    AbfrageNote = 0;
    AbfrageProzent = 0;
    Stunden = 0;
    Minuten = 0;
    Sekunden = 0;
    AbfrageZeit = 0;
    AntwortEingabe.clear();
    AntwortAnzeige.clear();
}

// Up to two words the draw count equals n, up to 400 it is QuotientGerade(n, 2), and above that it
// is a fixed 200.
int AbfrageZustand::anzahlZiehungen(int n) {
    if (n < 3)
        return std::max(n, 0);
    if (n <= 400)
        return int(QuotientGerade(n, 2));
    return 200;
}

bool AbfrageZustand::zurueckgehalten(int index, int plaetze) const {
    for (int p = 0; p < plaetze; ++p) {
        if (LetzteAbfragen[std::size_t(p)] == index)
            return true;
    }
    return false;
}

// Setting 1 sets AbfrageRichtung true, 2 sets it false, and 3 lets a draw pick 1 or 2; any other
// setting leaves the direction unchanged and returns false.
bool AbfrageZustand::richtungWaehlen() {
    int bedeutung = s_.AbgefragteBedeutung;
    if (bedeutung == 3)
        bedeutung = int(std::floor(Zufallswert() * 2.0)) + 1;
    if (bedeutung == 1)
        s_.AbfrageRichtung = true;
    else if (bedeutung == 2)
        s_.AbfrageRichtung = false;
    else
        return false;
    return true;
}

AbfrageZustand::Wahl AbfrageZustand::naechsteVokabelWaehlen() {
    TipGenutzt = false;
    const int n = std::clamp(s_.VokabelAnzahl, 0, int(s_.Vokabeln.size()) - 1);
    auto wert = [this](int i) -> qint32& { return s_.Vokabeln[std::size_t(i)].Wert; };

    for (int i = 1; i <= n; ++i)
        wert(i) = Startwert;
    // Fewer than 10 words hold nothing back, 10 to 14 hold back the last two, and 15 or more the
    // last five; slot 0 is the newest.
    const int plaetze = n >= 15 ? 5 : (n >= 10 ? 2 : 0);
    for (int p = 0; p < plaetze; ++p) {
        const int i = LetzteAbfragen[std::size_t(p)];
        if (i >= 1 && i <= n)
            wert(i) = Haltewerte[std::size_t(p)];
    }

    Wahl wahl;
    wahl.richtungGesetzt = richtungWaehlen();
    const bool richtung = s_.AbfrageRichtung;

    // A held-back word keeps its value even when drawn, so it can never come out lowest; every other
    // drawn word is scored afresh from its history, the other direction first.
    const qint64 heute = HeuteTag();
    const int ziehungen = anzahlZiehungen(n);
    for (int z = 0; z < ziehungen; ++z) {
        const int k = zufallsIndex(n);
        if (zurueckgehalten(k, plaetze))
            continue;
        const Vokabel& v = s_.Vokabeln[std::size_t(k)];
        const qint64 andere = MitZufallsversatz(Wissenswert(v, !richtung, s_.Gewichte, heute));
        const qint64 diese = MitZufallsversatz(Wissenswert(v, richtung, s_.Gewichte, heute));
        // Weights this direction three to one: diese 2000 and andere 6000 give (6000 + 6000) / 4 =
        // 3000.
        wert(k) = Begrenzt32(QuotientGerade(3 * diese + andere, 4));
    }

    // The lowest value wins, and <= makes the later index win a tie; with no words the choice is
    // 0, for which frage and loesung return an empty string.
    int gewaehlt = n >= 1 ? 1 : 0;
    for (int i = 1; i <= n; ++i) {
        if (wert(i) <= wert(gewaehlt))
            gewaehlt = i;
    }
    s_.AktuelleVokabel = gewaehlt;
    wahl.vokabel = gewaehlt;
    return wahl;
}

void AbfrageZustand::sichereLetzteAbfragen() {
    // Moves each slot back one, dropping the oldest, and puts the current word in front; 0 marks
    // an empty slot, since chosen words start at 1.
    for (std::size_t p = LetzteAbfragen.size() - 1; p > 0; --p)
        LetzteAbfragen[p] = LetzteAbfragen[p - 1];
    LetzteAbfragen[0] = s_.AktuelleVokabel;
}

void AbfrageZustand::zaehleAntwort(bool richtig) {
    ++AnzahlAntworten;
    if (richtig)
        ++AnzahlRichtig;
    else
        ++AnzahlFalsch;
    ++AnzahlAbgefragt;
    // AnzahlAbgefragt has just grown, so the divisor is at least 1: 3 right of 4 give 300 / 4 =
    // 75.
    AbfrageProzent = qint32(QuotientGerade(qint64(AnzahlRichtig) * 100, AnzahlAbgefragt));
    AbfrageNote = NoteBerechnen(AbfrageProzent, multipleChoice_ ? 1 : 0);
}

void AbfrageZustand::zaehleRichtig() {
    zaehleAntwort(true);
}

void AbfrageZustand::zaehleFalsch() {
    zaehleAntwort(false);
}

std::optional<int> AbfrageZustand::alsAbgefragtMarkieren() {
    const int i = s_.AktuelleVokabel;
    // Gives no percent for an index outside the flags, for a word already counted, or once every
    // word is counted; with VokabelAnzahl 0 that last test also avoids dividing by zero. Example:
    // 5 of 20 give 25.
    if (i < 1 || i >= int(BereitsAbgefragt.size()) || AnzahlVerschiedeneAbgefragt >= s_.VokabelAnzahl ||
        BereitsAbgefragt[std::size_t(i)])
        return std::nullopt;
    BereitsAbgefragt[std::size_t(i)] = true;
    ++AnzahlVerschiedeneAbgefragt;
    return int(QuotientGerade(qint64(AnzahlVerschiedeneAbgefragt) * 100, s_.VokabelAnzahl));
}

void AbfrageZustand::uhrTick(const QString& dezimaltrenner) {
    if (++Sekunden >= 60) {
        Sekunden = 0;
        if (++Minuten >= 60) {
            Minuten = 0;
            ++Stunden;
        }
    }
    // AbfrageZeit is the elapsed time as a fraction of a day, and the time per word is kept in
    // tenths: 90 seconds over 4 answers give 225, shown as 22, separator, 5.
    const qint64 sekunden = qint64(Stunden) * 3600 + Minuten * 60 + Sekunden;
    AbfrageZeit = double(sekunden) / 86400.0;
    if (AnzahlAbgefragt < 1) {
        if (!multipleChoice_)
            ZeitProVokabel.clear();
        return;
    }
    ZeitProVokabel = zeitProVokabelText(QuotientGerade(sekunden * 10, AnzahlAbgefragt), dezimaltrenner);
}

QString AbfrageZustand::zeitProVokabelText(qint64 zehntel, const QString& dezimaltrenner) {
    return QString::number(zehntel / 10) + dezimaltrenner + QString::number(zehntel % 10);
}

QString AbfrageZustand::uhrText() const {
    const auto zwei = [](qint64 wert) { return QStringLiteral("%1").arg(wert, 2, 10, QLatin1Char('0')); };
    return zwei(Stunden % 24) + QLatin1Char(':') + zwei(Minuten) + QLatin1Char(':') + zwei(Sekunden);
}

QString AbfrageZustand::loesung() const {
    const int i = s_.AktuelleVokabel;
    if (i < 1 || i > s_.VokabelAnzahl || i >= int(s_.Vokabeln.size()))
        return {};
    const Vokabel& v = s_.Vokabeln[std::size_t(i)];
    return s_.AbfrageRichtung ? v.Fremdwort : v.Deutschwort;
}

QString AbfrageZustand::frage() const {
    const int i = s_.AktuelleVokabel;
    if (i < 1 || i > s_.VokabelAnzahl || i >= int(s_.Vokabeln.size()))
        return {};
    const Vokabel& v = s_.Vokabeln[std::size_t(i)];
    return s_.AbfrageRichtung ? v.Deutschwort : v.Fremdwort;
}
