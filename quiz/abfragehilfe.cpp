/*
 * Builds the answer help: the solution with every letter hidden behind MaskenZeichen, then
 * uncovered word by word where the answer already holds a solution word. When the help is off or
 * nothing gets uncovered, a note is shown instead of the mask. WortlistenBilden splits both texts
 * into word lists, and aufdecken uncovers the matching places in the mask in place.
 */
#include "quiz/abfragehilfe.h"

#include "quiz/antwortvergleich.h"

namespace {

const QString Behalten = QStringLiteral("() ;/.,-:?!");
// Holds the same characters as Behalten, so each separator in the mask stands where it stands in
// the solution. Letters, whether hidden or already uncovered, never count as a boundary.
const QString Grenze = QStringLiteral(" :,;/()-.?!");

AbfrageHilfeAnzeige hinweis(const QString& text) {
    AbfrageHilfeAnzeige a;
    a.text = text;
    return a;
}

bool gleichOhneGross(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Uncovers every place of wort in erwartet that stands between word boundaries of the mask.
int aufdecken(QString& maske, const QString& erwartet, const QString& wort) {
    if (wort.isEmpty())
        return 0;
    int anzahl = 0;
    const qsizetype laenge = wort.size();
    for (qsizetype p = erwartet.indexOf(wort, 0, Qt::CaseInsensitive); p >= 0;
         p = erwartet.indexOf(wort, p + 1, Qt::CaseInsensitive)) {
        // Example: in "to go" the match "go" at 3 has a space before it and the end after it, so
        // it is uncovered; "o" at 1 follows a letter and stays hidden.
        const bool davor = p == 0 || Grenze.contains(maske.at(p - 1));
        const qsizetype nach = p + laenge;
        const bool danach = nach >= maske.size() || Grenze.contains(maske.at(nach));
        if (davor && danach && nach <= maske.size()) {
            // Copies the solution's own spelling, so a word typed in another case shows as the
            // solution writes it.
            maske.replace(p, laenge, erwartet.mid(p, laenge));
            ++anzahl;
        }
    }
    return anzahl;
}

} // namespace

QString AbfrageMaske(const QString& erwartet) {
    QString maske = erwartet;
    for (QChar& c : maske) {
        if (!Behalten.contains(c))
            c = MaskenZeichen;
    }
    return maske;
}

QString AbfrageMaskeAufdecken(const QString& erwartet, const QString& antwort, int* aufgedeckt) {
    QString maske = AbfrageMaske(erwartet);
    const Wortlisten listen = WortlistenBilden(erwartet, antwort, false);
    int anzahl = 0;
    for (const QString& a : listen.antwort) {
        for (const QString& w : listen.pflicht) {
            if (w == a)
                anzahl += aufdecken(maske, erwartet, w);
        }
    }
    for (const QString& a : listen.antwort) {
        for (const QString& w : listen.optional) {
            if (gleichOhneGross(w, a))
                anzahl += aufdecken(maske, erwartet, w);
        }
    }
    // Required words typed in another case.
    for (const QString& w : listen.pflicht) {
        for (const QString& a : listen.antwort) {
            if (gleichOhneGross(w, a))
                anzahl += aufdecken(maske, erwartet, w);
        }
    }
    if (aufgedeckt)
        *aufgedeckt = anzahl;
    return maske;
}

AbfrageHilfeAnzeige AbfrageHilfeBerechnen(const QString& erwartet, const QString& antwort, bool hilfeAn,
                                          bool hatWort) {
    if (!hilfeAn)
        return hinweis(QStringLiteral("< Requuest help deactivated >"));
    int aufgedeckt = 0;
    // Without a current word the mask stays empty and the count stays 0, which leads to the note.
    const QString maske = hatWort ? AbfrageMaskeAufdecken(erwartet, antwort, &aufgedeckt) : QString();
    if (aufgedeckt < 1)
        return hinweis(QStringLiteral("< Enter a word >"));
    AbfrageHilfeAnzeige a;
    a.text = maske;
    a.maske = true;
    a.schriftgroesse = 14;
    a.fett = false;
    a.zentriert = false;
    a.farbe = 0;
    return a;
}
