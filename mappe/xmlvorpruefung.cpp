/*
 * Scans a part's raw bytes chunk by chunk, keeping its state between calls so that a tag or a text
 * split across chunks is measured as one piece. Text is skipped to the next '<', and the byte
 * after it picks one of these: a start tag, an end tag or processing instruction, a comment or
 * CDATA section, or a document type declaration, which is refused. Once Kaputt, every later call
 * returns false.
 */
#include "mappe/xmlvorpruefung.h"

#include <cstring>

bool XmlVorpruefung::pruefen(QByteArrayView daten) {
    const char* p = daten.data();
    const char* const ende = p + daten.size();
    while (p < ende && zustand_ != Zustand::Kaputt) {
        if (zustand_ == Zustand::Text) {
            // Text is most of a part: on to its end at once.
            const auto* auf = static_cast<const char*>(std::memchr(p, '<', std::size_t(ende - p)));
            stueck_ += (auf ? auf : ende) - p;
            if (stueck_ > MaxStueck)
                zustand_ = Zustand::Kaputt;
            else if (auf)
                zustand_ = Zustand::Auf;
            p = auf ? auf + 1 : ende;
            // A text cut off by the end of a chunk keeps its count into the next call; only a '<'
            // resets it.
            stueck_ = auf ? 0 : stueck_;
            continue;
        }
        const char c = *p++;
        if (++stueck_ > MaxStueck) {
            zustand_ = Zustand::Kaputt;
            break;
        }
        switch (zustand_) {
        case Zustand::Auf:
            // '?' opens a processing instruction and '/' an end tag; both are only read to their
            // '>', with no attributes counted.
            zustand_ = c == '!' ? Zustand::Ausruf : c == '?' || c == '/' ? Zustand::Sonstiges : Zustand::Tag;
            attribute_ = 0;
            break;
        case Zustand::Ausruf:
            // A comment or a CDATA section; anything else is a declaration of a document type.
            zustand_ = c == '-' || c == '[' ? Zustand::Sonstiges : Zustand::Kaputt;
            break;
        case Zustand::Tag:
            // Inside quotes '=' and '>' are not seen, so x="a>b" neither counts as an attribute
            // nor ends the tag.
            if (c == '"' || c == '\'') {
                anfuehrung_ = c;
                zustand_ = Zustand::Wert;
            } else if (c == '=' && ++attribute_ > MaxAttribute) {
                zustand_ = Zustand::Kaputt;
            } else if (c == '>') {
                zustand_ = Zustand::Text;
                stueck_ = 0;
            }
            break;
        case Zustand::Wert:
            if (c == anfuehrung_)
                zustand_ = Zustand::Tag;
            break;
        case Zustand::Sonstiges:
            if (c == '>') {
                zustand_ = Zustand::Text;
                stueck_ = 0;
            }
            break;
        case Zustand::Text:
        case Zustand::Kaputt:
            break;
        }
    }
    return zustand_ != Zustand::Kaputt;
}
