/*
 * Parses numbers and formats file sizes in the current locale. ZahlLesen turns a "." into the
 * locale's decimal point before parsing. DateigroesseText uses the largest binary unit the size
 * reaches and rounds exactly in integers through gerundet and ziffern. Sizes below 1024, or any
 * size when only bytes are asked for, get the locale's digit grouping instead.
 */
#include "core/zahlformat.h"

#include "base/dateitest.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Needs 128 bits because the largest quint64 times 10^18 (the clamp on decimals) is about 1.8e37,
// far past 64 bits.
__extension__ typedef unsigned __int128 Gross;

// bytes / teiler rounded to n decimals, halves to the even neighbour, as digits without a point.
Gross gerundet(quint64 bytes, quint64 teiler, int n) {
    Gross zaehler = bytes;
    for (int i = 0; i < n; ++i)
        zaehler *= 10;
    const Gross ganz = zaehler / teiler;
    const Gross rest = zaehler % teiler;
    // For example, 1536 bytes in KB with n = 2 gives 153600 / 1024 = 150 rest 0, which becomes
    // "1.50". 1280 bytes with n = 1 gives 12 rest 512, an exact half with an even quotient, so the
    // result stays 12, which becomes "1.2".
    if (rest * 2 > teiler || (rest * 2 == teiler && ganz % 2 == 1))
        return ganz + 1;
    return ganz;
}

QString ziffern(Gross wert) {
    QString text;
    // do-while makes zero give "0" instead of an empty text.
    do {
        text.prepend(QChar(u'0' + int(wert % 10)));
        wert /= 10;
    } while (wert > 0);
    return text;
}

} // namespace

double ZahlLesen(const QString& text) {
    QString t = text.trimmed();
    const qsizetype punkt = t.indexOf(u'.');
    if (punkt >= 0)
        t.replace(punkt, 1, Dezimaltrennzeichen());
    bool ok = false;
    const double wert = QLocale().toDouble(t, &ok);
    return ok ? wert : 0.0;
}

QString Dezimaltrennzeichen() {
    return QLocale().decimalPoint();
}

QString Tausendertrennzeichen() {
    // Not read off a formatted 1000: some locales leave four digits ungrouped, yet group larger numbers.
    const QLocale ort;
    return ort.numberOptions().testFlag(QLocale::OmitGroupSeparator) ? QString() : ort.groupSeparator();
}

double Abschneiden(double x, int n) {
    const double faktor = std::pow(10.0, n);
    return std::floor(x * faktor) / faktor;
}

QString DateigroesseText(const QString& pfad, int nachkommastellen, bool nurBytes) {
    if (pfad.isEmpty() || !Existiert(pfad))
        return QStringLiteral("-");
    const QFileInfo info(pfad);
    if (!info.isFile())
        return QStringLiteral("-");
    const quint64 bytes = quint64(info.size());

    struct Einheit {
        quint64 teiler;
        const char* name;
    };
    // Largest unit first, so the first unit the size reaches wins.
    const Einheit einheiten[] = {{1ull << 30, "GB"}, {1ull << 20, "MB"}, {1ull << 10, "KB"}};
    if (!nurBytes) {
        for (const auto& e : einheiten) {
            if (bytes < e.teiler)
                continue;
            const int n = std::clamp(nachkommastellen, 0, 18);
            QString text = ziffern(gerundet(bytes, e.teiler, n));
            if (n > 0) {
                text = text.rightJustified(n + 1, u'0');
                // Inserts the locale's point n digits from the right, so "150" with n = 2 becomes
                // "1.50".
                text.insert(text.size() - n, Dezimaltrennzeichen());
            }
            return text + u' ' + QString::fromLatin1(e.name);
        }
    }
    if (bytes == 1)
        return QStringLiteral("1 Byte");
    QString text = ziffern(bytes);
    const QString gruppe = Tausendertrennzeichen();
    // Groups from the right: "1234567" gets separators at index 4 and then at 1, giving
    // "1,234,567" where the separator is a comma.
    for (qsizetype i = text.size() - 3; i > 0; i -= 3)
        text.insert(i, gruppe);
    return text + QStringLiteral(" Bytes");
}
