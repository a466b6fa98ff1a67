/*
 * Parses the server's update text into its six parts and compares the version and build with this
 * program's to decide whether an update exists. UpdateStandBestimmen expects the info that
 * UpdateInfoZerlegen made from the same text; only the text's emptiness is checked there.
 */
#include "core/updateinfo.h"

#include "core/appstate.h"

#include <QStringList>

namespace {

QString ohneRandumbruch(QString teil) {
    // At most one CR LF is removed at each end; "\r\n\r\nx" keeps one leading CR LF.
    const QLatin1StringView crlf("\r\n");
    if (teil.startsWith(crlf))
        teil.remove(0, 2);
    if (teil.endsWith(crlf))
        teil.chop(2);
    return teil;
}

} // namespace

UpdateInfo UpdateInfoZerlegen(const QString& text) {
    if (text.isEmpty())
        return {};
    // An empty text already answered above; without the separator the split yields one part, which
    // fails the count check.
    const QStringList teile = text.split(QStringLiteral("<<>>"));
    if (teile.size() < 6)
        return {};
    return {ohneRandumbruch(teile[0]), ohneRandumbruch(teile[1]), ohneRandumbruch(teile[2]),
            ohneRandumbruch(teile[3]), ohneRandumbruch(teile[4]), ohneRandumbruch(teile[5])};
}

UpdateStand UpdateStandBestimmen(const QString& text, const UpdateInfo& info) {
    if (text.isEmpty() || info.version.isEmpty())
        return UpdateStand::NichtMoeglich;
    // The build is upper-cased before it is compared with the decimal text of Build, so "0042" or
    // " 42" would not equal 42 and would count as an update.
    const bool gleich = info.version.toUpper() == AppState::Version.toUpper() &&
                        info.build.toUpper() == QString::number(AppState::Build);
    return gleich ? UpdateStand::KeinUpdate : UpdateStand::UpdateVorhanden;
}
