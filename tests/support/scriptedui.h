/*
 * Stands in for the program's user interface in tests. Each call either records what the code did
 * in a public field or answers from one. A test sets sprache, lektion, drucker,
 * installierteSchriften or antworten beforehand, then reads meldungen and the counters afterwards.
 */
#pragma once

#include "core/userinterface.h"

#include <QList>
#include <QString>

// Records every message and answers from a script; an exhausted script answers the first button.
class ScriptedUi : public UserInterface {
public:
    struct Meldung {
        QString text;
        int stil = 0;
        QString titel;
        int hilfeThema = 0;
        bool neinVorgabe = false; // asked as a question that deletes or resets data: No is the default
    };

    QList<Meldung> meldungen;
    QList<int> antworten; // consumed front to back
    // The net count of busy calls still open; it is 0 again once every on has had its off.
    int beschaeftigtTiefe = 0;
    int beschaeftigtAufrufe = 0;
    bool befehleAktiv = false;
    int statusAktualisierungen = 0;
    // Stays -1 until vokabelAnzahlAnzeigen is first called, so a test can tell no call from a
    // shown count of 0.
    int angezeigteVokabelAnzahl = -1;
    int datenordnerGelesen = 0;
    // Only this font counts as installed unless a test changes the list.
    QStringList installierteSchriften{QStringLiteral("Liberation Sans")};
    bool drucker = false;
    QString sprache;
    QString lektion;

    int meldung(const QString& text, int stil, const QString& titel) override;
    int meldungMitHilfe(const QString& text, int stil, const QString& titel, int hilfeThema) override;
    int loeschfrage(const QString& text, int stil, const QString& titel, int hilfeThema) override;
    void beschaeftigt(bool an) override;
    bool schriftartInstalliert(const QString& name) override { return installierteSchriften.contains(name); }
    bool druckerVorhanden() override { return drucker; }
    void abfrageBefehleAktivieren(bool an) override { befehleAktiv = an; }
    void statusleisteAktualisieren() override { ++statusAktualisierungen; }
    void vokabelAnzahlAnzeigen(int anzahl) override { angezeigteVokabelAnzahl = anzahl; }
    void datenordnerNeuLesen() override { ++datenordnerGelesen; }
    QString gewaehlteSprache() const override { return sprache; }
    QString gewaehlteLektion() const override { return lektion; }

    // Returns an empty QString when nothing has been asked yet, instead of calling last() on an
    // empty list.
    QString letzterText() const { return meldungen.isEmpty() ? QString() : meldungen.last().text; }

private:
    // Shared by meldung, meldungMitHilfe and loeschfrage, which differ only in the Meldung they
    // build.
    int beantworten(const Meldung& m);
};
