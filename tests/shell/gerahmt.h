#pragma once

// A window among the window manager's frames: where its frame stands, and whether it is framed yet.
#include <QScreen>
#include <QWidget>
#include <QWindow>

// The frame round the window, as the window manager put it.
inline QRect Aussen(const QWidget* w) {
    return w->geometry().marginsAdded(w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins());
}

// Shown, and framed unless it is a window without a frame.
inline bool Gerahmt(const QWidget* w) {
    return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed() &&
           (!w->windowHandle()->frameMargins().isNull() ||
            w->windowFlags().testFlag(Qt::FramelessWindowHint));
}

// Empty where the frame lies on its screen's free area, else where it lies.
inline QString AusserhalbDesSchirms(const QWidget* w) {
    const QRect r = Aussen(w);
    const QRect frei = w->screen()->availableGeometry();
    if (frei.contains(r))
        return {};
    return QStringLiteral("frame %1,%2 %3x%4 off the free area %5x%6")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(frei.width())
        .arg(frei.height());
}
