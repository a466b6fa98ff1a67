#pragma once

#include <QString>

inline const QString MusikAlias = QStringLiteral("MorvellanquistAudioAlias");

// Plays the file from its start under the alias, replacing what played under it. A missing file or a
// missing sound device is silent.
void PlayMP3(const QString& datei, const QString& alias);
void StopMP3(const QString& alias);

// Whether something plays under the alias (for the windows that show it).
bool SpieltMP3(const QString& alias);
