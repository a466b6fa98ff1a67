#pragma once

#include "quiz/abfragefenster.h"

class QCheckBox;
class QLineEdit;
class SonderzeichenRahmen;

// The typed-answer quiz.
class FrmAbfrage : public AbfrageFenster {
    Q_OBJECT
public:
    explicit FrmAbfrage(AppState& state, QWidget* owner = nullptr);

    void SetFonts() override;

public slots:
    // Also called by name by the special-character editor once it has saved.
    void ShowSZeichen(bool show);

signals:
    // The bar asks for the special-character editor; SZEditorAufruf and SZAufruferForm are set.
    void sonderzeichenEditorGewuenscht();

protected:
    void wortAnzeigen() override;
    QString antwortText() const override;
    void hinweisGeben() override;
    void pausiereEingabe(bool pausiert) override;
    void eingabeFokussieren() override;
    void vorbereitenEigenes() override;
    void ladenEigenes() override;
    void schliessenEigenes() override;
    int ergebnisRichtig() const override { return 10; }
    int ergebnisMitTip() const override { return 6; }
    bool istRichtig(const QString& antwort) const override;

private:
    void AbfrageHilfeAktualisieren();
    void sonderzeichenEinfuegen(const QString& zeichen);
    void sonderzeichenBearbeiten();

    QLineEdit* AntwortK_ = nullptr;
    QLineEdit* AntwortKX_ = nullptr;
    QCheckBox* AHilfeAnzeigen_ = nullptr;
    SonderzeichenRahmen* SZFrame_ = nullptr;
    QWidget* sonderzeichenSchalter_ = nullptr;
};
