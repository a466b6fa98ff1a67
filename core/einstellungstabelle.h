#pragma once

#include "base/einstellungsspeicher.h"

// Every key of the program's settings store with its default, grouped by section.
// Read and write them through Einstellungsspeicher: Einstellungsspeicher().lese(Einstellung::Beep).
// Keys whose default is only known at run time carry an empty default here; pass the real one to lese().
namespace Einstellung {

inline constexpr QStringView Einstellungen = u"Einstellungen";
inline constexpr QStringView ZuletztBearbeitet = u"ZuletztBearbeitet";
inline constexpr QStringView FensterPositionen = u"FensterPositionen";
inline constexpr QStringView VokabelDisplay = u"VokabelDisplay";
inline constexpr QStringView VokabelSuchen = u"VokabelSuchen";
inline constexpr QStringView VokabelExport = u"VokabelExport";
inline constexpr QStringView VokabelImport = u"VokabelImport";
inline constexpr QStringView VokabelShow = u"VokabelShow";
inline constexpr QStringView Protokoll = u"Protokoll";

// Section "Einstellungen": the program's own settings.
inline constexpr BoolEinstellung Beep{Einstellungen, u"Beep", true};
inline constexpr BoolEinstellung Ergebnisfenster{Einstellungen, u"Ergebnisfenster", true};
inline constexpr TextEinstellung Benutzer{Einstellungen, u"Benutzer", u"Benutzer"};
inline constexpr ZahlEinstellung Hintergrundfarbe{Einstellungen, u"Hintergrundfarbe", qint32(0x80000001u)};
inline constexpr ZahlEinstellung AbgefragteBedeutung{Einstellungen, u"AbgefragteBedeutung", 1, true};
inline constexpr BoolEinstellung BeiAbfrageAnmerkungenAnzeigen{Einstellungen,
                                                               u"BeiAbfrageAnmerkungenAnzeigen", true};
inline constexpr BoolEinstellung MChoiceAbfrage{Einstellungen, u"MChoiceAbfrage", false};
inline constexpr ZahlEinstellung AbfrageEinstellungenAnzeigen{Einstellungen, u"AbfrageEinstellungenAnzeigen",
                                                              1, true};
inline constexpr BoolEinstellung FremdDeutschEingabereihenfolge{Einstellungen,
                                                                u"FremdDeutschEingabereihenfolge", true};
inline constexpr TextEinstellung Sonderzeichen{Einstellungen, u"Sonderzeichen",
                                               u""}; // default: DefaultPeculiars
inline constexpr BoolEinstellung AbfrageHilfeAnzeigen{Einstellungen, u"AbfrageHilfeAnzeigen", true};
inline constexpr TextEinstellung MorvquilFont{Einstellungen, u"MorvquilFont", u""}; // default: DefaultFont
inline constexpr TextEinstellung UserPath{Einstellungen, u"UserPath", u""};         // default: ProgrammPfad
inline constexpr TextEinstellung EXEPath{Einstellungen, u"EXEPath", u""};
inline constexpr TextEinstellung EXEName{Einstellungen, u"EXEName", u""};
inline constexpr TextEinstellung EXEVersion{Einstellungen, u"EXEVersion", u""};
inline constexpr TextEinstellung LetzterStart{Einstellungen, u"LetzterStart", u""};

// Section "Einstellungen": keys of the windows.
inline constexpr BoolEinstellung SonderzeichenStatus{Einstellungen, u"SonderzeichenStatus", false};
inline constexpr ZahlEinstellung LoginAnzeigen{Einstellungen, u"LoginAnzeigen", 1};
inline constexpr ZahlEinstellung TipAnzeigen{Einstellungen, u"TipAnzeigen", 1};
inline constexpr ZahlEinstellung RegisterKarte{Einstellungen, u"RegisterKarte", 1};
inline constexpr TextEinstellung LektionKopierenOrdner{Einstellungen, u"LektionKopierenOrdner",
                                                       u""}; // BenutzerPfad
inline constexpr TextEinstellung LetzterSpeicherort{Einstellungen, u"LetzterSpeicherort",
                                                    u""}; // BenutzerPfad

// Section "ZuletztBearbeitet".
inline constexpr TextEinstellung Sprache{ZuletztBearbeitet, u"Sprache", u""};
inline constexpr TextEinstellung Lektion{ZuletztBearbeitet, u"Lektion", u""};

// Section "FensterPositionen".

// Section "VokabelDisplay": the unit table's display order (0 foreign language first) and annotation column.
inline constexpr ZahlEinstellung Anzeigereihenfolge{VokabelDisplay, u"Anzeigereihenfolge", 0};
inline constexpr ZahlEinstellung AnmerkungenAnzeigen{VokabelDisplay, u"AnmerkungenAnzeigen", 1};

// Section "VokabelSuchen".
inline constexpr TextEinstellung LetzterSuchtext{VokabelSuchen, u"LetzterSuchtext", u""};
inline constexpr BoolEinstellung Suchort{VokabelSuchen, u"Suchort", true}; // true: all units
inline constexpr ZahlEinstellung VokabelanfangIstSuchtext{VokabelSuchen, u"VokabelanfangIstSuchtext", 1};
inline constexpr ZahlEinstellung SuchenInFB{VokabelSuchen, u"SuchenInFB", 1};
inline constexpr ZahlEinstellung SuchenInDB{VokabelSuchen, u"SuchenInDB", 1};
inline constexpr ZahlEinstellung SuchenInAnmerkungen{VokabelSuchen, u"SuchenInAnmerkungen", 0};

// Section "VokabelExport": check boxes as 1/0, column lists as their index (AnmSpalte 5: not exported).
inline constexpr ZahlEinstellung ExportUeberschriftenAusgeben{VokabelExport, u"UeberschriftenAusgeben", 1};
inline constexpr ZahlEinstellung ExportNurAusgewaehlteVokabeln{VokabelExport, u"NurAusgewaehlteVokabeln", 0};
inline constexpr TextEinstellung ExportTabellenBlatt{VokabelExport, u"TabellenBlatt", u""}; // the unit name
inline constexpr ZahlEinstellung ExportDeuSpalte{VokabelExport, u"DeuSpalte", 0};
inline constexpr ZahlEinstellung ExportFreSpalte{VokabelExport, u"FreSpalte", 1};
inline constexpr ZahlEinstellung ExportAnmSpalte{VokabelExport, u"AnmSpalte", 2};
inline constexpr TextEinstellung ExportDateiname{VokabelExport, u"Dateiname", u""}; // BenutzerPfad

// Section "VokabelImport": the same lists (AnmSpalte 5: not imported); TabellenBlatt is written only.
inline constexpr ZahlEinstellung ImportDeuSpalte{VokabelImport, u"DeuSpalte", 0};
inline constexpr ZahlEinstellung ImportFreSpalte{VokabelImport, u"FreSpalte", 1};
inline constexpr ZahlEinstellung ImportAnmSpalte{VokabelImport, u"AnmSpalte", 2};
inline constexpr ZahlEinstellung ImportErsteZeileIgnorieren{VokabelImport, u"ErsteZeileIgnorieren", 1};
inline constexpr ZahlEinstellung ImportTabellenBlatt{VokabelImport, u"TabellenBlatt", 0};
inline constexpr TextEinstellung ImportDateiname{VokabelImport, u"Dateiname", u""}; // BenutzerPfad

// Section "VokabelShow": the slideshow's speed (1..11), display order (0..2) and repeat box (0/1).
inline constexpr ZahlEinstellung ShowTempo{VokabelShow, u"Tempo", 6};
inline constexpr ZahlEinstellung ShowAnzeigereihenfolge{VokabelShow, u"Anzeigereihenfolge", 0};
inline constexpr ZahlEinstellung ShowWiederholen{VokabelShow, u"Wiederholen", 0};

// Section "Protokoll".
inline constexpr ZahlEinstellung ShowAllUsers{Protokoll, u"ShowAllUsers", 1}; // the check box, 0 or 1

} // namespace Einstellung
