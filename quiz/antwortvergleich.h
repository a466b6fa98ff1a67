#pragma once

#include <QString>
#include <QStringList>

// Word lists of a solution and an answer, at most MaxWoerter each; words past that are dropped.
struct Wortlisten {
    static constexpr int MaxWoerter = 20;
    QStringList antwort;  // words of the answer
    QStringList pflicht;  // words of the solution outside parentheses
    QStringList optional; // words of the solution inside parentheses
};

// Separators become one blank, a blank goes before "(", both ends are trimmed. In an answer, parentheses
// are separators too: "go,  went; gone!" -> "go went gone", solution "word(s)" -> "word (s)".
QString AntwortNormalisieren(const QString& text, bool istAntwort);

// The word lists of a solution and an answer, lower-cased or as written.
Wortlisten WortlistenBilden(const QString& loesung, const QString& antwort, bool kleinschreiben);

// Whether a typed answer counts as right for the solution: case, order and repeats are free, words in
// parentheses may be left out, separators only separate words. Both are compared in their compatibility
// composed form (NFKC); the texts themselves stay as they are.
bool vergleiche(const QString& loesung, const QString& antwort);
