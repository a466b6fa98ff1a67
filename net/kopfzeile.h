#pragma once

#include <QByteArray>

// One line of an answer's head after its status line, read so strictly that curl can't read it another
// way: what curl takes for a field, ignores or unfolds is either the same field here or no line at all. A
// line with whitespace before its colon, a folded one (it begins with a blank, also a line of blanks alone),
// one with a control character but a tab, and one that is no "name: value" are not valid; curl would pass
// some of them over and some of them into the field before, so that its framing or length could differ from
// what this reader saw.
struct Kopfzeile {
    enum class Art { Feld, Ende, Ungueltig };

    Art art = Art::Ungueltig;
    QByteArray name; // in lower case
    QByteArray wert; // without the blanks around it

    // `zeile` as curl hands it over, with its line end.
    static Kopfzeile lesen(QByteArray zeile);
};
