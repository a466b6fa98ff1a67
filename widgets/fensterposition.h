#pragma once

#include <QList>
#include <QRect>
#include <functional>

class QWidget;

// Remembers a window's state and normal rectangle under its object name (section "FensterPositionen").
void FensterpositionLaden(QWidget* fenster);
void FensterpositionSpeichern(QWidget* fenster);

// A stored rectangle that lies on no attached screen is moved onto the first screen, keeping its size as far
// as that screen allows. Rectangles in screen pixels.
QRect FensterAufBildschirm(const QRect& gespeichert, const QList<QRect>& bildschirme);

// Lets the platform move a window without a caption from a mouse press.
void FensterZiehen(QWidget* fenster);

// Tests see which window a press would move instead of the platform moving it.
void setzeFensterZieher(std::function<void(QWidget*)> zieher); // empty: the platform
