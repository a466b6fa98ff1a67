#pragma once

#include <QByteArrayView>

// Looks over the raw bytes of a part before the XML parser gets them, for what the parser would spend
// long on or hold whole in memory: a start tag with more than MaxAttribute attributes (the parser compares
// each with all before it), a tag, text or comment longer than MaxStueck (the parser keeps it in one
// piece), and a document type declaration (its entities). No workbook part comes near these bounds.
class XmlVorpruefung {
public:
    static constexpr int MaxAttribute = 256;
    static constexpr qsizetype MaxStueck = 4 * 1024 * 1024;

    // The next bytes of the part; false from the first thing past the bounds on.
    bool pruefen(QByteArrayView daten);

private:
    enum class Zustand { Text, Auf, Ausruf, Tag, Wert, Sonstiges, Kaputt };
    Zustand zustand_ = Zustand::Text;
    char anfuehrung_ = 0;
    int attribute_ = 0;
    qsizetype stueck_ = 0; // bytes since the last '<' or '>'
};
