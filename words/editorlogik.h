#pragma once

#include <QString>
#include <Qt>

// The word editor's state and every decision it makes that needs no widget: what the counters and the
// status bar show, where the navigation buttons lead, what a key press does, and how typed text is made
// safe for a record field. The window holds one and does what it says.
class EditorLogik {
public:
    int LetztesFeld = 1;          // field that last lost the focus: 1 first, 2 second, 3 annotation
    bool Geaendert = false;       // a field was edited since the last commit or display
    bool Ungespeichert = false;   // the word table differs from the file
    bool NeueVokabelModus = true; // add mode; modify mode otherwise
    bool SpringenModus = false;   // the navigation buttons jump to the ends

    struct Anzeige {
        bool wortZeigen = false; // the fields show the current word; cleared otherwise
        int neueNr = 0;          // add counter
        int nr = 0;              // modify counter: word ...
        int gesamt = 0;          // ... of
        bool zurueckAktiv = false;
        bool vorAktiv = false;
        QString status;
    };
    Anzeige anzeige(int aktuelle, int anzahl) const;
    static QString statusText(bool neu, int aktuelle, int anzahl);

    // Where a navigation step leads. With piep set nothing moves.
    struct Schritt {
        bool piep = false;
        bool neuModus = false;
        int aktuelle = 0;
    };
    Schritt vor(int aktuelle, int anzahl) const;
    // hinzugefuegt: the take-over question just added a word.
    Schritt zurueck(int aktuelle, int anzahl, bool hinzugefuegt) const;

    enum class Taste { Weiter, SpringenUmschalten, Zurueck, Vor };
    // What the window does with a key before the control sees it; every key but PageUp and PageDown (and
    // a modifier pressed alone) ends jump mode first.
    static Taste taste(int key, Qt::KeyboardModifiers modifiers);
    static bool beendetSpringen(int key, Qt::KeyboardModifiers modifiers);

    // A record field holds no double quote and no line break: " becomes ', CR, LF and TAB become blanks.
    static QString bereinigt(const QString& text);
    // The length a changed word's field keeps: the definitions' limit (0 or less: none), or the stored text's
    // length where that is longer, since the box let it stay whole and typing could not make it longer.
    static qint32 aenderungsGrenze(qint32 grenze, const QString& gespeichert);
    // Empty once leading and trailing blanks are gone.
    static bool leer(const QString& text);
    // Both word fields hold text, blanks included: the take-over questions ask only then.
    bool eingabeOffen(const QString& a, const QString& b) const {
        return Geaendert && !a.isEmpty() && !b.isEmpty();
    }
};
