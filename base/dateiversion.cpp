/*
 * Reads a record file's optional two-field version header, falling back to a headerless "V 1.0",
 * and tells whether a version is one of the four accepted.
 */
#include "base/dateiversion.h"

Dateiversion DateiversionLesen(RecordLeser& leser) {
    QByteArrayView felder[2];
    if (leser.felderLesen(felder, 2) && felder[0].contains('V'))
        return {leser.text(felder[0]), leser.text(felder[1]), true};
    leser.vonVorn();
    return {QStringLiteral("V 1.0"), QString(), false};
}

bool VersionUnterstuetzt(const QString& version) {
    return version == u"V 3.0" || version == u"V 2.5" || version == u"V 2.0" || version == u"V 1.0";
}
