#pragma once

#include <QList>
#include <QString>

// A laid-out print. Lengths are twips (1/1440 inch) from the top-left corner of the printable area.

// The printable area of a page.
struct DruckFlaeche {
    double breite = 0;
    double hoehe = 0;
};

// The font state a text is printed in; the family belongs to the document.
struct DruckSchriftart {
    int groesse = 10; // points
    bool fett = false;
    bool unterstrichen = false;
    bool operator==(const DruckSchriftart&) const = default;
};

// A text whose line starts at (x, y): y is the top of the line, not the baseline.
struct DruckText {
    double x = 0;
    double y = 0;
    QString text;
    DruckSchriftart schrift;
};

// A picture with its top-left corner at (x, y); `bild` is its index in the list the print hands the painter.
struct DruckBild {
    double x = 0;
    double y = 0;
    double breite = 0;
    double hoehe = 0;
    int bild = 0;
};

struct DruckSeite {
    QList<DruckText> texte;
    QList<DruckBild> bilder;
};

// One copy of a print: every page of it, in order.
struct DruckDokument {
    QString schriftfamilie;
    bool quer = false;
    DruckFlaeche flaeche;
    QList<DruckSeite> seiten;
};
