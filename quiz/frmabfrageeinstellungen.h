#pragma once

#include <QDialog>

class AppState;
class QCheckBox;
class QRadioButton;

// The quiz options, offered before a quiz. OK stores them and lets the quiz start; Cancel, Escape and the
// close box store nothing, start nothing and drop a prepared multi-unit quiz.
class FrmAbfrageEinstellungen : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbfrageEinstellungen(AppState& state, QWidget* parent = nullptr);

    void Okay_Click();
    void reject() override;

private:
    void aufbauen();
    void laden();

    AppState& st_;
    QRadioButton* AbgefragteBedeutung_[3] = {};
    QRadioButton* Abfrageart_[2] = {};
    QCheckBox* AHilfeAnzeigen_ = nullptr;
    QCheckBox* AbfrageEinstellungenZeigen_ = nullptr;
    QCheckBox* AnmerkungenAnzeigenBeiAbfrage_ = nullptr;
    QCheckBox* Beep1_ = nullptr;
    QCheckBox* Resultanzeigen_ = nullptr;
};
