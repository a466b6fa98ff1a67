/*
 * The constructor adds one empty page, so drucke and bild always have a last page to append to.
 */
#include "druck/druckblatt.h"

#include "druck/schriftmass.h"

Druckblatt::Druckblatt(const Schriftmass& mass, DruckFlaeche flaeche, bool quer)
    : mass_(mass) {
    dokument_.schriftfamilie = mass.familie();
    dokument_.quer = quer;
    dokument_.flaeche = flaeche;
    dokument_.seiten.append(DruckSeite());
}

double Druckblatt::textBreite(const QString& text) const {
    return mass_.breite(text, schrift_);
}

double Druckblatt::textHoehe() const {
    return mass_.zeilenhoehe(schrift_);
}

void Druckblatt::drucke(const QString& text, bool zeileBeenden) {
    if (!text.isEmpty())
        dokument_.seiten.last().texte.append(DruckText{x_, y_, text, schrift_});
    if (zeileBeenden) {
        x_ = 0;
        // The line step uses the current font, so a size change before a line end changes the
        // spacing.
        y_ += textHoehe();
    } else {
        x_ += textBreite(text);
    }
}

void Druckblatt::bild(int bild, double breite, double hoehe) {
    dokument_.seiten.last().bilder.append(DruckBild{x_, y_, breite, hoehe, bild});
}

void Druckblatt::neueSeite() {
    dokument_.seiten.append(DruckSeite());
    x_ = 0;
    y_ = 0;
}
