/*
 * Sends all three message calls into beantworten, which logs each message and answers it from the
 * queued antworten or, once they run out, from the button style.
 */
#include "scriptedui.h"

int ScriptedUi::meldung(const QString& text, int stil, const QString& titel) {
    return meldungMitHilfe(text, stil, titel, 0);
}

int ScriptedUi::meldungMitHilfe(const QString& text, int stil, const QString& titel, int hilfeThema) {
    return beantworten({text, stil, titel, hilfeThema, false});
}

int ScriptedUi::loeschfrage(const QString& text, int stil, const QString& titel, int hilfeThema) {
    return beantworten({text, stil, titel, hilfeThema, true});
}

int ScriptedUi::beantworten(const Meldung& m) {
    meldungen.append(m);
    if (!antworten.isEmpty())
        return antworten.takeFirst();
    // Only the low three bits of stil choose the answer: for example, YesNoCancel gives Yes, and a
    // style not listed gives Ok.
    switch (m.stil & 7) {
    case YesNo:
    case YesNoCancel:
        return Yes;
    case RetryCancel:
        return Retry;
    case AbortRetryIgnore:
        return Abort;
    default:
        return Ok;
    }
}

void ScriptedUi::beschaeftigt(bool an) {
    // The depth rises and falls with each on/off pair, so it returns to 0 when calls balance,
    // while beschaeftigtAufrufe counts only the switch-ons.
    beschaeftigtTiefe += an ? 1 : -1;
    if (an)
        ++beschaeftigtAufrufe;
}
