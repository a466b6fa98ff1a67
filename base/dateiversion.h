#pragma once

#include "base/recordleser.h"

#include <QString>

struct Dateiversion {
    QString version; // "V 1.0" when the file has no header line
    QString kopf;    // the header's second field, "" without a header
    bool gefunden = false;
};

// Reads the header record of a file just opened. A first field holding a capital V anywhere makes a
// header; otherwise (an empty file too) the file counts as a headerless "V 1.0" and the reader is put
// back to the start, so that its first record is read as data.
Dateiversion DateiversionLesen(RecordLeser& leser);

// The versions every reader accepts.
bool VersionUnterstuetzt(const QString& version);
