#pragma once

class FrmVokabelTrainer;

// The main window's commands that change the data folder without a window of their own. Each asks and
// reports through the window's messages and leaves the lists showing what is on disk.

// Deletes the selected language's unit files and then its folder, when nothing else is left in it.
void SpracheLoeschen(FrmVokabelTrainer& fenster);

// Deletes the selected unit's file.
void LektionLoeschen(FrmVokabelTrainer& fenster);

// Copies the selected unit's file to a name the user chooses; the lists stay as they are.
void LektionKopieren(FrmVokabelTrainer& fenster);
