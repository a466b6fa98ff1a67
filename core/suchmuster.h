#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>

// A search text ready to be looked for in many record fields. Texts compare as text: the text and each
// field are taken in their compatibility composed form (NFKC), so a decomposed umlaut finds the composed
// one and a ligature finds its letters, and case is ignored as QString's case-insensitive comparison
// ignores it (each character folded on its own). The fields themselves are never changed.
//
// Most fields can be turned down before they are decoded. Each character of the text stands, in a field
// that matches, for some character whose full decomposition brings along the letters and marks of the
// text's character (case folded): an "ä" needs an "a" and a diaeresis, both of which an "ä", an "Ä" or an
// "a" followed by U+0308 bring. Every character shows in the raw field by its first byte, whether the
// field is decoded as UTF-8 or as Windows-1252, so a table of those bytes per letter or mark of the text
// answers from the raw bytes alone.
class Suchmuster {
public:
    // amAnfang: the field must begin with the text.
    Suchmuster(const QString& text, bool amAnfang);

    // False only for a field whose decoded text cannot match.
    bool moeglich(QByteArrayView feld) const;
    // Whether the decoded field matches.
    bool passt(const QString& feld) const;

    // The text as it is looked for.
    const QString& text() const { return text_; }

private:
    // The bit of a letter or mark (case folded) in the table, made on first use; 0 when all 64 are taken.
    quint64 bitFuer(char32_t schluessel);

    QString text_;
    bool amAnfang_ = false;
    // Per byte value, the letters and marks of the text (one bit each, the first 64 different ones) that a
    // character beginning with this byte may bring along.
    std::array<quint64, 256> masken_{};
    std::array<char32_t, 64> bekannt_{};
    int anzahl_ = 0;
    quint64 alle_ = 0; // the bits every matching field must show
    quint64 erstes_ =
        0; // the bits one of which a field's first character must show, 0 when the table can't tell
};
