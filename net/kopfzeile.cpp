/*
 * Sorts one head line into the head's end, a field, or an invalid line, by the rules given on
 * Kopfzeile.
 */
#include "net/kopfzeile.h"

#include <algorithm>

namespace {

// The characters of a field's name (RFC 9110's token).
bool istNamenszeichen(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool istSteuerzeichen(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && c != '\t') || b == 0x7f;
}

} // namespace

Kopfzeile Kopfzeile::lesen(QByteArray zeile) {
    if (zeile.endsWith('\n'))
        zeile.chop(1);
    if (zeile.endsWith('\r'))
        zeile.chop(1);
    Kopfzeile k;
    if (zeile.isEmpty()) {
        k.art = Art::Ende;
        return k;
    }
    // A leading blank or tab marks a folded line, and any control character but the tab spoils the
    // whole line.
    if (zeile.startsWith(' ') || zeile.startsWith('\t') ||
        std::any_of(zeile.begin(), zeile.end(), istSteuerzeichen))
        return k;
    const qsizetype doppelpunkt = zeile.indexOf(':');
    // A name must be nonempty and all token characters, so ": x" and "Host : x" fail; the value is
    // everything after the first colon.
    if (doppelpunkt <= 0 || !std::all_of(zeile.begin(), zeile.begin() + doppelpunkt, istNamenszeichen))
        return k;
    k.art = Art::Feld;
    k.name = zeile.left(doppelpunkt).toLower();
    k.wert = zeile.mid(doppelpunkt + 1).trimmed();
    return k;
}
