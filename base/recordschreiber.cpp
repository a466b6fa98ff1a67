#include "base/recordschreiber.h"

void RecordSchreiber::trennen() {
    if (zeileBegonnen_)
        daten_.append("\" \"", 3);
    else
        daten_.append('"');
    zeileBegonnen_ = true;
}

void RecordSchreiber::feld(QStringView text) {
    trennen();
    bool sauber = true;
    for (const QChar c : text) {
        if (c == u'"' || c == u'\r' || c == u'\n' || c == u'\t') {
            sauber = false;
            break;
        }
    }
    if (sauber) {
        daten_.append(text.toUtf8());
        return;
    }
    daten_.append(FeldBereinigt(text).toUtf8());
}

void RecordSchreiber::feld(qint64 zahl) {
    trennen();
    daten_.append(QByteArray::number(zahl));
}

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
