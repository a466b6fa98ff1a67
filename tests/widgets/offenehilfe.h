#pragma once

#include "widgets/hilfefenster.h"

#include <QApplication>

// The help window that is open, if one is.
inline HilfeFenster* OffeneHilfe() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<HilfeFenster*>(w); h && h->isVisible())
            return h;
    return nullptr;
}
