#pragma once

#include "base/datum.h"

#include <QStringView>
#include <optional>

// A date serial number as older files hold it ("." as the decimal point; a text that is no number is day 0);
// no value outside the years 100 to 9999.
std::optional<Datum> SerialDatumLesen(QStringView text);
