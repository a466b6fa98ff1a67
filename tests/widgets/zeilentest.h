#pragma once

// Whether every character of a text that breaks into lines can be seen, checked by the font's own measure.
#include "widgets/umbruchlabel.h"

#include <QFontMetricsF>
#include <QTest>

// A 48-character compound: an everyday word in some languages, wider than many a window's line.
inline QString LangesKompositum() {
    return QStringLiteral("Donaudampfschifffahrtsgesellschaftskapit\u00E4nsm\u00FCtze");
}

// A text of that many characters in short words, as a long meaning runs.
inline QString TextInWorten(int laenge) {
    QString text;
    while (text.size() < laenge)
        text += QStringLiteral("a long meaning in many words ");
    return text.left(laenge);
}

// Fails the running test where a line is wider than the width by the font's measure, or where the lines
// together are not the text.
inline void PruefeZeilen(const QStringList& zeilen, const QString& text, const QFont& schrift, qreal breite) {
    QCOMPARE(zeilen.join(QString()), text);
    const QFontMetricsF masse(schrift);
    for (const QString& zeile : zeilen) {
        // Blanks at a line's end take no room; neither does the break that ends it.
        QString sichtbar = zeile;
        while (!sichtbar.isEmpty() && (sichtbar.back().isSpace() || sichtbar.back() == QChar::LineSeparator))
            sichtbar.chop(1);
        QVERIFY2(masse.horizontalAdvance(sichtbar) <= breite + 0.5,
                 qPrintable(QStringLiteral("%1 wider than %2: %3")
                                .arg(masse.horizontalAdvance(sichtbar))
                                .arg(breite)
                                .arg(zeile)));
    }
}

// Whether the height holds that many lines of the font and not one more.
inline bool ZeilenHoehe(qreal hoehe, qsizetype zeilen, const QFont& schrift) {
    const qreal zeile = QFontMetricsF(schrift).lineSpacing();
    return hoehe >= zeilen * zeile && hoehe < (zeilen + 1) * zeile;
}

// Fails the running test where a label does not show every character of its text: its lines must fit its
// width and its height must hold them all.
inline void PruefeAlleZeichen(const UmbruchLabel* l, const QString& text) {
    QCOMPARE(l->text(), text);
    const QRect feld =
        l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
    PruefeZeilen(l->zeilen(), text, l->font(), feld.width());
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(feld.height() >= l->zeilen().size() * QFontMetricsF(l->font()).lineSpacing(),
             qPrintable(QStringLiteral("%1: %2 lines in %3 pixels")
                            .arg(l->objectName())
                            .arg(l->zeilen().size())
                            .arg(feld.height())));
}
