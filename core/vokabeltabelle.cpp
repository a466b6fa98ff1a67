#include "core/vokabeltabelle.h"

#include "base/recordschreiber.h"
#include "core/appstate.h"

#include <algorithm>

QString FeldGekuerzt(const QString& text, qint32 grenze) {
    if (grenze <= 0 || text.size() <= grenze)
        return FeldBereinigt(text);
    QString ergebnis = FeldBereinigt(QStringView(text).left(grenze));
    if (!ergebnis.isEmpty() && ergebnis.back().isHighSurrogate())
        ergebnis.chop(1);
    return ergebnis;
}

bool VokabelHinzufuegen(AppState& s, const QString& fremdwort, const QString& deutschwort,
                        const QString& anmerkung) {
    const int grenze = qBound(0, s.MaxWordsPerUnit, AppState::MaxVokabeln);
    if (s.VokabelAnzahl >= grenze)
        return false;
    ++s.VokabelAnzahl;
    Vokabel& v = s.Vokabeln[s.VokabelAnzahl];
    v = Vokabel{};
    v.Fremdwort = FeldGekuerzt(fremdwort, s.MaxLenWordMeanings);
    v.Deutschwort = FeldGekuerzt(deutschwort, s.MaxLenWordMeanings);
    v.Anmerkung = FeldGekuerzt(anmerkung, s.MaxLenWordAnnotation);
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
