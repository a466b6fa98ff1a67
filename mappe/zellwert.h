#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// What a cell of a worksheet gives the import: nothing, a text, or an error value (#N/A, #DIV/0!, ...).
struct Zellwert {
    enum class Art { Leer, Text, Fehler };
    Art art = Art::Leer;
    QString text;

    static Zellwert leer() { return {}; }
    static Zellwert alsText(QString t) { return {Art::Text, std::move(t)}; }
    static Zellwert fehler(QString t) { return {Art::Fehler, std::move(t)}; }
    bool operator==(const Zellwert&) const = default;
};

// How a number format shows a number: as a number, or as a date, a time of day, or both; or as the time
// elapsed, counted in whole hours, minutes or seconds ([h]:mm:ss, [mm]:ss, [ss]).
enum class Zahlformat { Zahl, Datum, Zeit, DatumZeit, Stunden, Minuten, Sekunden };

// The kind of the number format `id`: decided by the format code the workbook gives it, whatever the id;
// an id the workbook leaves without a code (`code` empty) has its built-in meaning.
Zahlformat ZahlformatBestimmen(int id, const QString& code);

// A number as the cell shows it in the general format: at most 15 significant digits, no trailing zeros
// ("3", "2.5", "0.3", "1E+20").
QString ZahlAlsText(double wert);

// A date serial number (days since the workbook's origin, the time of day as the fraction) as ISO text:
// "2024-03-05", "13:45:07" or "2024-03-05 13:45:07". Origin 1904 for workbooks in the 1904 date system.
// A date alone is the day the number lies in; a time is rounded to the second, into the next day from
// 23:59:59.5 on.
// An elapsed time counts the whole days as well, rounded to the second: 10.6320601851852 in hours is
// "255:10:10", in minutes "15310:10", in seconds "918610"; the unit counted shows at least two digits.
QString DatumAlsText(double serial, Zahlformat art, bool origin1904);

// A date cell's ISO 8601 text ("2014-02-14T08:27:48.765Z", "2014-02-14", "08:27:48") as a serial number of
// the workbook's date system, with the kind the text shows by itself (a date at midnight is a date alone).
// A zone the text names is not applied: the cell shows the time written. Nothing for a text that is no
// such date, or one before the date system's origin.
struct IsoDatum {
    double serial = 0;
    Zahlformat art = Zahlformat::Datum;
};
std::optional<IsoDatum> IsoDatumLesen(QStringView text, bool origin1904);

// TRUE or FALSE, as a boolean cell shows.
QString WahrheitswertAlsText(bool wert);
