#pragma once

class AppState;

// Reads the program definitions from EinstellungsdateiPfad into st, correcting what is out of bounds, and
// writes the whole file back when it came from another version or build or names an unknown language.
void DefinitionenLaden(AppState& st);

// Writes every definition as st holds it; a file that cannot be written is left alone.
void DefinitionenSchreiben(const AppState& st);
