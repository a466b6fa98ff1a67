/*
 * Works out, from the current word (counted from 1) and the number of words, what the word editor
 * shows and where Back and Forward lead, in new-word and jump modes. It also sorts keys into
 * commands and checks field texts. In each Schritt, the first field is true where position and
 * mode stay as they are; the second is the new-word mode after the step.
 */
#include "words/editorlogik.h"

#include "base/recordschreiber.h"

#include <algorithm>

EditorLogik::Anzeige EditorLogik::anzeige(int aktuelle, int anzahl) const {
    Anzeige a;
    // Only 1 ≤ aktuelle ≤ anzahl shows a word: word 0 of 3 shows none.
    a.wortZeigen = !NeueVokabelModus && aktuelle > 0 && anzahl > 0 && aktuelle <= anzahl;
    if (NeueVokabelModus) {
        // With 5 words the new entry is number 6.
        a.neueNr = anzahl + 1;
        a.zurueckAktiv = anzahl >= 1;
        a.vorAktiv = false;
    } else {
        a.nr = aktuelle;
        a.gesamt = anzahl;
        a.zurueckAktiv = aktuelle >= 2;
        // Always on: past the last word comes the new-word entry.
        a.vorAktiv = true;
    }
    a.status = statusText(NeueVokabelModus, aktuelle, anzahl);
    return a;
}

QString EditorLogik::statusText(bool neu, int aktuelle, int anzahl) {
    if (!neu)
        return QStringLiteral("Modify existing word (%1 of %2)").arg(aktuelle).arg(anzahl);
    if (anzahl <= 0)
        return QStringLiteral("Add new Word (No words existing)");
    // Singular wording for exactly one word.
    if (anzahl == 1)
        return QStringLiteral("Add new word (One word existing)");
    return QStringLiteral("Add new word (%1 words existing)").arg(anzahl);
}

EditorLogik::Schritt EditorLogik::vor(int aktuelle, int anzahl) const {
    if (SpringenModus) {
        // Jumps to the new-word entry at index anzahl; it stays put only with no words, or when it
        // is already there.
        if (anzahl >= 1 && (aktuelle != anzahl || !NeueVokabelModus))
            return {false, true, anzahl};
        return {true, NeueVokabelModus, aktuelle};
    }
    if (aktuelle < anzahl)
        return {false, NeueVokabelModus, aktuelle + 1};
    if (NeueVokabelModus)
        return {true, true, aktuelle};
    // Past the last word comes the empty entry for a new one.
    return {false, true, aktuelle};
}

EditorLogik::Schritt EditorLogik::zurueck(int aktuelle, int anzahl, bool hinzugefuegt) const {
    if (SpringenModus) {
        // Jumps to word 1 outside new-word mode; it stays only with no words, or on word 1
        // already.
        if (anzahl > 0 && (aktuelle != 1 || NeueVokabelModus))
            return {false, false, 1};
        return {true, NeueVokabelModus, aktuelle};
    }
    // At word 1 (or 0) outside new-word mode, nothing moves.
    if (aktuelle < 2 && !(aktuelle == 1 && NeueVokabelModus))
        return {true, NeueVokabelModus, aktuelle};
    // From the new-word entry the last word is shown, unless a word was just added there.
    if ((!NeueVokabelModus || hinzugefuegt) && aktuelle >= 2)
        return {false, false, aktuelle - 1};
    // In new-word mode at word 1, or with no word added, the entry shows the word at aktuelle.
    return {false, false, aktuelle};
}

EditorLogik::Taste EditorLogik::taste(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad flag is ignored; any other extra modifier, such as Ctrl+Shift+S, does not count
    // as Ctrl+S.
    const Qt::KeyboardModifiers umschalt = modifiers & ~Qt::KeypadModifier;
    if (key == Qt::Key_S && umschalt == Qt::ControlModifier)
        return Taste::SpringenUmschalten;
    if (key == Qt::Key_PageUp)
        return Taste::Zurueck;
    if (key == Qt::Key_PageDown)
        return Taste::Vor;
    return Taste::Weiter;
}

bool EditorLogik::beendetSpringen(int key, Qt::KeyboardModifiers modifiers) {
    switch (key) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return false; // the modifier of Ctrl+S on its own
    default:
        // Any key but Ctrl+S, PageUp and PageDown ends jumping, a letter for one.
        return taste(key, modifiers) == Taste::Weiter;
    }
}

QString EditorLogik::bereinigt(const QString& text) {
    return FeldBereinigt(text);
}

qint32 EditorLogik::aenderungsGrenze(qint32 grenze, const QString& gespeichert) {
    // Never below the stored text's length: limit 10 with 14 stored characters gives 14; a limit
    // of 0 or less gives 0.
    return grenze > 0 ? std::max(grenze, qint32(gespeichert.size())) : 0;
}

bool EditorLogik::leer(const QString& text) {
    for (QChar c : text) {
        // Only U+0020 counts as blank: a tab or a newline makes the text non-empty, while an empty
        // string is empty.
        if (c != u' ')
            return false;
    }
    return true;
}
