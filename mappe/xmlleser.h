#pragma once

#include "mappe/xlsxpaket.h"

#include <QString>
#include <QXmlStreamReader>
#include <cstdint>
#include <string>

// A handler of XmlLesen: sees every token of a part in order.
class XmlHandler {
public:
    // Ja reads on; Genug ends the read as a success (the handler has all it needs); Kaputt ends it as a
    // damaged part (what the handler was given breaks the workbook's rules).
    enum class Weiter { Ja, Genug, Kaputt };

    virtual ~XmlHandler() = default;
    virtual Weiter token(const QXmlStreamReader& xml) = 0;
};

// What a reader may keep of a workbook's texts, in characters: a file cannot make it keep more however it
// is built. Every kept text costs its length and a little besides.
class Textbudget {
public:
    static constexpr qint64 Max = 64ll * 1024 * 1024;

    bool nehmen(qsizetype zeichen) {
        rest_ -= zeichen + 16;
        return rest_ >= 0;
    }

private:
    qint64 rest_ = Max;
};

// Elements deeper than this make a part damaged: no workbook part nests nearly so deep.
constexpr int MaxXmlTiefe = 256;

// Reads a part of the package as XML with QXmlStreamReader, as it is inflated, and hands the handler its
// tokens. Kaputt when the part is damaged, too large, no well-formed XML (truncated, a character reference
// past U+10FFFF, ...), nests deeper than MaxXmlTiefe, fails the bounds of XmlVorpruefung, or when the
// handler says so.
XlsxPaket::Ergebnis XmlLesen(const XlsxPaket& paket, const std::string& teil, XmlHandler& handler);

// The namespace of the workbook's own elements, transitional or strict.
bool HauptNamensraum(QStringView uri);

// Text of a workbook as it is meant: the "_xHHHH_" escapes of characters that XML cannot carry resolved
// ("_x000D_" is a carriage return, "_x005F_" a "_").
QString MappenText(const QString& text);

// A non-negative whole number, at most `grenze` (a larger one gives `grenze`); -1 when the text is none.
std::int64_t XmlZahl(QStringView text, std::int64_t grenze);
