/*
 * Window titles, version and hint text; the two titles also key the Titelsperre locks, so renaming
 * one changes which instances exclude each other.
 */
#pragma once

#include <QString>

inline const QString SchonerTitel = QStringLiteral("Morvellanquist Word-Screensaver");
inline const QString SchonerVorschauTitel = QStringLiteral("Morvellanquist Word-Screensaver Preview");
inline const QString SchonerVersion = QStringLiteral("2.6b");
inline const QString SchonerHinweis =
    QStringLiteral("Morvellanquist, the vocabulary trainer: enter words there to see them here.");
