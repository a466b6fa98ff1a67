#pragma once

class AppState;

// The user settings of sections "Einstellungen" and "ZuletztBearbeitet": a stored value that does not
// convert reads as the key's default. A stored font that is gone falls back to DefaultFont, with a message.
void EinstellungenLaden(AppState& st);

// Stores the settings, the language and unit selected in the main window, and the user path.
void EinstellungenSpeichern(const AppState& st);

// LetzterStart becomes the previous start as locale text ("Unknown" on the first start); now is stored.
void LetzterStartMerken(AppState& st);
