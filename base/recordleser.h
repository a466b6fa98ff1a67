#pragma once

#include "base/textkodierung.h"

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

    // Where the reading stands, and the way back there to read the same fields again.
    qsizetype stelle() const { return pos_; }
    void zurueck(qsizetype stelle) { pos_ = stelle; }

    // A field as text, decoded on its own: valid UTF-8 as UTF-8, anything else as Windows-1252 (files
    // brought from Windows, or edited there, may mix both).
    QString text(QByteArrayView feld) const;
    // The same into an existing text, reusing its memory where it can.
    void textLesen(QByteArrayView feld, QString& ziel) const;
    // At most the first `hoechstens` UTF-16 units of the field (never half a pair); the rest of the field
    // is not decoded at all.
    QString textAnfang(QByteArrayView feld, qsizetype hoechstens) const;

    // True once fields in UTF-8 and fields in Windows-1252 have both been decoded: the file does not read
    // back as it stands once it is written in one encoding.
    bool gemischt() const { return utf8Gesehen_ && windows1252Gesehen_; }

private:
    void dekodieren(QByteArrayView bytes, Kodierung kodierung, QString& ziel) const;
    // A line as the program writes it (every field quoted, one blank between them) in one sweep; false,
    // with nothing read, for anything else and near the end of the file, which feldLesen then takes.
    bool zeileSchnellLesen(QByteArrayView* felder, int anzahl);

    QByteArray inhalt_;
    qsizetype start_ = 0; // behind a byte order mark
    qsizetype pos_ = 0;
    mutable bool utf8Gesehen_ = false;
    mutable bool windows1252Gesehen_ = false;
};
