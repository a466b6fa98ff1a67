#pragma once

class AppState;
class IniDatei;

// Reads the program definitions from EinstellungsdateiPfad into st, correcting what is out of bounds, and
// writes the whole file back when it came from another version or build or names an unknown language.
void DefinitionenLaden(AppState& st);

// Writes every definition as st holds it, in one write; a file that cannot be written, or that is
// damaged (far beyond any real size), is left alone.
void DefinitionenSchreiben(const AppState& st);
// The same into the lines already read.
void DefinitionenSchreiben(const AppState& st, IniDatei& ini);
