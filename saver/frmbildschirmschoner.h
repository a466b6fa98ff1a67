#pragma once

#include "saver/farbverlauf.h"
#include "saver/phasenfolge.h"
#include "saver/schonereinstellungen.h"
#include "saver/schonervokabel.h"

#include <QHash>
#include <QPointF>
#include <QWidget>
#include <vector>

class QLabel;
class QTimer;

// The screensaver's display: words at random places on a drifting background, full screen or as the
// host's preview. It never writes the settings.
class FrmBildschirmschoner : public QWidget {
    Q_OBJECT

public:
    FrmBildschirmschoner(SchonerEinstellungen einstellungen, std::vector<SchonerVokabel> vokabeln,
                         bool vorschau, QWidget* parent = nullptr);

    void ZeigeVollbild();
    // Under xscreensaver, input and the password belong to the host: the window then stays on input.
    void setEndetBeiEingabe(bool endet) { endetBeiEingabe_ = endet; }

    void NaechsteVokabel();
    void SetLabelPositions();
    void ChangeBackColor();
    void SetFonts();
    void VokabelTimer_Timer();

    const std::vector<SchonerVokabel>& Vokabeln() const { return vokabeln_; }
    qsizetype GewaehlteVokabel() const { return gewaehlt_; } // 0-based, -1 for none
    qint64 AngezeigtZaehler() const { return angezeigtZaehler_; }
    bool MutterspracheZuerst() const { return mutterspracheZuerst_; }
    const Phasenfolge& Phasen() const { return phasen_; }
    const SchonerEinstellungen& Einstellungen() const { return einstellungen_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QLabel* neuesLabel(const QString& name);
    QLabel* erstesWort() const;
    QLabel* zweitesWort() const;
    int randPixel() const;
    void eingabe();
    void mausBewegt(QObject* steuerelement, QPointF position);

    SchonerEinstellungen einstellungen_;
    std::vector<SchonerVokabel> vokabeln_;
    bool vorschau_ = false;
    bool endetBeiEingabe_ = !vorschau_;
    // An order outside 1 to 3 keeps this direction from the first word on.
    bool mutterspracheZuerst_ = false;
    qsizetype gewaehlt_ = -1;
    qint64 angezeigtZaehler_ = 0;
    Phasenfolge phasen_;
    Farbverlauf farben_;
    QHash<QObject*, QPointF> ersteMausposition_;

    QLabel* deutsch_ = nullptr;
    QLabel* fremd_ = nullptr;
    QLabel* lblZusatzText_ = nullptr;
    QLabel* User_ = nullptr;
    QTimer* VokabelTimer_ = nullptr;
};
