#include "widgets/klartext.h"

#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace {

// A word longer than this many characters may not fit a tooltip's line on the screen; a shorter one stays
// whole.
constexpr qsizetype LangesWort = 60;

// The text with a place to break, a zero-width space, after every line's length of a word too long for a
// line: a tooltip breaks lines only where the text allows it, and narrows a short text to a quarter of its
// width where it may break anywhere.
QString umbrechbar(const QString& text) {
    QString ergebnis;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype ende = i;
        while (ende < text.size() && !text.at(ende).isSpace())
            ++ende;
        const QString wort = text.mid(i, ende - i);
        if (wort.size() > LangesWort) {
            QTextBoundaryFinder zeichen(QTextBoundaryFinder::Grapheme, wort);
            qsizetype vorher = 0;
            qsizetype gezaehlt = 0;
            for (qsizetype grenze = zeichen.toNextBoundary(); grenze > 0; grenze = zeichen.toNextBoundary()) {
                if (++gezaehlt % LangesWort != 0 && grenze < wort.size())
                    continue;
                ergebnis += QStringView(wort).mid(vorher, grenze - vorher);
                ergebnis += QChar(0x200B);
                vorher = grenze;
            }
        } else {
            ergebnis += wort;
        }
        while (ende < text.size() && text.at(ende).isSpace())
            ergebnis += text.at(ende++);
        i = ende;
    }
    return ergebnis;
}

bool hatLangesWort(const QString& text) {
    qsizetype laenge = 0;
    for (const QChar c : text) {
        laenge = c.isSpace() ? 0 : laenge + 1;
        if (laenge > LangesWort)
            return true;
    }
    return false;
}

} // namespace

QString KlartextTipp(const QString& text) {
    if (!Qt::mightBeRichText(text) && !hatLangesWort(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + umbrechbar(text).toHtmlEscaped() +
           QStringLiteral("</p>");
}
