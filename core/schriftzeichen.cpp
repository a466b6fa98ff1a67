/*
 * Splits text at grapheme-cluster boundaries through one shared walker that feeds each cluster's
 * start and length to a callback. The list, the count and the prefix all build on it, and the
 * prefix stops the walk early.
 */
#include "core/schriftzeichen.h"

#include <QTextBoundaryFinder>

namespace {

// Calls weiter(start, laenge) for each character until it answers false.
template <typename F> void jedesZeichen(const QString& text, F weiter) {
    // Each step of the finder yields the end of the next cluster.
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // The walk ends when no further boundary lies beyond start, which covers both the end of text
    // and an empty text.
    for (qsizetype ende = grenzen.toNextBoundary(); ende > start; ende = grenzen.toNextBoundary()) {
        if (!weiter(start, ende - start))
            return;
        start = ende;
    }
}

} // namespace

QStringList SchriftzeichenListe(const QString& text) {
    QStringList liste;
    jedesZeichen(text, [&](qsizetype start, qsizetype laenge) {
        liste.append(text.mid(start, laenge));
        return true;
    });
    return liste;
}

qsizetype SchriftzeichenAnzahl(const QString& text) {
    qsizetype n = 0;
    jedesZeichen(text, [&](qsizetype, qsizetype) {
        ++n;
        return true;
    });
    return n;
}

QString SchriftzeichenAnfang(const QString& text, qsizetype n) {
    qsizetype ende = 0;
    qsizetype gezaehlt = 0;
    jedesZeichen(text, [&](qsizetype start, qsizetype laenge) {
        if (gezaehlt >= n)
            return false;
        ++gezaehlt;
        ende = start + laenge;
        return true;
    });
    return text.left(ende);
}
