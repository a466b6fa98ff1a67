#pragma once

#include <QString>

// The update text on the maker's server: six parts separated by "<<>>".
struct UpdateInfo {
    QString version;
    QString build;
    QString datum;
    QString groesse; // in megabytes, free text
    QString adresse; // where the new release is downloaded
    QString verbesserungen;
};

// Splits the text into its six parts, each without one leading and one trailing CR LF. A text of fewer
// parts counts as no information: all six parts empty. Parts after the sixth are ignored.
UpdateInfo UpdateInfoZerlegen(const QString& text);

enum class UpdateStand { NichtMoeglich, KeinUpdate, UpdateVorhanden };

// No text or no version: the search was not possible. Any version or build other than this program's,
// older or newer, counts as an update; the version ignores case, the build is compared as text.
UpdateStand UpdateStandBestimmen(const QString& text, const UpdateInfo& info);
