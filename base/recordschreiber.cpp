/*
 * Appends record lines to one growing UTF-8 buffer. Each line is a run of feld calls followed by
 * zeileBeenden. trennen writes the quotes between fields, and zeileBegonnen_ is the only state
 * linking those calls.
 */
#include "base/recordschreiber.h"

#include <QStringEncoder>
#include <charconv>

// The first field of a line opens with a lone quote; each later one closes the previous field,
// adds the blank and opens again.
void RecordSchreiber::trennen() {
    if (zeileBegonnen_)
        daten_.append("\" \"", 3);
    else
        daten_.append('"');
    zeileBegonnen_ = true;
}

void RecordSchreiber::feld(QStringView text) {
    trennen();
    for (const QChar c : text) {
        // A single character that would break the record sends the whole field through
        // FeldBereinigt instead of the in-place path.
        if (c == u'"' || c == u'\r' || c == u'\n' || c == u'\t') {
            daten_.append(FeldBereinigt(text).toUtf8());
            return;
        }
    }
    // Encoded in place: no temporary per field.
    const qsizetype alt = daten_.size();
    // Three bytes per UTF-16 unit is the most UTF-8 needs: a BMP character takes at most three
    // bytes, and a surrogate pair takes four for two units. The buffer is then cut back to what
    // was written.
    daten_.resize(alt + text.size() * 3);
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    char* ende = utf8.appendToBuffer(daten_.data() + alt, text);
    daten_.resize(ende - daten_.constData());
}

void RecordSchreiber::feld(qint64 zahl) {
    trennen();
    char puffer[24];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, zahl);
    daten_.append(puffer, ergebnis.ptr - puffer);
}

void RecordSchreiber::feldAscii(const char* text, qsizetype laenge) {
    trennen();
    daten_.append(text, laenge);
}

// A line with no field still ends as one empty quoted field, "\"\"\r\n".
void RecordSchreiber::zeileBeenden() {
    if (!zeileBegonnen_)
        daten_.append('"');
    daten_.append("\"\r\n", 3);
    zeileBegonnen_ = false;
}

QString FeldBereinigt(QStringView text) {
    QString bereinigt = text.toString();
    for (QChar& c : bereinigt) {
        if (c == u'"')
            c = u'\'';
        else if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    }
    return bereinigt;
}
