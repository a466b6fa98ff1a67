#pragma once

#include "quiz/abfragefenster.h"
#include "quiz/mcantworten.h"

class QListWidget;

// The multiple-choice quiz: five choices per word, one of them right.
class FrmMCAbfrage : public AbfrageFenster {
    Q_OBJECT
public:
    explicit FrmMCAbfrage(AppState& state, QWidget* owner = nullptr);

    void Antworten_generieren(int k);
    void SetFonts() override;

    const MCAuswahl& auswahl() const { return auswahl_; }

protected:
    void wortAnzeigen() override;
    QString antwortText() const override;
    void hinweisGeben() override;
    void pausiereEingabe(bool pausiert) override;
    void eingabeFokussieren() override;
    int ergebnisRichtig() const override { return 6; }
    int ergebnisMitTip() const override { return 3; }
    bool istRichtig(const QString& antwort) const override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The list as high as its five rows, and the horizontal scroll bar long answers bring below them.
    void listenhoeheSetzen();

    QListWidget* Antwortmoeglichkeiten_ = nullptr;
    MCAuswahl auswahl_;
};
