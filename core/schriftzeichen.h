#pragma once

#include <QString>
#include <QStringList>

// Characters as the user sees them: a letter with its combining marks, an emoji, a character beyond the
// 16-bit range each count as one and are never cut in half.
QStringList SchriftzeichenListe(const QString& text);
qsizetype SchriftzeichenAnzahl(const QString& text);
// The first n characters (all of them when n is larger).
QString SchriftzeichenAnfang(const QString& text, qsizetype n);
