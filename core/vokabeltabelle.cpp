#include "core/vokabeltabelle.h"

#include "base/recordschreiber.h"
#include "core/appstate.h"

#include <algorithm>

namespace {

// The first n characters, never splitting a surrogate pair.
QString anfang(const QString& text, qint32 n) {
    if (n < 0)
        n = 0;
    QString ergebnis = FeldBereinigt(QStringView(text).left(n));
    if (!ergebnis.isEmpty() && ergebnis.back().isHighSurrogate())
        ergebnis.chop(1);
    return ergebnis;
}

} // namespace

bool VokabelHinzufuegen(AppState& s, const QString& fremdwort, const QString& deutschwort,
                        const QString& anmerkung) {
    const int grenze = qBound(0, s.MaxWordsPerUnit, AppState::MaxVokabeln);
    if (s.VokabelAnzahl >= grenze)
        return false;
    ++s.VokabelAnzahl;
    Vokabel& v = s.Vokabeln[s.VokabelAnzahl];
    v = Vokabel{};
    v.Fremdwort = anfang(fremdwort, s.MaxLenWordMeanings);
    v.Deutschwort = anfang(deutschwort, s.MaxLenWordMeanings);
    v.Anmerkung = anfang(anmerkung, s.MaxLenWordAnnotation);
    s.AktuelleVokabel = s.VokabelAnzahl;
    return true;
}

bool VokabelLoeschen(AppState& s) {
    const int n = s.VokabelAnzahl;
    const int c = s.AktuelleVokabel;
    if (n <= 0 || c <= 0 || c > n || n > AppState::MaxVokabeln)
        return false;
    if (c < n)
        std::copy(s.Vokabeln.begin() + c + 1, s.Vokabeln.begin() + n + 1, s.Vokabeln.begin() + c);
    else
        s.AktuelleVokabel = c - 1;
    s.VokabelAnzahl = n - 1;
    return true;
}
