#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

// Remembers a window's state and normal rectangle under its object name (section "FensterPositionen").
void FensterpositionLaden(QWidget* fenster);
void FensterpositionSpeichern(QWidget* fenster);

// A stored rectangle that lies on no attached screen is moved onto the first screen, keeping its size as far
// as that screen allows. Rectangles in screen pixels.
QRect FensterAufBildschirm(const QRect& gespeichert, const QList<QRect>& bildschirme);

// The window moved, by as little as it takes, so that it lies whole on the screen: up or left where it
// reaches past the screen's foot or right edge; a window larger than the screen is cut to its size.
QRect AufBildschirm(const QRect& fenster, const QRect& bildschirm);

// The narrowest width above `zuSchmal`, up to `hoechstens`, at which a window's content fits (`passt`), for
// content that never needs more room when it gets more width (wrapped lines); `hoechstens` where none does.
int SchmalsteBreite(int zuSchmal, int hoechstens, const std::function<bool(int)>& passt);

// Where a window of the size goes so that it leaves the owner in sight: right of it, else left of it, a
// small gap away, its top at the owner's top as far as the screen allows; else below or above it. Where
// none of these has room for the whole window, it is narrowed into the wider side, down to the least size's
// width, else shortened into the higher of the rooms below and above, down to the least size's height. Only
// where even that is not possible does it lie over the owner, of the least size at an edge of the screen,
// over as little of the owner as it can and over none of the buttons. Rectangles in screen pixels; the
// result's size is the window's new size.
QRect PlatzNeben(const QRect& besitzer, const QSize& groesse, const QRect& bildschirm,
                 const QSize& mindestens, const QList<QRect>& knoepfe = {});

// The frame the window manager put round a shown window, as X reports it now; none before it is framed, nor
// while it is still taking the window into its frame. Every decision by the frame takes it from here.
QMargins Fensterrahmen(const QWidget* fenster);

// The frame a window has, or gets once it is shown: its own where the window manager gave it one, else the
// one it put round the window it belongs to (or the one that belongs to, and so on).
QMargins ErwarteterFensterrahmen(const QWidget* fenster);

// Lets the platform move a window without a caption from a mouse press.
void FensterZiehen(QWidget* fenster);

// Tests see which window a press would move instead of the platform moving it.
void setzeFensterZieher(std::function<void(QWidget*)> zieher); // empty: the platform
