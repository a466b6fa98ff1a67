#pragma once

#include <QColor>
#include <QtGlobal>

class QWidget;

// Layout lengths in twips (1/1440 inch) converted for the screen: 15 twips per logical pixel at 96 dpi.
double twipsProPixelX();
double twipsProPixelY();
int twipsZuPixelX(double twips);
int twipsZuPixelY(double twips);
double pixelZuTwipsX(int pixel);
double pixelZuTwipsY(int pixel);

// A stored colour value: &HBBGGRR, or a system colour &H800000nn.
QColor vbFarbe(qint32 wert);

// Background and text colours of a widget without a style sheet of its own.
void hintergrundSetzen(QWidget* w, const QColor& farbe);
void textfarbeSetzen(QWidget* w, const QColor& farbe);

// White text on a light band: a dark edge below and right of each letter keeps it readable.
void dunkleKanteSetzen(QWidget* w);

// A heading's text: bold and `faktor` times the widget's own size.
void fettVergroessern(QWidget* w, double faktor);
