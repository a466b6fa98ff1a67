#pragma once

#include "widgets/lernbalkenanzeige.h"

#include <QFrame>

class AppState;
class KlickBild;
class QLabel;

// The main window's unit status panel "InfoArea": word count, the two learning bars and the last quiz, each
// under a caption that explains itself on a click.
class Lektionsstatusfeld : public QFrame {
    Q_OBJECT
public:
    explicit Lektionsstatusfeld(QWidget* parent);

    // Bars and last quiz of the loaded unit; hidden (the panel ends above them) without a unit or words.
    void anzeigen(const AppState& app, bool lektionenDa);
    void vokabelAnzahlSetzen(int anzahl);
    void farbenSetzen(); // the start-up colours
    // The panel's height with everything shown.
    int volleHoehe() const;

    const Lernbalken& balken() const { return balken_; }

private:
    void anordnen();

    KlickBild* lblVokabelAnzahlDes_ = nullptr;
    KlickBild* lblLernstatusDes_ = nullptr;
    KlickBild* lblLetzteAbfrageDes_ = nullptr;
    QLabel* Vokabelanzahl_ = nullptr;
    QLabel* lblLetzteAbfrage_ = nullptr;
    Lernbalken balken_;
};
