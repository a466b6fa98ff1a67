#pragma once

#include <QString>

// Where the two programs keep their single-instance locks and sockets: the user's runtime folder, else a
// folder of the user's own in the temporary folder, named with the user id, that only the user may enter.
// Empty when neither is usable (another user holds the fallback name): the programs then start without
// their guard, so that nobody else can keep them from starting.
QString Laufzeitordner();

// The same, with the folder the login session gives the user in place of SitzungsLaufzeitordner: that
// folder counts whenever XDG_RUNTIME_DIR names none of the user's own.
QString Laufzeitordner(const QString& sitzungsordner);

// The runtime folder of the user's login session: "/run/user/<uid>".
QString SitzungsLaufzeitordner(uint benutzer);

// The fallback folder for the user id: "<temporary folder>/morvellanquist-<uid>".
QString ErsatzLaufzeitordner(uint benutzer);
