#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// Reads a record file field by field. A field in double quotes runs to the next quote; any other field
// runs to the next comma or line end. Blanks, line ends and one comma between fields are separators.
// The whole file is held in memory; fields are views into it and are decoded only on request.
class RecordLeser {
public:
    RecordLeser() = default;
    explicit RecordLeser(QByteArray inhalt);

    // Reads the whole file; no value when it cannot be opened or read.
    static std::optional<RecordLeser> oeffnen(const QString& pfad);

    // True when nothing but blanks and line ends is left.
    bool amEnde();

    // False when the file ends before the field does (the caller's record is damaged).
    bool feldLesen(QByteArrayView& feld);
    bool felderLesen(QByteArrayView* felder, int anzahl);

    // Back to the first byte, as if the file had been opened again.
    void vonVorn() { pos_ = start_; }

    // A field as text, in the file's encoding (UTF-8, or Windows-1252 when the file is not valid UTF-8).
    QString text(QByteArrayView feld) const;
    // The same into an existing text, reusing its memory where it can.
    void textLesen(QByteArrayView feld, QString& ziel) const;
    bool istUtf8() const { return utf8_; }

private:
    QByteArray inhalt_;
    qsizetype start_ = 0; // behind a byte order mark
    qsizetype pos_ = 0;
    bool utf8_ = true;
};
