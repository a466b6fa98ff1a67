/*
 * Builds and parses the header text that holds a unit's created, modified and quizzed dates,
 * joined by a fixed separator. Reading chooses a date parser by file version. It writes the
 * results back to the caller only when every part present in the text has converted.
 */
#include "core/kopfdaten.h"

#include "base/datumtext.h"
#include "base/lokalesdatum.h"
#include "core/serialdatum.h"

#include <QStringView>
#include <optional>

namespace {
const QString trenner = QStringLiteral("<<>>");
} // namespace

QString KopfDatenText(Datum erstellt, Datum geaendert, Datum abgefragt) {
    return DatumText(erstellt, 1) + trenner + DatumText(geaendert, 1) + trenner + DatumText(abgefragt, 1);
}

void KopfDatenLesen(const QString& text, const QString& version, Datum& erstellt, Datum& geaendert,
                    Datum& abgefragt) {
    const bool v30 = version == u"V 3.0";
    const bool v25 = version == u"V 2.5";
    const bool v20 = version == u"V 2.0";
    if (text.isEmpty() || !(v30 || v25 || v20)) {
        erstellt = geaendert = abgefragt = KeinDatum;
        return;
    }

    Datum* ziele[3] = {&erstellt, &geaendert, &abgefragt};
    // Results are gathered here first, so a failing third part leaves no partial update. Dates
    // whose part is missing from the text keep the caller's value.
    Datum neu[3] = {erstellt, geaendert, abgefragt};
    qsizetype pos = 0;
    for (int i = 0; i < 3 && pos < text.size(); ++i) {
        qsizetype ende = text.indexOf(trenner, pos);
        if (ende < 0)
            ende = text.size();
        const QStringView stueck = QStringView(text).sliced(pos, ende - pos);
        // After the last part, pos passes the end of the text and the loop stops. For example, a
        // text with one part leaves the second and third dates untouched.
        pos = ende + trenner.size();

        std::optional<Datum> datum;
        if (v30)
            datum = DatumLesen(stueck.toString(), 1);
        else if (v25)
            datum = SerialDatumLesen(stueck);
        else
            datum = LokalesDatumLesen(stueck);
        if (!datum) {
            erstellt = geaendert = abgefragt = KeinDatum;
            return;
        }
        neu[i] = *datum;
    }
    for (int i = 0; i < 3; ++i)
        *ziele[i] = neu[i];
}
