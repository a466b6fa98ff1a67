/*
 * Turns a typed language or unit name into a decision with a message text and style: refused with
 * a reason, nothing to do, or go ahead. Checks run in a fixed order and the first hit wins. Both
 * rename decisions share one routine, fed with each dialog's texts and a flag that moves the
 * length test ahead of the character test. Failures after a decision just return a fixed warning.
 */
#include "shell/namensregeln.h"

#include "core/userinterface.h"

namespace {

// Compared case-insensitively by neueLektionEntscheiden; a unit of this name is not created but
// takes the Danksagungen path.
const QString danksagungsName = QStringLiteral("qetUhqjattqipdk.Znrp 3");

Ablehnung warnung(const QString& text) {
    return {text, UserInterface::Exclamation};
}

UmbenennenEntscheidung abgelehnt(const QString& text, int stil) {
    return {UmbenennenWeg::Ablehnen, {text, stil}};
}

// True when another entry than the selected one has the name in any letter case, unless the name is only
// the selected one's in another case.
bool andererEintrag(const QString& neu, const UmbenennenLage& lage) {
    const QString klein = neu.toLower();
    // If the new name is the old one in another case, the only list hit would be the entry itself.
    // For example, "french" to "French" returns false here.
    if (lage.alt.toLower() == klein)
        return false;
    for (const QString& eintrag : lage.liste) {
        // The selected entry is skipped by its exact text; any other entry equal in lower case is
        // a clash.
        if (eintrag != lage.alt && eintrag.toLower() == klein)
            return true;
    }
    return false;
}

struct UmbenennenTexte {
    QString geschuetzt;
    QString zeichen;
    QString zuKurz;
    QString doppelt;
};

UmbenennenEntscheidung umbenennenEntscheiden(const QString& neu, bool nameGueltig, const UmbenennenLage& lage,
                                             const UmbenennenTexte& t, bool laengeZuerst) {
    // Order: write protection, then length (unit dialog), forbidden characters, length (language
    // dialog), listed duplicate, unchanged name, and last the target taken on disk. For example,
    // "a:" fails both tests: the unit dialog reports it too short, the language dialog names the
    // forbidden characters.
    if (lage.schreibgeschuetzt)
        return abgelehnt(t.geschuetzt, UserInterface::Critical);
    // Fewer than three UTF-16 units counts as too short, so "ab" is refused and "abc" passes.
    const bool zuKurz = neu.size() < 3;
    if (laengeZuerst && zuKurz)
        return abgelehnt(t.zuKurz, UserInterface::Information);
    if (!nameGueltig)
        return abgelehnt(t.zeichen + VerboteneZeichen, UserInterface::Exclamation);
    if (zuKurz)
        return abgelehnt(t.zuKurz, UserInterface::Information);
    if (andererEintrag(neu, lage))
        return abgelehnt(t.doppelt, UserInterface::Exclamation);
    // An exactly unchanged name gives Nichts with no message. A change only of case passes here
    // and still meets the disk test below.
    if (neu == lage.alt)
        return {UmbenennenWeg::Nichts, {}};
    if (lage.zielBelegt)
        return abgelehnt(t.doppelt, UserInterface::Exclamation);
    // Default-constructed: Umbenennen with an empty Ablehnung.
    return {};
}

} // namespace

bool nameSchonVorhanden(const QString& name, const QStringList& liste) {
    const QString klein = name.toLower();
    for (const QString& eintrag : liste) {
        if (eintrag.toLower() == klein)
            return true;
    }
    return false;
}

Ablehnung neueSpracheAblehnung(const QString& name, bool nameGueltig, const QStringList& sprachen,
                               bool ordnerVorhanden) {
    // Only the empty name is refused for length here; a new language of one or two characters
    // passes this test.
    if (name.isEmpty())
        return {QStringLiteral("The new language's name is too short!"), UserInterface::Critical};
    if (!nameGueltig)
        return warnung(QStringLiteral("The language couldn't be created. In the language's name following "
                                      "chars may not occur: ") +
                       VerboteneZeichen);
    // A listed name in any case and a folder the caller found on disk are refused with the same
    // warning.
    if (nameSchonVorhanden(name, sprachen) || ordnerVorhanden)
        return warnung(QStringLiteral(
            "An other language or directory with this name is existing by now. Choose an other name!"));
    return {};
}

Ablehnung neueSpracheFehlgeschlagen() {
    return warnung(QStringLiteral("The language couldn't be created."));
}

NeueLektionEntscheidung neueLektionEntscheiden(const QString& name, bool nameGueltig,
                                               const QStringList& lektionen, bool dateiVorhanden) {
    if (name.isEmpty())
        return {NeueLektionWeg::Ablehnen,
                {QStringLiteral("The newunit's name is too short!"), UserInterface::Critical}};
    // Tested before validity, so this name takes the Danksagungen path whatever nameGueltig says.
    if (name.toUpper() == danksagungsName.toUpper())
        return {NeueLektionWeg::Danksagungen, {}};
    if (!nameGueltig)
        return {NeueLektionWeg::Ablehnen,
                warnung(QStringLiteral("The unit couldn't be created! In a unit's name following chars may "
                                       "not occur:") +
                        VerboteneZeichen)};
    // The listed duplicate is tested before the file, so its text wins when both apply.
    if (nameSchonVorhanden(name, lektionen))
        return {NeueLektionWeg::Ablehnen,
                warnung(QStringLiteral(
                    "An other unit with this name is existing by now. Choose an other name!"))};
    if (dateiVorhanden)
        return {NeueLektionWeg::Ablehnen,
                warnung(QStringLiteral("An other unit or file has this name yet. Take another name!"))};
    // Default-constructed: Anlegen with no message.
    return {};
}

Ablehnung neueLektionFehlgeschlagen() {
    return warnung(QStringLiteral("Unit couldn't be created."));
}

UmbenennenEntscheidung spracheUmbenennenEntscheiden(const QString& neu, bool nameGueltig,
                                                    const UmbenennenLage& lage) {
    // Static, so the texts are built once, on the first call.
    static const UmbenennenTexte texte{
        QStringLiteral("The language is write-protected and becuse of that it can't be renamed."),
        QStringLiteral("The language couldn't be renamed. In a langauge's name the following chars may not "
                       "occur: "),
        QStringLiteral("The language's name must have at least three chars!"),
        QStringLiteral("An other language or directory has this name by now. Choose an other name!")};
    return umbenennenEntscheiden(neu, nameGueltig, lage, texte, false);
}

UmbenennenEntscheidung lektionUmbenennenEntscheiden(const QString& neu, bool nameGueltig,
                                                    const UmbenennenLage& lage) {
    static const UmbenennenTexte texte{
        QStringLiteral("The unit is write-protected and therefore it can't be renamed."),
        QStringLiteral("The unit couldn't be renamed. In its name following symbols are not allowed: "),
        QStringLiteral("The name of the unit has to have at least three chars!"),
        QStringLiteral("An other unit or file has this name yet. Take another name!")};
    return umbenennenEntscheiden(neu, nameGueltig, lage, texte, true);
}

Ablehnung spracheUmbenennenFehlgeschlagen() {
    return warnung(QStringLiteral("Language couldn't be renamed."));
}

Ablehnung lektionUmbenennenFehlgeschlagen() {
    return warnung(QStringLiteral("The unit could't be renamed."));
}
