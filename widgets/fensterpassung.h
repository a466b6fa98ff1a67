#pragma once

class QWidget;

// Windows that follow their text and the screen. Set up once for the program, every window (dialogs and
// message boxes included) is fitted as it is shown, and again once the window manager has framed it: it
// grows to what its controls' texts need, a fixed size with it, so that a larger desktop text or a wider
// font cuts no label, button or tab; and its frame lies within the free area of its screen, the window
// made smaller where the screen is not large enough.
void FensterpassungEinrichten();

// Fits the one window now, with the frame it has or, not yet shown, will get.
void FensterAnpassen(QWidget* fenster);
