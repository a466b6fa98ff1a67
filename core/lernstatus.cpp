/*
 * Turns knowledge scores into grades and texts for the loaded unit and for the current word, and
 * decides when the unit grades must be computed again. LektionGeaendert raises a change counter.
 * LernstatusAktualisieren compares that counter, the word count and today's day with the values
 * stored by the last LernstatusBerechnen, and recomputes only when one of them differs.
 * LernstatusLaeuft guards against a nested run, which only copies the last-quiz date.
 */
#include "core/lernstatus.h"

#include "base/uhr.h"
#include "core/appstate.h"
#include "core/lernwert.h"
#include "core/rundung.h"

#include <cmath>

namespace {

// Grade and text of one direction from the average score of the unit; 0 and "" when it has no words.
void unitNote(AppState& s, bool richtung, qint64 heute, qint32& note, QString& text) {
    qint64 summe = 0;
    qint64 anzahl = 0;
    // The loop is bounded by both the count and the table size, so a count larger than the table
    // stops early. Each pass overwrites every word's Wert.
    for (int i = 1; i <= s.VokabelAnzahl && i < int(s.Vokabeln.size()); ++i) {
        VokabelWissenBerechnen(s, i, richtung, heute);
        summe += s.Vokabeln[std::size_t(i)].Wert;
        ++anzahl;
    }
    if (anzahl < 1) {
        note = 0;
        text.clear();
        return;
    }
    // For example, scores of 1400 and 1266 sum to 2666 and average 1333, which is grade 1.
    note = LernnoteAusWert(QuotientGerade(summe, anzahl));
    text = LernnoteText(richtung, note);
}

} // namespace

int NoteBerechnen(int prozent, int skala) {
    static constexpr int normal[] = {90, 75, 65, 50, 35};
    static constexpr int streng[] = {95, 80, 70, 55, 40};
    // For example, 68 percent is grade 3 on the normal scale and grade 4 on the strict one. 34
    // percent is grade 6 on either scale; only a negative percent gives 0.
    const int* grenzen = skala == 1 ? streng : normal;
    for (int note = 1; note <= 5; ++note) {
        if (prozent >= grenzen[note - 1])
            return note;
    }
    return prozent >= 0 ? 6 : 0;
}

int LernnoteAusWert(qint64 wert) {
    // k / 6 * 1600, halves to even
    static constexpr qint64 grenzen[] = {1333, 1067, 800, 533, 267};
    for (int i = 0; i < 5; ++i) {
        if (wert >= grenzen[i])
            return i + 1;
    }
    return 6;
}

QString LernnoteText(bool richtung, int note) {
    // A grade outside 1..6 gives only the prefix, such as "EN: ".
    const QString buchstabe = note >= 1 && note <= 6 ? QString(QChar(u'A' + (note - 1))) : QString();
    return (richtung ? QStringLiteral("FL: ") : QStringLiteral("EN: ")) + buchstabe;
}

void LernstatusBerechnen(AppState& s) {
    // A call during a running computation only copies the date, leaving the grades and
    // LernstatusStand as they were.
    if (s.LernstatusLaeuft) {
        s.LektionLetzteAbfrage = s.LektionAbgefragtAm;
        return;
    }
    s.LernstatusLaeuft = true;
    s.LektionNoteTextFL.clear();
    s.LektionNoteTextEN.clear();
    const qint64 heute = HeuteTag();
    unitNote(s, false, heute, s.LektionNoteEN, s.LektionNoteTextEN);
    unitNote(s, true, heute, s.LektionNoteFL, s.LektionNoteTextFL);
    s.LernstatusLaeuft = false;
    s.LektionLetzteAbfrage = s.LektionAbgefragtAm;
    // Stores what this result depends on, so LernstatusAktualisieren skips the work until one of
    // the three values changes.
    s.LernstatusStand = {s.LektionStand, s.VokabelAnzahl, heute};
}

void LektionGeaendert(AppState& s) {
    ++s.LektionStand;
}

void LernstatusAktualisieren(AppState& s) {
    const AppState::Lernstand jetzt{s.LektionStand, s.VokabelAnzahl, HeuteTag()};
    if (s.LernstatusStand != jetzt || s.LernstatusLaeuft)
        LernstatusBerechnen(s);
    else
        s.LektionLetzteAbfrage = s.LektionAbgefragtAm;
}

void VokabelNoteBerechnen(AppState& s) {
    const int i = s.AktuelleVokabel;
    // Requires a loaded word whose index lies within both the count and the table.
    if (s.VokabelAnzahl > 0 && i >= 1 && i <= s.VokabelAnzahl && i < int(s.Vokabeln.size())) {
        const qint64 heute = HeuteTag();
        VokabelWissenBerechnen(s, i, true, heute);
        const qint64 fl = s.Vokabeln[std::size_t(i)].Wert;
        // EN is computed last, so this word's Wert is left at its EN score.
        VokabelWissenBerechnen(s, i, false, heute);
        const qint64 en = s.Vokabeln[std::size_t(i)].Wert;
        s.VokabelNoteFL = LernnoteAusWert(fl);
        s.VokabelNoteEN = LernnoteAusWert(en);
        s.VokabelNoteTextFL = LernnoteText(true, s.VokabelNoteFL);
        s.VokabelNoteTextEN = LernnoteText(false, s.VokabelNoteEN);
        return;
    }
    s.VokabelNoteTextFL.clear();
    s.VokabelNoteTextEN.clear();
    s.VokabelNoteFL = 1;
    s.VokabelNoteEN = 1;
}

QString NoteAlsText(int note, const QString& appLanguage) {
    // "en" selects letters in any letter case; with letters, a grade outside 1..6 gives an empty
    // text, while digits show any number.
    if (appLanguage.toLower() == QLatin1String("en"))
        return note >= 1 && note <= 6 ? QString(QChar(u'A' + (note - 1))) : QString();
    return QString::number(note);
}

QString NoteAlsText(const AppState& s, int note) {
    return NoteAlsText(note, s.AppLanguage);
}

qint64 TageSeit(Datum datum) {
    if (datum == KeinDatum)
        return 0;
    // The time of day never counts; before 1899-12-30 the fraction runs forward from midnight.
    return qint64(datumAus(Jetzt().date())) - qint64(std::trunc(datum));
}

QString LetzteAbfrageText(qint64 tage) {
    if (tage == 0)
        return QStringLiteral("Last quiz was today");
    if (tage == 1)
        return QStringLiteral("Last quiz was yesterday");
    // 365 days reads as a year ago and 366 or more as more than a year; a negative count for a
    // future date falls into the "days ago" text.
    if (tage == 365)
        return QStringLiteral("Last quiz was a year ago");
    if (tage < 366)
        return QStringLiteral("Last quiz was ") + QString::number(tage) + QStringLiteral(" days ago");
    return QStringLiteral("Last quiz was more than a year ago");
}
