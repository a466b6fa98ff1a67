/*
 * Builds the five multiple-choice answers for a word and picks the wrong row that a hint removes,
 * both by drawing random values again until one fits. Indices are 1-based into Vokabeln, and the
 * word count is clamped to the table size.
 */
#include "quiz/mcantworten.h"

#include "base/zufall.h"
#include "core/appstate.h"

#include <algorithm>

namespace {

// The platform drew the index in single precision; a draw just below 1 must still stay within n.
int zufallsIndex(int n) {
    const float r = float(Zufallswert());
    // Example: n = 10 and r = 0.95 give int(10.5) = 10. The clamp keeps the result in 1..n even if
    // rounding lifts the product to n+1, and n = 0 still yields 1.
    return std::clamp(int(float(n) * r + 1.0f), 1, std::max(n, 1));
}

} // namespace

MCAuswahl AntwortenGenerieren(const AppState& state, int k) {
    MCAuswahl a;
    const int n = std::clamp(state.VokabelAnzahl, 0, AppState::MaxVokabeln);
    const auto text = [&state](int i) {
        const Vokabel& v = state.Vokabeln[std::size_t(i)];
        return state.AbfrageRichtung ? v.Fremdwort : v.Deutschwort;
    };
    a.RichtigePosition = int(Zufallszahl(1, 5));
    for (int pos = 1; pos <= 5; ++pos) {
        MCAntwort& antwort = a.antworten[std::size_t(pos - 1)];
        if (pos == a.RichtigePosition) {
            antwort.Index = k;
        } else {
            for (;;) {
                const int index = zufallsIndex(n);
                // Below five words five different indices cannot exist, so repeats and the right
                // word are allowed. From five words on, the loop draws again until the index is
                // new and differs from k.
                const bool vergeben =
                    n >= 5 &&
                    (index == k || std::any_of(a.antworten.begin(), a.antworten.end(),
                                               [index](const MCAntwort& m) { return m.Index == index; }));
                if (!vergeben) {
                    antwort.Index = index;
                    break;
                }
            }
        }
        antwort.Text = text(antwort.Index);
    }
    return a;
}

int TipEintragWaehlen(const QStringList& eintraege, const QString& richtig) {
    const int zeilen = std::min(int(eintraege.size()), 5);
    const bool falscherDa = std::any_of(eintraege.begin(), eintraege.begin() + zeilen,
                                        [&richtig](const QString& t) { return t != richtig; });
    if (!falscherDa)
        return -1;
    for (;;) {
        // Draws over all five rows even when fewer exist and retries. It ends because falscherDa
        // has proved that a differing row exists among the first zeilen.
        const int zeile = int(Zufallszahl(1, 5)) - 1;
        if (zeile < zeilen && eintraege.at(zeile) != richtig)
            return zeile;
    }
}
