#pragma once

#include <QFrame>
#include <QList>

class AppState;
class KlickBild;
class QLabel;
class QPushButton;
class QStatusBar;

// The frame "SZFrame" of the special-character bar, with its label "SZLabel" and the buttons "SZButton"
// (property "index": 0 is always there, more are made as the list needs them). Buttons are placed freely
// inside the frame; the owner gives the frame its width and position.
class SonderzeichenRahmen : public QFrame {
    Q_OBJECT
public:
    explicit SonderzeichenRahmen(QWidget* parent = nullptr);

    QLabel* label() const { return label_; }
    QList<QPushButton*> knoepfe() const { return knoepfe_; } // by index
    QPushButton* knopf(int index);                           // made when missing

signals:
    // Button click with its index and character; with an empty list the one button invites to edit instead
    // and gives no character.
    void knopfGeklickt(int index, const QString& zeichen);
    // Double click on the frame or its label.
    void bearbeitenGewuenscht();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* label_ = nullptr;
    QList<QPushButton*> knoepfe_;
};

// What an owner window puts on itself: the bar and its on/off switch "Sonderzeichen".
struct Sonderzeichenleiste {
    SonderzeichenRahmen* rahmen = nullptr;
    KlickBild* schalter = nullptr;
};
Sonderzeichenleiste SonderzeichenleisteErzeugen(QWidget* owner);

// Lays an owner window out: its content, the bar below it, the status bar at the foot. The window keeps the
// size its layout asks for, so it grows and shrinks with the bar.
void LeisteUnterInhaltAnordnen(QWidget* fenster, QWidget* inhalt, SonderzeichenRahmen* rahmen,
                               QStatusBar* statusleiste);
// Shows or hides the bar of a window laid out that way: the bar takes the content's width inside its row's
// margins before its buttons are laid out, and the window takes its new height.
void LeisteUnterInhaltZeigen(AppState& app, QWidget* fenster, QWidget* inhalt, SonderzeichenRahmen* rahmen,
                             bool show);

// Builds and shows the bar on the window (reaching SZFrame, SZLabel, SZButton and Sonderzeichen by name),
// or hides it. The owner then fits its height to the frame.
void SonderzeichenleisteAufbauen(AppState& app, QWidget* form, bool show);

// Whether the bar was last shown, one value for every owner; the window argument is not part of the key.
bool SonderzeichenStatusLaden(QWidget* form);
void SonderzeichenStatusSpeichern(QWidget* form, bool sichtbar);
