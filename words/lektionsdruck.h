#pragma once

#include "base/datum.h"
#include "druck/druckauftrag.h"

#include <QImage>
#include <QList>
#include <QString>

class AppState;
class Druckblatt;

// The unit print: the loaded unit as a portrait list under a title block, one line per word with its
// number, learning-status picture, the two meanings in the table's display order and, while the table
// shows them, the annotations.
class Lektionsdruck {
public:
    // The table's display order and annotation setting, the language and unit the main window has
    // selected, the user and today's date as they are when the print starts.
    Lektionsdruck(const AppState& app, int reihenfolge, bool anmerkungen);

    // One copy, laid out on the sheet.
    void layout(Druckblatt& d) const;
    // The underlined table head on one line.
    void DruckeTabellenKopf(Druckblatt& d) const;

    // The print as the printing layer runs it: "Word Display", portrait, with the three pictures.
    Druckauftrag auftrag() const;

    // The printed size of a learning-status picture: its 16 screen pixels in twips.
    static constexpr double Bildgroesse = 240;
    // Learning-status pictures 1 to 3 for print, at index 0 to 2.
    static QList<QImage> bilder();

private:
    void lektionsKopf(Druckblatt& d) const;
    void titelblock(Druckblatt& d) const;
    void zeile(Druckblatt& d, int i, qint64 heute) const;

    const AppState& app_;
    int reihenfolge_ = 0;
    bool anmerkungen_ = true;
    QString sprache_;
    QString lektion_;
    QString benutzer_;
    Datum heute_ = 0;
};
