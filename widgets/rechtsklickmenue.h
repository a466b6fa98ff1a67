#pragma once

#include <functional>

class QAbstractItemView;
class QEvent;
class QMenu;
class QPoint;

// The right button on a table's viewport as the designs have it: pressing and double clicking do nothing
// (the selection stays), releasing first lets `auswahl` choose by the position in the viewport, then opens
// the menu there. Answers true for the right button's events, which the caller's event filter then eats.
bool RechtsklickMenue(QEvent* e, QMenu* menue, const std::function<void(const QPoint&)>& auswahl);

// The Menu key (and Shift+F10) on the table itself: what the right button does, at the current cell
// (brought into sight), or at the viewport's top left corner while there is none. Answers true for the
// keyboard's context-menu event.
bool MenueTaste(QEvent* e, QAbstractItemView* ansicht, QMenu* menue,
                const std::function<void(const QPoint&)>& auswahl);
