#pragma once

#include "core/tabellen.h"

#include <QPoint>
#include <QWidget>

class QLabel;

// The small context-help popup "frmInformation": icon, title and text beside the mouse pointer.
// It closes itself on the next click, key or loss of focus.
class FrmInformation : public QWidget {
    Q_OBJECT
public:
    explicit FrmInformation(QWidget* parent = nullptr);

    QLabel* bild() const { return bild_; }
    QLabel* kopf() const { return kopf_; }
    QLabel* beschreibung() const { return beschreibung_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* bild_ = nullptr;
    QLabel* kopf_ = nullptr;
    QLabel* beschreibung_ = nullptr;
};

// Top-left corner of the popup in twips: beside the pointer, flipped at the right and bottom edges.
QPoint InfoFensterPlatz(int mausX, int mausY, double breite, double hoehe, double bildschirmBreite,
                        double bildschirmHoehe, double tppx, double tppy);

int MausX();
int MausY();

// Shows the popup for the request; a request while one is open is dropped. Answers the popup shown, or
// null when none was made.
FrmInformation* InfoFensterZeigen(const InfoFensterDaten& daten);
FrmInformation* InfoFensterOffen();

// The explanations of the status panel's headings, beside the mouse pointer.
void InfoLernstatus();
void InfoVokabelanzahl();
void InfoLetzteAbfrage();
// The explanations of the big buttons: what the popup shows beside the point (the pointer, or the button
// from the keyboard), and what the button tells a screen reader as its description.
struct Erklaerung {
    QString titel;
    QString text;
};
Erklaerung ErklaerungAbfragen();
Erklaerung ErklaerungEditieren();
Erklaerung ErklaerungAnzeige();
Erklaerung ErklaerungSuchen();
void ErklaerungZeigen(const Erklaerung& erklaerung, const QPoint& ort);
