#pragma once

#include <QByteArray>
#include <QString>

// Text of the records of a workbook older than BIFF8, in the workbook's code page (its CODEPAGE record's
// number). A code page without a converter, or bytes it cannot convert, read as Windows-1252.
QString CodepageText(const QByteArray& bytes, int codepage);
