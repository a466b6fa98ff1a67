/*
 * Edits the word table held in AppState, whose words sit in slots 1 to VokabelAnzahl with
 * AktuelleVokabel marking one of them. Adding, deleting and swapping keep the count and the
 * current word consistent and call LektionGeaendert after each change.
 */
#include "core/vokabeltabelle.h"

#include "base/recordschreiber.h"
#include "core/appstate.h"
#include "core/lernstatus.h"

#include <algorithm>
#include <utility>

// A grenze of zero or less means no limit; the cut counts UTF-16 units.
QString FeldGekuerzt(const QString& text, qint32 grenze) {
    if (grenze <= 0 || text.size() <= grenze)
        return FeldBereinigt(text);
    QString ergebnis = FeldBereinigt(QStringView(text).left(grenze));
    // When the cleaned cut ends in a high surrogate, that unit is dropped: "ab" followed by an
    // emoji, cut at 3, gives "ab".
    if (!ergebnis.isEmpty() && ergebnis.back().isHighSurrogate())
        ergebnis.chop(1);
    return ergebnis;
}

bool VokabelHinzufuegen(AppState& s, const QString& fremdwort, const QString& deutschwort,
                        const QString& anmerkung) {
    // MaxWordsPerUnit is clamped to 0..MaxVokabeln, so a negative setting admits no word.
    const int grenze = qBound(0, s.MaxWordsPerUnit, AppState::MaxVokabeln);
    if (s.VokabelAnzahl >= grenze)
        return false;
    ++s.VokabelAnzahl;
    Vokabel& v = s.Vokabeln[s.VokabelAnzahl];
    // The slot may still hold a word from an earlier deletion, so it is reset before it is filled.
    v = Vokabel{};
    v.Fremdwort = FeldGekuerzt(fremdwort, s.MaxLenWordMeanings);
    v.Deutschwort = FeldGekuerzt(deutschwort, s.MaxLenWordMeanings);
    v.Anmerkung = FeldGekuerzt(anmerkung, s.MaxLenWordAnnotation);
    s.AktuelleVokabel = s.VokabelAnzahl;
    LektionGeaendert(s);
    return true;
}

bool VokabelLoeschen(AppState& s) {
    const int n = s.VokabelAnzahl;
    const int c = s.AktuelleVokabel;
    if (n <= 0 || c <= 0 || c > n || n > AppState::MaxVokabeln)
        return false;
    // Slots c+1..n move down one; with n 5 and c 2, the former word 3 becomes the current word 2.
    if (c < n)
        std::copy(s.Vokabeln.begin() + c + 1, s.Vokabeln.begin() + n + 1, s.Vokabeln.begin() + c);
    else
        s.AktuelleVokabel = c - 1;
    // Deleting the last word moves the current word back, to 0 when it was the only one.
    s.VokabelAnzahl = n - 1;
    LektionGeaendert(s);
    return true;
}

namespace {

// The words of von..bis that exist, lowest first; empty (erster > letzter) when there are none.
std::pair<int, int> wortbereich(const AppState& s, int von, int bis) {
    const int anzahl = qBound(0, s.VokabelAnzahl, AppState::MaxVokabeln);
    // Bounds may come in either order and are clipped to 1..anzahl: with 5 words, 8..3 gives 3..5,
    // and 9..7 gives 7..5, which is empty.
    return {qMax(1, qMin(von, bis)), qMin(anzahl, qMax(von, bis))};
}

} // namespace

void BedeutungenTauschen(AppState& s, int von, int bis) {
    const auto [erster, letzter] = wortbereich(s, von, bis);
    for (int i = erster; i <= letzter; ++i) {
        Vokabel& v = s.Vokabeln[std::size_t(i)];
        // The histories swap with the words so each result stays with the side that was answered.
        std::swap(v.Fremdwort, v.Deutschwort);
        std::swap(v.ErgebnisseEN, v.ErgebnisseFL);
        std::swap(v.AbfragedatumEN, v.AbfragedatumFL);
    }
    // LektionGeaendert runs even when the range is empty.
    LektionGeaendert(s);
}

bool VokabelnLoeschen(AppState& s, int von, int bis) {
    const auto [erster, letzter] = wortbereich(s, von, bis);
    if (erster > letzter)
        return false;
    const int anzahl = s.VokabelAnzahl;
    // With 10 words, deleting 3..5 moves slots 6..10 to 3..7, leaves 7 words and makes word 3 the
    // current one.
    std::move(s.Vokabeln.begin() + letzter + 1, s.Vokabeln.begin() + anzahl + 1, s.Vokabeln.begin() + erster);
    s.VokabelAnzahl = anzahl - (letzter - erster + 1);
    // The last single deletion hits word `erster`: the word after it moves in, or the one before stays.
    s.AktuelleVokabel = erster <= s.VokabelAnzahl ? erster : erster - 1;
    LektionGeaendert(s);
    return true;
}
