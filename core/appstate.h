#pragma once

#include "core/tabellen.h"
#include "core/userinterface.h"
#include "core/vokabel.h"

#include <QString>
#include <array>
#include <vector>

class QObject;

// The program's one shared state: Main creates it, every window reaches it, each test makes its own.
// Members keep the names of the store's globals; tables are 1-based (entry 0 unused).
class AppState {
public:
    static constexpr int MaxVokabeln = 6000;
    static constexpr int MaxProtokollEintraege = 1000;
    static constexpr int MaxMultiLektionen = 150;
    static constexpr int MaxSuchTreffer = 100;
    static inline const QString Titel = QStringLiteral("Morvellanquist 2.6b");
    static inline const QString AppName = QStringLiteral("Morvellanquist");
    static inline const QString Version = QStringLiteral("2.6b");
    static constexpr int Build = 5189;

    AppState();

    // Never null: without a window attached, a silent stand-in answers OK / No.
    UserInterface& ui() const;
    void setUi(UserInterface* ui) { ui_ = ui; }

    // Paths (no trailing separator unless said).
    QString ProgrammPfad;
    QString BenutzerPfad;
    QString ProtokollPfad;
    QString HilfePfad;
    QString EinstellungsdateiPfad;
    QString MusikPfad;
    QString SprachePfad; // with a trailing separator, "" when none
    QString LektionPfad; // "" when none

    // User settings, section "Einstellungen" and "ZuletztBearbeitet".
    bool Beep = true;
    bool Ergebnisfenster = true;
    QString Benutzer = QStringLiteral("Benutzer");
    qint32 Hintergrundfarbe = qint32(0x80000001u);
    qint32 HintergrundfarbeAlt = qint32(0x80000001u);
    qint32 AbgefragteBedeutung = 1;
    bool BeiAbfrageAnmerkungenAnzeigen = true;
    bool MChoiceAbfrage = false;
    qint32 AbfrageEinstellungenAnzeigen = 1;
    bool FremdDeutschEingabereihenfolge = true;
    QString Sonderzeichen;
    bool AbfrageHilfeAnzeigen = true;
    QString ProgrammFont;
    QString LetzteSprache;
    QString LetzteLektion;
    QString LetzterStart;

    // Program definitions (Morvquil.ini).
    qint32 StatusBarMode = 0;
    qint32 AppInfoDuration = 20;
    qint32 MaxLenWordMeanings = 250;
    qint32 MaxLenWordAnnotation = 250;
    qint32 MaxLenLanguageName = 32;
    qint32 MaxLenUnitName = 64;
    qint32 MaxLenUserName = 32;
    qint32 MaxWordsPerUnit = 500;
    qint32 MaxPeculiars = 75;
    QString DefaultPeculiars = QStringLiteral(u"\u00E7\u00C7\u00EB\u00CB\u00EF\u00CF\u0153\u0152");
    QString DefaultFont = QStringLiteral("Liberation Sans");
    QString AppLanguage = QStringLiteral("en");
    QString UpdateFileURL;
    QString HomepageURL;
    QString SupportEmail;

    // Word table of the loaded unit (or of a multi-unit quiz).
    std::vector<Vokabel> Vokabeln = std::vector<Vokabel>(MaxVokabeln + 1);
    qint32 VokabelAnzahl = 0;
    qint32 VokabelAnzahlGespeichert = 0;
    qint32 AktuelleVokabel = 0;
    QString Dateiversion; // version text of the loaded unit's header
    // Unit file that did not read as it stands (its load stopped early, or it mixed two text encodings):
    // kept as .bak before its next save.
    QString LektionUnvollstaendigPfad;
    bool LektionGemischt = false; // read completely, but in two encodings
    Datum LektionErstelltAm = KeinDatum;
    Datum LektionGeaendertAm = KeinDatum;
    Datum LektionAbgefragtAm = KeinDatum;
    std::array<qint32, 5> Gewichte{6, 4, 3, 2, 1};

    std::vector<MultiLektion> MultiLektionen = std::vector<MultiLektion>(MaxMultiLektionen + 2);
    qint32 MultiLektionenAnzahl = 0;
    bool MultiUnitAbfrage = false;

    // Learning status of the loaded unit and of the current word.
    bool AbfrageRichtung = true; // true: the foreign word is the answer (FL)
    qint32 VokabelNoteFL = 0;
    qint32 VokabelNoteEN = 0;
    QString VokabelNoteTextFL;
    QString VokabelNoteTextEN;
    qint32 LektionNoteFL = 0;
    qint32 LektionNoteEN = 0;
    QString LektionNoteTextFL;
    QString LektionNoteTextEN;
    Datum LektionLetzteAbfrage = KeinDatum;
    bool LernstatusLaeuft = false;
    // What the unit status was computed from: the table's change count, its word count and the day.
    struct Lernstand {
        quint64 stand = 0;
        qint32 anzahl = -1;
        qint64 tag = 0;
        bool operator==(const Lernstand&) const = default;
    };
    quint64 LektionStand = 0; // counts the marks of LektionGeaendert
    Lernstand LernstatusStand;

    // Protocol.
    std::vector<ProtokollEintrag> ProtokollEintraege =
        std::vector<ProtokollEintrag>(MaxProtokollEintraege + 1);
    qint32 ProtokollAnzahl = 0;
    qint32 ProtokollNeuerEintrag = 0;
    QString ProtokollVersion;
    QString ProtokollKopf;               // second header field, written back as read
    QString ProtokollUnvollstaendigPfad; // as LektionUnvollstaendigPfad
    bool ProtokollGemischt = false;

    // Word search.
    std::vector<SuchTrefferEintrag> SuchTreffer = std::vector<SuchTrefferEintrag>(MaxSuchTreffer + 1);
    qint32 SuchTrefferAnzahl = 0;
    bool SuchAbbruchZuViele = false;

    // Hand-over between windows.
    bool SZEditorAufruf = false;
    QObject* SZAufruferForm = nullptr;
    bool EditorVonDisplay = false;
    bool ExportVonDisplay = false;

private:
    UserInterface* ui_ = nullptr;
};
