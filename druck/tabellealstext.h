#pragma once

#include <QString>
#include <Qt>

class QAbstractItemModel;

// A table's cells as text, for the clipboard: the rows and columns after the fixed ones (a grid's heading
// rows and columns), cells joined by the column separator, rows by the row separator, none after the last
// row. A table without such rows gives "". The cells' texts are those of the role.
QString TabelleAlsText(const QAbstractItemModel& tabelle, const QString& spaltenTrenner,
                       const QString& zeilenTrenner, int fixeZeilen = 0, int fixeSpalten = 0,
                       int rolle = Qt::DisplayRole);
