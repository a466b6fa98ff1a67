#pragma once

#include "druck/druckdokument.h"

class Schriftmass;

// The printer as a print's layout sees it: a current position, a font state and the printable area, and
// text and pictures put down at that position. It records what is printed as a DruckDokument instead of
// sending it anywhere, so a layout is a plain function of its data.
class Druckblatt {
public:
    Druckblatt(const Schriftmass& mass, DruckFlaeche flaeche, bool quer);

    double x() const { return x_; }
    double y() const { return y_; }
    void setzeX(double x) { x_ = x; }
    void setzeY(double y) { y_ = y; }

    const DruckSchriftart& schrift() const { return schrift_; }
    void setzeGroesse(int punkte) { schrift_.groesse = punkte; }
    void setzeFett(bool an) { schrift_.fett = an; }
    void setzeUnterstrichen(bool an) { schrift_.unterstrichen = an; }

    // Measures in the current font.
    double textBreite(const QString& text) const;
    double textHoehe() const;

    const DruckFlaeche& flaeche() const { return dokument_.flaeche; }
    bool quer() const { return dokument_.quer; }

    // Prints at the current position. Ending the line moves to x 0 of the next line; otherwise the
    // position moves on past the text, on the same line.
    void drucke(const QString& text, bool zeileBeenden = true);
    // Draws picture `bild` of the print's list at the current position; the position stays.
    void bild(int bild, double breite, double hoehe);
    // Starts the next page at its top-left corner.
    void neueSeite();
    // The current page, from 1.
    int seite() const { return int(dokument_.seiten.size()); }

    const DruckDokument& dokument() const { return dokument_; }

private:
    const Schriftmass& mass_;
    DruckDokument dokument_;
    DruckSchriftart schrift_;
    double x_ = 0;
    double y_ = 0;
};
