#pragma once

#include <QString>
#include <functional>

class AppState;
class QComboBox;
class QUrl;
class QWidget;

// Hands a web address (http and https only) to the desktop's browser; false when it is no address to open.
// Whenever the desktop can't open it, at once or once the desktop has said so, a message shows the address,
// so the user can take it elsewhere.
bool WebseiteOeffnen(AppState& app, const QString& ziel);

// Hands a new mail to the address to the desktop's mail program; nothing but the address reaches the mail
// link. Whenever the desktop can't open it, a message shows the address.
bool EmailSenden(AppState& app, const QString& adresse);

// Lets the user choose a folder; "" when cancelled.
QString OrdnerAuswahlDialog(const QString& titel);

// Asks for the name of a file to write, starting at the proposed path; a name that exists is confirmed
// first. A name in a folder that does not exist is refused with a message under the title, and the dialog
// asks again. "" when cancelled.
QString SpeicherDateiDialog(AppState& app, QWidget* parent, const QString& titel, const QString& vorschlag,
                            const QString& filter);

// Hands the folder to the desktop's file browser; gescheitert runs when nothing could open it, at once or
// once the desktop has said so. The window does not wait for the desktop's answer.
void OrdnerOeffnen(const QString& ordner, std::function<void()> gescheitert);

// Limits the open list of a drop-down list to the given height in pixels; a shorter list stays shorter.
void ComboHoeheSetzen(QComboBox* liste, int hoehe);

// Height in pixels of the main window's open lists: a quarter of the screen, at most 256.
int ListenHoehe(int bildschirmHoehe);

// Lets the user pick the background colour, starting from Hintergrundfarbe (speichern) or
// HintergrundfarbeAlt. The choice goes to HintergrundfarbeAlt; with speichern also to Hintergrundfarbe, which
// is stored at once. Answers whether a colour was chosen.
bool HintergrundfarbeSetzen(AppState& app, QWidget* parent, bool speichern);

// Tests see the addresses instead of a browser opening.
void setzeDesktopOeffner(std::function<bool(const QUrl&)> oeffner); // empty: the desktop

// Tests answer the file and folder choosers (given the title and the proposed path) instead of the user.
void setzeDateiAuswahl(std::function<QString(const QString& titel, const QString& vorschlag)> auswahl);
