#include "mappe/xmlleser.h"

#include <charconv>

QString MappenText(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    if (!text.contains(u"_x"))
        return text;
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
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

long long XmlZahl(std::string_view text, long long vorgabe) {
    long long wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc() && ende == text.data() + text.size() ? wert : vorgabe;
}
