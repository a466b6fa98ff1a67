#pragma once

#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

// A push button with its caption and control name.
QPushButton* DialogKnopf(const QString& text, const QString& name, QWidget* eltern);

// The row of buttons at a dialog's foot, to the right; the first one is the default button.
QHBoxLayout* DialogKnopfreihe(std::initializer_list<QPushButton*> knoepfe);
