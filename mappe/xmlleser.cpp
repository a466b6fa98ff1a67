#include "mappe/xmlleser.h"

#include "mappe/xmlvorpruefung.h"

namespace {

enum class Stand { Weiter, Fertig, Kaputt };

// Hands the handler the tokens of what the reader has; Weiter when it needs more of the part.
Stand tokensLesen(QXmlStreamReader& xml, XmlHandler& handler, int& tiefe) {
    for (;;) {
        const QXmlStreamReader::TokenType art = xml.readNext();
        if (art == QXmlStreamReader::Invalid)
            return xml.error() == QXmlStreamReader::PrematureEndOfDocumentError ? Stand::Weiter
                                                                                : Stand::Kaputt;
        if (art == QXmlStreamReader::StartElement && ++tiefe > MaxXmlTiefe)
            return Stand::Kaputt;
        // Also where XmlVorpruefung cannot see it: in a part not encoded in UTF-8.
        if (art == QXmlStreamReader::DTD)
            return Stand::Kaputt;
        switch (handler.token(xml)) {
        case XmlHandler::Weiter::Ja:
            break;
        case XmlHandler::Weiter::Genug:
            return Stand::Fertig;
        case XmlHandler::Weiter::Kaputt:
            return Stand::Kaputt;
        }
        // What follows the root element is of no interest.
        if ((art == QXmlStreamReader::EndElement && --tiefe == 0) || art == QXmlStreamReader::EndDocument)
            return Stand::Fertig;
    }
}

} // namespace

XlsxPaket::Ergebnis XmlLesen(const XlsxPaket& paket, const std::string& teil, XmlHandler& handler) {
    QXmlStreamReader xml;
    XmlVorpruefung vorpruefung;
    int tiefe = 0;
    Stand stand = Stand::Weiter;
    const XlsxPaket::Ergebnis gelesen = paket.lesen(teil, [&](QByteArrayView stueck) {
        if (!vorpruefung.pruefen(stueck)) {
            stand = Stand::Kaputt;
            return false;
        }
        xml.addData(stueck.toByteArray());
        stand = tokensLesen(xml, handler, tiefe);
        return stand == Stand::Weiter;
    });
    if (gelesen == XlsxPaket::Ergebnis::Fehlt)
        return gelesen;
    // A part that ends before its root element does is truncated.
    return stand == Stand::Fertig ? XlsxPaket::Ergebnis::Gelesen : XlsxPaket::Ergebnis::Kaputt;
}

bool HauptNamensraum(QStringView uri) {
    // Asked for every element: the lengths are known when compiling.
    static constexpr QStringView Uebergang = u"http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    static constexpr QStringView Streng = u"http://purl.oclc.org/ooxml/spreadsheetml/main";
    return uri == Uebergang || uri == Streng;
}

QString MappenText(const QString& text) {
    if (!text.contains(u"_x"))
        return text;
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const ushort code = QStringView(text).mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                ergebnis += QChar(code);
                i += 6;
                continue;
            }
        }
        ergebnis += text[i];
    }
    return ergebnis;
}

std::int64_t XmlZahl(QStringView text, std::int64_t grenze) {
    if (text.isEmpty())
        return -1;
    std::int64_t wert = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        const int ziffer = c.unicode() - u'0';
        wert = wert > (grenze - ziffer) / 10 ? grenze : wert * 10 + ziffer;
    }
    return wert;
}
