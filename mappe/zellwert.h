#pragma once

#include <QString>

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

// How a number format shows a number: as a number, or as a date, a time of day, or both.
enum class Zahlformat { Zahl, Datum, Zeit, DatumZeit };

// The kind of a built-in number format (by its id) or of a format code of the workbook's own.
Zahlformat ZahlformatBestimmen(int id, const QString& code);

// A number as the cell shows it in the general format: at most 15 significant digits, no trailing zeros
// ("3", "2.5", "0.3", "1E+20").
QString ZahlAlsText(double wert);

// A date serial number (days since the workbook's origin, the time of day as the fraction) as ISO text:
// "2024-03-05", "13:45:07" or "2024-03-05 13:45:07". Origin 1904 for workbooks in the 1904 date system.
QString DatumAlsText(double serial, Zahlformat art, bool origin1904);

// TRUE or FALSE, as a boolean cell shows.
QString WahrheitswertAlsText(bool wert);
