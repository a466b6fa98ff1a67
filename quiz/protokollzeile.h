#pragma once

#include "core/allgemeinesdatum.h"

#include <QString>

struct ProtokollEintrag;

// What the protocol shows of an entry, in the viewer's table and on paper alike.

inline constexpr int ProtokollSpalten = 13;
inline constexpr int ProtokollDatumSpalte = 10;

// The viewer's headings; on paper column 7 reads "Quizzed".
QString ProtokollSpaltenkopf(int spalte);

// Whether the entry is shown: every entry while all users are shown, else only the current user's, the
// names compared whole without regard to case.
bool ProtokollEintragGezeigt(const ProtokollEintrag& e, const QString& benutzer, bool alleBenutzer);

// The text of one cell; `nummer` is the running number of the shown row. `appLanguage` decides between
// grade numbers and letters; the date is written in the form its column holds.
QString ProtokollZelle(const ProtokollEintrag& e, int spalte, int nummer, const QString& appLanguage,
                       Datumsform datumsform = Datumsform::Lang);

// "Protocol (No Entries)", "Protocol (1 Entry)", "Protocol (n Entries)".
QString ProtokollTitel(int gezeigt);
