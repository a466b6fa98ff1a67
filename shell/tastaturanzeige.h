#pragma once

// Caps Lock and Num Lock as the X server reports them; both false where there is no X display.
struct Tastaturanzeige {
    bool verfuegbar = false;
    bool capsLock = false;
    bool numLock = false;
};
Tastaturanzeige TastaturanzeigeLesen();
