/*
 * Maps a menu's object name and the main window's current state to the items that menu enables or
 * disables when it opens, as a list of item object names with their new enabled flags.
 */
#include "core/menuefreigabe.h"

namespace {

// Appends every given name with the same flag, in the order given, so a menu's list follows the
// order of its calls.
void setze(QList<QPair<QString, bool>>& l, std::initializer_list<const char16_t*> namen, bool an) {
    for (const char16_t* n : namen)
        l.append({QString::fromUtf16(n), an});
}

} // namespace

QList<QPair<QString, bool>> MenueFreigabe(const QString& menue, const MenueLage& lage) {
    QList<QPair<QString, bool>> l;
    const bool sprache = lage.spracheVerfuegbar;
    const bool lektion = lage.lektionVerfuegbar;
    // Names are compared exactly; a menu name matching none of the branches returns an empty list.
    if (menue == u"mnu_Datei") {
        setze(l, {u"LekSafe", u"SprSafe"}, lektion);
    } else if (menue == u"mnu_Sprache") {
        setze(l, {u"Sprache_bearbeiten", u"Sprache_l\u00F6schen", u"Spr_Info"}, sprache);
    } else if (menue == u"mnu_Lektion") {
        setze(l, {u"Neue_Lektion", u"mnu_LekAkt"}, sprache);
        setze(l, {u"Lektion_bearbeiten", u"mnu_Lek_RESET", u"Lektion_l\u00F6schen", u"Lek_Info"}, lektion);
    } else if (menue == u"mnu_Vokabeln") {
        // A quiz needs at least three words and export at least one, so with one or two words
        // Exportieren is on while Abfragen1 stays off.
        setze(l, {u"Abfragen1"}, lektion && lage.vokabelAnzahl >= 3);
        setze(l, {u"Exportieren"}, lektion && lage.vokabelAnzahl >= 1);
        setze(l,
              {u"Importieren", u"MultiUnit_AbfrageButton", u"Anzeige", u"Suchen", u"Editieren",
               u"mnu_Abspielen"},
              lektion);
    } else if (menue == u"PMen\u00FC") {
        setze(l, {u"Neue_Lektion_PM"}, sprache);
        setze(l, {u"Lek_umb_PM", u"Lek_l\u00F6s_PM", u"Lek_Eigenschaften_PM", u"Vokabeln_PM"}, lektion);
    } else if (menue == u"Vokabeln_PM") {
        setze(l, {u"Abfragen_PM"}, lektion && lage.vokabelAnzahl >= 3);
        setze(l, {u"MU_Abfrage_Pm", u"Anzeige_PM", u"Suchen_PM", u"Editor_PM", u"Abspielen_PM"}, lektion);
    }
    return l;
}
