/*
 * Reads a screensaver host's Windows-style command line. SchalterAus reduces the line to a
 * two-character switch, and StartartAus maps that switch to a start mode. FensterHandleLesen finds
 * the host window number in the rest of the text with FuehrendeZahl, which parses a leading
 * decimal or 0x-prefixed number and reports overflow as -1.
 */
#include "saver/befehlszeile.h"

#include <limits>

namespace {

// Gives the digit's value in base 10 or 16, or -1 when c is not a digit of that base; the letters
// a-f count only in base 16.
int Ziffer(QChar c, int basis) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (basis == 16 && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (basis == 16 && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The number a text begins with, blanks skipped: decimal, or hexadecimal after "0x".
qint64 FuehrendeZahl(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negativ = text[i] == u'-';
        ++i;
    }
    int basis = 10;
    // "0x" counts as a prefix only when a hex digit follows it, so "0x" or "0xg" parses in base 10
    // and stops at the x with 0.
    if (text.mid(i).startsWith(u"0x", Qt::CaseInsensitive) && i + 2 < text.size() &&
        Ziffer(text[i + 2], 16) >= 0) {
        basis = 16;
        i += 2;
    }
    qint64 wert = 0;
    for (; i < text.size(); ++i) {
        const int ziffer = Ziffer(text[i], basis);
        if (ziffer < 0)
            break;
        // Checks for overflow before multiplying. In base 10 with wert 922337203685477580, digit 7
        // passes and gives the qint64 maximum, while digit 8 returns -1.
        if (wert > (std::numeric_limits<qint64>::max() - ziffer) / basis)
            return -1;
        wert = wert * basis + ziffer;
    }
    return negativ ? -wert : wert;
}

} // namespace

QString SchalterAus(const QString& befehlszeile) {
    QString s = befehlszeile;
    s.remove(u'"');
    return s.trimmed().left(2).toUpper();
}

Startart StartartAus(const QString& schalter) {
    if (schalter == u"/A" || schalter == u"-A")
        return Startart::Kennwort;
    if (schalter == u"/P" || schalter == u"-P")
        return Startart::Vorschau;
    if (schalter == u"/S" || schalter == u"-S")
        return Startart::Vollbild;
    return Startart::Einstellungen;
}

qint64 FensterHandleLesen(QString& text) {
    const qsizetype durchgaenge = text.size();
    // The text is shortened in place, so the caller sees it without the skipped characters. For
    // "/P 1234", both "/P 1234" and "P 1234" give 0, then " 1234" gives 1234. A -1 from overflow
    // also ends the search, since it is not 0.
    for (qsizetype n = 0; n < durchgaenge && !text.isEmpty(); ++n) {
        const qint64 zahl = FuehrendeZahl(text);
        if (zahl != 0)
            return zahl;
        text.remove(0, 1);
    }
    return 0;
}
