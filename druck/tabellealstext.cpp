/*
 * Joins the cells after the fixed rows and columns row by row, with separators only between
 * neighbours, so 3 rows of 2 cells give 2 row and 3 column separators.
 */
#include "druck/tabellealstext.h"

#include <QAbstractItemModel>

QString TabelleAlsText(const QAbstractItemModel& tabelle, const QString& spaltenTrenner,
                       const QString& zeilenTrenner, int fixeZeilen, int fixeSpalten, int rolle) {
    QString text;
    const int spalten = tabelle.columnCount();
    for (int r = fixeZeilen; r < tabelle.rowCount(); ++r) {
        if (r > fixeZeilen)
            text += zeilenTrenner;
        for (int c = fixeSpalten; c < spalten; ++c) {
            if (c > fixeSpalten)
                text += spaltenTrenner;
            text += tabelle.index(r, c).data(rolle).toString();
        }
    }
    return text;
}
