/*
 * Runs the word show as a small state machine over AppState::AktuelleVokabel. setzeZustand sets
 * one of four states and the controls enabled in it. zeigeVokabel fills the texts and the progress
 * for the current word. The click, key and timer handlers move that index and then call these two,
 * and laden sets the starting state. Stored settings are read back with range checks and written
 * as they are.
 */
#include "quiz/vokabelshowablauf.h"

#include "base/zufall.h"
#include "core/appstate.h"
#include "core/einstellungstabelle.h"

#include <Qt>

VokabelShowEinstellungen VokabelShowEinstellungenLesen() {
    const Einstellungsspeicher speicher;
    VokabelShowEinstellungen e;
    const int tempo = speicher.lese(Einstellung::ShowTempo);
    // Out-of-range stored values keep the defaults; for example, a stored tempo of 0 or 12 is
    // ignored.
    if (tempo >= 1 && tempo <= 11)
        e.tempo = tempo;
    const int reihenfolge = speicher.lese(Einstellung::ShowAnzeigereihenfolge);
    if (reihenfolge >= 0 && reihenfolge <= 2)
        e.reihenfolge = reihenfolge;
    // Only a stored 1 turns repeating on.
    e.wiederholen = speicher.lese(Einstellung::ShowWiederholen) == 1;
    return e;
}

void VokabelShowEinstellungenSpeichern(const VokabelShowEinstellungen& e) {
    Einstellungsspeicher speicher;
    speicher.schreibe(Einstellung::ShowTempo, e.tempo);
    speicher.schreibe(Einstellung::ShowAnzeigereihenfolge, e.reihenfolge);
    speicher.schreibe(Einstellung::ShowWiederholen, e.wiederholen ? 1 : 0);
}

int VokabelShowIntervall(int tempo) {
    // Tempo 1 waits 7700 ms between words, tempo 11 only 700 ms.
    return (12 - tempo) * 700;
}

VokabelShowAblauf::VokabelShowAblauf(AppState& app)
    : app_(app) {}

int VokabelShowAblauf::anzahl() const {
    // The table has room for MaxVokabeln words; a count beyond it never leads past its end.
    return qBound(0, app_.VokabelAnzahl, AppState::MaxVokabeln);
}

void VokabelShowAblauf::laden() {
    if (anzahl() < 1) {
        setzeZustand(KeineWoerter);
    } else {
        setzeZustand(Stopp);
        zeigeVokabel();
    }
}

void VokabelShowAblauf::setzeZustand(int neu) {
    const int aktuell = app_.AktuelleVokabel;
    const int n = anzahl();
    // The forward and back buttons depend on the current word: for example, word 1 of 5 enables
    // next but not last.
    const bool vor = aktuell < n;
    const bool zurueck = aktuell >= 2;
    Steuerung s;
    switch (neu) {
    case Spielen:
        s = {true, false, false, true, true, true, false, false, 2};
        break;
    case Pause:
        s = {false, true, false, false, true, vor, vor, zurueck, 1};
        break;
    case Stopp:
        s = {false, false, true, false, false, vor, vor, zurueck, 1};
        app_.AktuelleVokabel = 1;
        break;
    default:
        neu = KeineWoerter;
        s = {false, false, true, false, false, false, false, false, 1};
        app_.AktuelleVokabel = 0;
        // With no words the texts and progress are set here, because zeigeVokabel returns before
        // it touches them.
        texte_ = {QString(), QStringLiteral("< No words available >"), QString(),
                  QStringLiteral("No words available")};
        fortschritt_ = {0.1, 0};
        break;
    }
    steuerung_ = s;
    zustand_ = neu;
}

bool VokabelShowAblauf::zeigeVokabel() {
    const int n = anzahl();
    if (n < 1) {
        setzeZustand(KeineWoerter);
        return false;
    }
    const int k = app_.AktuelleVokabel;
    bool gezeigt = false;
    if (k >= 1 && k <= n) {
        const Vokabel& v = app_.Vokabeln[std::size_t(k)];
        int folge = reihenfolge;
        if (folge == 2)
            folge = Zufallszahl(1, 2) == 1 ? 0 : 1;
        // Order 0, or heads in random order, shows the foreign word first; order 1 shows the other
        // word first.
        const bool fremdZuerst = folge != 1;
        texte_.text1 = fremdZuerst ? v.Fremdwort : v.Deutschwort;
        texte_.text2 = fremdZuerst ? v.Deutschwort : v.Fremdwort;
        texte_.anmerkung = v.Anmerkung;
        texte_.nummer =
            QStringLiteral("Word ") + QString::number(k) + QStringLiteral(" of ") + QString::number(n);
        gezeigt = true;
    }
    fortschritt_.maximum = n < 2 ? 0.1 : double(n - 1);
    // Example: word 3 of 10 gives a maximum of 9 and a value of 2, so the bar is full at the last
    // word.
    fortschritt_.wert = k < 1 ? 0 : qMin(k - 1, n - 1);
    // Applied again so the enabled controls follow the new position.
    setzeZustand(zustand_);
    return gezeigt;
}

void VokabelShowAblauf::PlayPause_Click() {
    // steuerung_.timer tells whether the show is playing, so the one button switches between play
    // and pause.
    if (!steuerung_.timer) {
        setzeZustand(Spielen);
        // In the no-words state the index is 0; if words have been loaded since, play starts at
        // word 1.
        if (app_.AktuelleVokabel == 0 && anzahl() > 0) {
            app_.AktuelleVokabel = 1;
            zeigeVokabel();
        }
    } else {
        setzeZustand(Pause);
    }
}

void VokabelShowAblauf::cmdStop_Click() {
    setzeZustand(Stopp);
    zeigeVokabel();
}

bool VokabelShowAblauf::cmdNext_Click() {
    // At the last word nothing moves and false is returned, leaving the index and the state as
    // they are.
    if (app_.AktuelleVokabel + 1 > anzahl())
        return false;
    ++app_.AktuelleVokabel;
    // Stepping by hand pauses a running show.
    setzeZustand(Pause);
    zeigeVokabel();
    return true;
}

bool VokabelShowAblauf::cmdLast_Click() {
    if (app_.AktuelleVokabel - 1 < 1)
        return false;
    --app_.AktuelleVokabel;
    setzeZustand(Pause);
    zeigeVokabel();
    return true;
}

bool VokabelShowAblauf::taste(int key) {
    // The page keys step only while the matching button is enabled; any other key returns true.
    if (key == Qt::Key_PageUp)
        return steuerung_.letzte && cmdLast_Click();
    if (key == Qt::Key_PageDown)
        return steuerung_.naechste && cmdNext_Click();
    return true;
}

void VokabelShowAblauf::Timer_Timer() {
    // A tick that arrives after leaving Spielen is ignored.
    if (zustand_ != Spielen)
        return;
    // Advances one word per tick. After the last word the show starts again at 1 if wiederholen is
    // set, and otherwise pauses at the last word.
    if (app_.AktuelleVokabel + 1 <= anzahl()) {
        ++app_.AktuelleVokabel;
        zeigeVokabel();
    } else if (wiederholen) {
        app_.AktuelleVokabel = 1;
        zeigeVokabel();
    } else {
        setzeZustand(Pause);
    }
}
