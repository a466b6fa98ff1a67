/*
 * Collects the screensaver's words from the main program's user folder. Initialisieren resolves
 * the folder from the two path settings and loads the saver settings, then calls WoerterLesen only
 * if the folder exists. WoerterLesen walks languages (.spr folders) and their units (.lek files)
 * in sorted name order, capped by MaxSprachen and MaxLektionen. SchonerLektionLaden parses each
 * unit's 24-field records into SchonerVokabel entries scored by SchonerWissenBerechnen. Each loop
 * checks Voll, so reading stops at MaxVokabeln words.
 */
#include "saver/schonerwortspeicher.h"

#include "base/dateitest.h"
#include "base/dateiversion.h"
#include "base/datumtext.h"
#include "base/kalender.h"
#include "base/einstellungsspeicher.h"
#include "base/lokalesdatum.h"
#include "base/relativerpfad.h"
#include "base/uhr.h"
#include "saver/schonerwissen.h"

#include <QDir>
#include <algorithm>

namespace {

// Field layout used below: 0 a number, 1 to 3 the texts, 4 to 13 one direction's results and
// dates, 14 to 23 the other's.
constexpr int FelderProWort = 24;

// In the main program's order, so that the limits keep the languages and units its lists show first.
QStringList NamenOhneEndung(const QString& ordner, const QString& endung, QDir::Filters art, int hoechstens) {
    // Listed unsorted, since the sort below adds its own tie-break.
    QStringList namen = QDir(ordner).entryList(
        {QStringLiteral("*") + endung}, art | QDir::NoDotAndDotDot | QDir::CaseSensitive, QDir::NoSort);
    for (QString& n : namen)
        n.chop(endung.size());
    // Case-insensitive first, then by code units to break ties, so "ABC" always comes before "abc"
    // and the order is the same on every run.
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    // Cut only after sorting, so the same names survive each time.
    if (namen.size() > hoechstens)
        namen.resize(hoechstens);
    return namen;
}

// Numbers as the program writes them are read straight from the bytes; anything else takes the full
// conversion.
std::optional<qint32> Zahlfeld(const RecordLeser& leser, QByteArrayView feld) {
    // The subtraction is unsigned: a byte below '0', such as '/', wraps to a huge value, so the <=
    // 9 tests also reject non-digits.
    const auto ziffer = [&feld](qsizetype i) { return unsigned(static_cast<unsigned char>(feld[i])) - '0'; };
    if (feld.size() == 1 && ziffer(0) <= 9)
        return qint32(ziffer(0));
    // Two digits such as "07" give 7 without a full conversion.
    if (feld.size() == 2 && ziffer(0) <= 9 && ziffer(1) <= 9)
        return qint32(ziffer(0) * 10 + ziffer(1));
    bool ok = false;
    const int wert = feld.toInt(&ok);
    // Neither a byte number nor an integer: the decoded text goes to textAlsZahl, whose empty
    // result rejects the field.
    return ok ? std::optional<qint32>(wert) : textAlsZahl(leser.text(feld));
}

struct Wortfelder {
    std::array<qint64, 5> ergebnisse{};
    std::array<Datum, 5> daten{};
};

// Results and dates of one direction: five results from field `erstes`, then their five dates.
bool RichtungLesen(const RecordLeser& leser, const QByteArrayView* felder, int erstes, bool v3,
                   Wortfelder& w) {
    for (int k = 0; k < 5; ++k) {
        const auto ergebnis = Zahlfeld(leser, felder[erstes + k]);
        const QByteArrayView datumFeld = felder[erstes + 5 + k];
        // V 3.0 files first try the raw bytes with TagAusText; on failure, and for older versions,
        // the decoded text goes to DatumLesen or LokalesDatumLesen.
        auto datum = v3 ? TagAusText(datumFeld) : std::nullopt;
        if (!datum) {
            const QString datumText = leser.text(datumFeld);
            datum = v3 ? DatumLesen(datumText, 2) : LokalesDatumLesen(datumText);
        }
        // One bad result or date fails the whole direction, and with it the whole word.
        if (!ergebnis || !datum)
            return false;
        w.ergebnisse[std::size_t(k)] = *ergebnis;
        w.daten[std::size_t(k)] = *datum;
    }
    return true;
}

} // namespace

QString SchonerPfadAus(const QString& userPath, const QString& exePath, bool beideVorhanden) {
    // Empty when either setting is missing, which Initialisieren treats as no data.
    return beideVorhanden ? PfadAusEinstellung(exePath, userPath) : QString();
}

void SchonerWortspeicher::Initialisieren(SchonerEinstellungen& e) {
    const Einstellungsspeicher haupt(HauptAnwendung);
    // Either path equal to this default counts as a missing setting.
    const QString fehlt = SchonerSchluessel::UserPath.vorgabe.toString();
    const QString userPath = haupt.lese(SchonerSchluessel::UserPath);
    const QString exePath = haupt.lese(SchonerSchluessel::EXEPath);
    SchonerPfad = SchonerPfadAus(userPath, exePath, userPath != fehlt && exePath != fehlt);
    KeineDaten = SchonerPfad.isEmpty();
    // A folder that no longer exists also counts as no data, so the word list stays empty.
    if (!KeineDaten && !Existiert(SchonerPfad + u'/'))
        KeineDaten = true;
    // Settings load whether or not there are words.
    SchonerEinstellungenLaden(e);
    // Cleared so that a second Initialisieren does not append the same words again.
    SchonerVokabeln.clear();
    if (!KeineDaten)
        WoerterLesen();
}

void SchonerWortspeicher::WoerterLesen() {
    // Reserved once for the full table, so push_back does not reallocate while the words are read.
    SchonerVokabeln.reserve(std::size_t(MaxVokabeln));
    // Today once for the whole run; and once the table is full no further folder is listed and no further
    // file opened, since none of their words would be taken.
    const int heute = datumTage(datumAus(Jetzt().date()));
    const QDir wurzel(SchonerPfad);
    for (const QString& sprache : SprachenAuflisten()) {
        if (Voll())
            return;
        const QDir ordner(wurzel.filePath(sprache + QStringLiteral(".spr")));
        for (const QString& lektion : LektionenAuflisten(sprache)) {
            if (Voll())
                return;
            // The overload taking heute, so every unit is scored against the same day.
            SchonerLektionLaden(ordner.filePath(lektion + QStringLiteral(".lek")), heute);
        }
    }
}

bool SchonerWortspeicher::Voll() const {
    return qsizetype(SchonerVokabeln.size()) >= MaxVokabeln;
}

QStringList SchonerWortspeicher::SprachenAuflisten() const {
    return NamenOhneEndung(SchonerPfad, QStringLiteral(".spr"), QDir::Dirs, MaxSprachen);
}

QStringList SchonerWortspeicher::LektionenAuflisten(const QString& sprache) const {
    return NamenOhneEndung(QDir(SchonerPfad).filePath(sprache + QStringLiteral(".spr")),
                           QStringLiteral(".lek"), QDir::Files, MaxLektionen);
}

void SchonerWortspeicher::SchonerLektionLaden(const QString& pfad) {
    // Works out today itself, for loading a single unit outside WoerterLesen.
    SchonerLektionLaden(pfad, datumTage(datumAus(Jetzt().date())));
}

void SchonerWortspeicher::SchonerLektionLaden(const QString& pfad, int heute) {
    if (!Existiert(pfad))
        return;
    auto leser = RecordLeser::oeffnen(pfad);
    if (!leser)
        return;
    const Dateiversion version = DateiversionLesen(*leser);
    // An unsupported version skips the whole file without reading a word.
    if (!VersionUnterstuetzt(version.version))
        return;
    // Only this exact version string takes the raw-byte date path.
    const bool v3 = version.version == u"V 3.0";
    QByteArrayView felder[FelderProWort];
    while (!leser->amEnde()) {
        if (Voll())
            return;
        // A damaged word ends this unit; only the words before it are kept.
        if (!leser->felderLesen(felder, FelderProWort))
            return;
        // Field 0 must be a number, otherwise the file ends here.
        if (!Zahlfeld(*leser, felder[0]))
            return;
        Wortfelder en;
        Wortfelder fl;
        // Fields 4 to 13 fill en and fields 14 to 23 fill fl; a failure in either ends this unit.
        if (!RichtungLesen(*leser, felder, 4, v3, en) || !RichtungLesen(*leser, felder, 14, v3, fl))
            return;
        SchonerVokabel v;
        // Each text is cut to MaxFeldlaenge.
        v.Fremdwort = leser->textAnfang(felder[1], MaxFeldlaenge);
        v.Deutschwort = leser->textAnfang(felder[2], MaxFeldlaenge);
        v.Anmerkung = leser->textAnfang(felder[3], MaxFeldlaenge);
        v.WertFL = SchonerWissenBerechnen(fl.ergebnisse, fl.daten, heute);
        v.WertEN = SchonerWissenBerechnen(en.ergebnisse, en.daten, heute);
        SchonerVokabeln.push_back(std::move(v));
    }
}
