#pragma once

#include "saver/schonereinstellungen.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;

// The settings dialog: reads the screensaver's settings when it opens, stores them on OK only.
class FrmSchonerEinstellungen : public QDialog {
    Q_OBJECT

public:
    explicit FrmSchonerEinstellungen(QWidget* parent = nullptr);

    void OK_Click();
    void Abbrechen_Click();

private:
    QWidget* kopfzeile();
    QWidget* erweiterteEinstellungen();
    QWidget* anzeigereihenfolge();

    SchonerEinstellungen einstellungen_;
    QCheckBox* AnmerkungenAnz_ = nullptr;
    QCheckBox* LNutzerAnzeigen_ = nullptr;
    QComboBox* Geschwindigkeit_ = nullptr;
    QRadioButton* Anzeigereihenfolge_[3] = {};
};
