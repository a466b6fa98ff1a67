#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>

// A search text ready to be looked for in many record fields, case ignored as QString's case-insensitive
// comparison ignores it (each character folded on its own).
//
// Most fields can be turned down before they are decoded: a field can hold the text only when, for each
// character of the text, it holds a character that folds to the same. Every character shows in the raw
// field by its first byte, whether the field is decoded as UTF-8 or as Windows-1252, so a table of those
// bytes per character of the text answers from the raw bytes alone.
class Suchmuster {
public:
    // amAnfang: the field must begin with the text.
    Suchmuster(const QString& text, bool amAnfang);

    // False only for a field whose decoded text cannot match.
    bool moeglich(QByteArrayView feld) const;
    // Whether the decoded field matches.
    bool passt(QStringView feld) const;

    const QString& text() const { return text_; }

private:
    QString text_;
    bool amAnfang_ = false;
    // Per byte value, the characters of the text (one bit each, the first 64 different ones after
    // folding) that a character beginning with this byte may stand for.
    std::array<quint64, 256> masken_{};
    quint64 alle_ = 0;   // the bits of every character the table knows
    quint64 erstes_ = 0; // the bit of the text's first character, 0 when the table can't tell
};
