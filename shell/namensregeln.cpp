#include "shell/namensregeln.h"

#include "core/userinterface.h"

namespace {

const QString danksagungsName = QStringLiteral("qetUhqjattqipdk.Znrp 3");

Ablehnung warnung(const QString& text) {
    return {text, UserInterface::Exclamation};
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
    if (name.isEmpty())
        return {QStringLiteral("The new language's name is too short!"), UserInterface::Critical};
    if (!nameGueltig)
        return warnung(QStringLiteral("The language couldn't be created. In the language's name following "
                                      "chars may not occur: ") +
                       VerboteneZeichen);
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
    if (name.toUpper() == danksagungsName.toUpper())
        return {NeueLektionWeg::Danksagungen, {}};
    if (!nameGueltig)
        return {NeueLektionWeg::Ablehnen,
                warnung(QStringLiteral("The unit couldn't be created! In a unit's name following chars may "
                                       "not occur:") +
                        VerboteneZeichen)};
    if (nameSchonVorhanden(name, lektionen))
        return {NeueLektionWeg::Ablehnen,
                warnung(QStringLiteral(
                    "An other unit with this name is existing by now. Choose an other name!"))};
    if (dateiVorhanden)
        return {NeueLektionWeg::Ablehnen,
                warnung(QStringLiteral("An other unit or file has this name yet. Take another name!"))};
    return {};
}

Ablehnung neueLektionFehlgeschlagen() {
    return warnung(QStringLiteral("Unit couldn't be created."));
}
