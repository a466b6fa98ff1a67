#pragma once

#include <QString>
#include <QStringList>
#include <array>

class AppState;

// One choice of the multiple-choice quiz: the word whose text is shown (0 = not yet drawn) and the text.
struct MCAntwort {
    qint32 Index = 0;
    QString Text;
};

struct MCAuswahl {
    std::array<MCAntwort, 5> antworten; // positions 1..5 at 0..4
    int RichtigePosition = 1;           // 1..5
};

// The five choices for word k in the direction AbfrageRichtung: the right one at a random position, the
// others drawn at random; from five words on they are five different words.
MCAuswahl AntwortenGenerieren(const AppState& state, int k);

// The list row a hint removes: a random row among the first five whose text differs from the right one;
// -1 when every row reads like the right answer.
int TipEintragWaehlen(const QStringList& eintraege, const QString& richtig);
