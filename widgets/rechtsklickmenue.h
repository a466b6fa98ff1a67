#pragma once

#include <functional>

class QEvent;
class QMenu;
class QPoint;

// The right button on a table's viewport as the designs have it: pressing and double clicking do nothing
// (the selection stays), releasing first lets `auswahl` choose by the position in the viewport, then opens
// the menu there. Answers true for the right button's events, which the caller's event filter then eats.
bool RechtsklickMenue(QEvent* e, QMenu* menue, const std::function<void(const QPoint&)>& auswahl);
