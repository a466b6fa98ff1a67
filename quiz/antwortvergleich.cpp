/*
 * Decides whether a typed answer matches a solution. vergleiche tries three tests in turn. First,
 * the NFKC forms, trimmed of outer blanks, are compared without regard to case. Second, both texts
 * run through AntwortNormalisieren and are compared as they are. Third, lower-cased word lists
 * from WortlistenBilden are checked as sets, with the solution's parenthesised words optional. The
 * helpers in the unnamed namespace trim only blanks and split at single blanks; loesungZerlegen
 * sorts the solution's words into pflicht and optional.
 */
#include "quiz/antwortvergleich.h"

namespace {

// A blank is one of the separators, so a run of blanks collapses to one blank just like any other
// run of separators.
const QString Trenner = QStringLiteral(" ;/.,-:?!");

// Only blanks are cut; other white space stays part of the text.
QString ohneRandleerzeichen(const QString& text) {
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text.at(anfang) == QLatin1Char(' '))
        ++anfang;
    while (ende > anfang && text.at(ende - 1) == QLatin1Char(' '))
        --ende;
    return text.mid(anfang, ende - anfang);
}

void hinzufuegen(QStringList& liste, const QString& wort, bool kleinschreiben) {
    // Once a list holds MaxWoerter words, later words are not added and play no part in any check.
    if (liste.size() >= Wortlisten::MaxWoerter)
        return;
    const QString w = ohneRandleerzeichen(wort);
    liste.append(kleinschreiben ? w.toLower() : w);
}

// Splits at blanks like the platform's Split: an empty text has no words, "a " has "a" and "".
void zerlegen(QStringList& liste, const QString& text, bool kleinschreiben) {
    if (text.isEmpty())
        return;
    for (const QString& wort : text.split(QLatin1Char(' ')))
        hinzufuegen(liste, wort, kleinschreiben);
}

// Walks the normalised solution from the front. A part starting with "(" sends everything up to
// the next ")" into optional; anything else gives one word, up to the next blank, to pflicht.
// Example: "to go (away) now" gives pflicht "to", "go", "now" and optional "away".
void loesungZerlegen(Wortlisten& listen, QString rest, bool kleinschreiben) {
    while (!rest.isEmpty()) {
        if (rest.startsWith(QLatin1Char('('))) {
            const qsizetype zu = rest.indexOf(QLatin1Char(')'));
            if (zu < 0) { // an unclosed parenthesis makes the rest optional
                zerlegen(listen.optional, rest.mid(1), kleinschreiben);
                return;
            }
            zerlegen(listen.optional, rest.mid(1, zu - 1), kleinschreiben);
            // The trim drops the blank that follows ")" in the normalised text, so the next round
            // starts at a word or at another "(".
            rest = ohneRandleerzeichen(rest.mid(zu + 1));
            continue;
        }
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        hinzufuegen(listen.pflicht, blank < 0 ? rest : rest.left(blank), kleinschreiben);
        rest = blank < 0 ? QString() : rest.mid(blank + 1);
    }
}

} // namespace

QString AntwortNormalisieren(const QString& text, bool istAntwort) {
    QString aus;
    aus.reserve(text.size());
    // blankErlaubt is false right after a separator or "(". So a run of separators gives one
    // blank, and no blank follows "(". Starting true lets a leading separator add a blank, which
    // the final trim removes. Example for a solution: "word( s)" becomes "word (s)".
    bool blankErlaubt = true;
    for (QChar c : text) {
        // In an answer a parenthesis becomes a blank, which is a separator, so an answer never has
        // optional parts.
        if (istAntwort && (c == QLatin1Char('(') || c == QLatin1Char(')')))
            c = QLatin1Char(' ');
        if (c == QLatin1Char('(')) {
            if (blankErlaubt)
                aus += QLatin1Char(' ');
            blankErlaubt = false;
            aus += c;
        } else if (Trenner.contains(c)) {
            if (blankErlaubt)
                aus += QLatin1Char(' ');
            blankErlaubt = false;
        } else {
            aus += c;
            blankErlaubt = true;
        }
    }
    return ohneRandleerzeichen(aus);
}

Wortlisten WortlistenBilden(const QString& loesung, const QString& antwort, bool kleinschreiben) {
    Wortlisten listen;
    zerlegen(listen.antwort, AntwortNormalisieren(antwort, true), kleinschreiben);
    loesungZerlegen(listen, AntwortNormalisieren(loesung, false), kleinschreiben);
    return listen;
}

bool vergleiche(const QString& loesung, const QString& antwort) {
    // Texts Unicode counts as the same, and compatibility forms beside their letters, are the same answer:
    // a decomposed umlaut, marks in another order, a ligature typed as its letters.
    const QString l = ohneRandleerzeichen(loesung.normalized(QString::NormalizationForm_KC));
    const QString a = ohneRandleerzeichen(antwort.normalized(QString::NormalizationForm_KC));
    // First test: the texts are equal apart from case and outer blanks, before any separator is
    // touched.
    if (l.toUpper() == a.toUpper())
        return true;
    const QString nl = AntwortNormalisieren(l, false);
    const QString na = AntwortNormalisieren(a, true);
    // A text made only of separators normalises to empty. It fails here unless the first test
    // already matched.
    if (nl.isEmpty() || na.isEmpty())
        return false;
    if (nl == na)
        return true;

    // Each list is only searched with contains, so order and repeats do not matter. Example:
    // against solution "to go (away)", the answer "Go to go" passes, while "go" fails because "to"
    // is missing.
    const Wortlisten listen = WortlistenBilden(l, a, true);
    for (const QString& wort : listen.antwort) {
        if (!listen.pflicht.contains(wort) && !listen.optional.contains(wort))
            return false;
    }
    for (const QString& wort : listen.pflicht) {
        if (!listen.antwort.contains(wort))
            return false;
    }
    return true;
}
