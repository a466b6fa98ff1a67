#pragma once

// Shift+F10 opens the popup menu of the control that has the focus, as the Menu key does: Qt sends the
// focused control its keyboard context-menu event for the Menu key alone. Set up once for the application.
void KontextmenueTasteEinrichten();
