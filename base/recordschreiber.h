#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Builds record lines: each field in double quotes, fields separated by one blank, CR LF at the end,
// UTF-8. A field can never break its record: '"' becomes '\'' and CR, LF and TAB become blanks.
class RecordSchreiber {
public:
    void feld(QStringView text);
    void feld(qint64 zahl);
    void feldAscii(const char* text, qsizetype laenge); // the caller vouches for plain, harmless ASCII
    void zeileBeenden();

    void reservieren(qsizetype bytes) { daten_.reserve(bytes); }
    const QByteArray& daten() const { return daten_; }

private:
    void trennen();

    QByteArray daten_;
    bool zeileBegonnen_ = false;
};

// A text as a record field can hold it: '"' becomes '\'', CR, LF and TAB become blanks.
QString FeldBereinigt(QStringView text);
