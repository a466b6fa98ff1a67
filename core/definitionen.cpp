/*
 * Loads the administrator's definitions from the settings file into AppState, and writes them back
 * when the file is out of step with this build. Each number definition is listed once in
 * zahlDefinitionen, with a pointer to its AppState member and its default. Setting defaults,
 * reading and writing all walk that same table, so they stay in step. DefinitionenLaden resets
 * every value, reads one IniDatei and corrects the values it reads. It ends by handing that same
 * IniDatei to DefinitionenSchreiben when the stored language, version or build differ from the
 * program's.
 */
#include "core/definitionen.h"

#include "base/einstellungsspeicher.h"
#include "core/appstate.h"
#include "core/inidatei.h"
#include "core/schriftzeichen.h"

namespace {

const QString abschnittProgramm = QStringLiteral("Morvellanquist");
const QString abschnittDefinitionen = QStringLiteral("Definitions");

// The definitions an administrator may change, with the state member each one lands in.
struct ZahlDefinition {
    const char16_t* schluessel;
    qint32 AppState::*wert;
    qint32 vorgabe;
};
const ZahlDefinition zahlDefinitionen[] = {
    {u"StatusBarMode", &AppState::StatusBarMode, 0},
    {u"AppInfoDuration", &AppState::AppInfoDuration, 20},
    {u"MaxLenWordMeanings", &AppState::MaxLenWordMeanings, 250},
    {u"MaxLenWordAnnotation", &AppState::MaxLenWordAnnotation, 250},
    {u"MaxLenLanguageName", &AppState::MaxLenLanguageName, 32},
    {u"MaxLenUnitName", &AppState::MaxLenUnitName, 64},
    {u"MaxLenUserName", &AppState::MaxLenUserName, 32},
    {u"MaxWordsPerUnit", &AppState::MaxWordsPerUnit, 500},
};

const QString eingebauteSonderzeichen = QStringLiteral(u"\u00E7\u00C7\u00EB\u00CB\u00EF\u00CF\u0153\u0152");
const QString eingebauteSchrift = QStringLiteral("Liberation Sans");

void zahlLesen(const IniDatei& ini, const QString& schluessel, qint32& wert) {
    // The current value, as text, is the fallback, so a missing key leaves the value as it is, and
    // so does a value that textAlsZahl rejects.
    if (const auto zahl = textAlsZahl(ini.wert(abschnittDefinitionen, schluessel, QString::number(wert))))
        wert = *zahl;
}

} // namespace

void DefinitionenLaden(AppState& st) {
    // Defaults are set before anything is read, so a second load never keeps values from an
    // earlier file.
    for (const auto& d : zahlDefinitionen)
        st.*d.wert = d.vorgabe;
    st.MaxPeculiars = 75;
    st.DefaultPeculiars = eingebauteSonderzeichen;
    st.DefaultFont = eingebauteSchrift;
    st.AppLanguage = QStringLiteral("en");
    st.UpdateFileURL = QStringLiteral("https://www.morvellanquist.example/UpdateInfo.txt");
    st.HomepageURL = QStringLiteral("https://www.morvellanquist.example/");
    st.SupportEmail = QStringLiteral("support@morvellanquist.example");

    // Read once; every key below is asked of the lines in memory.
    IniDatei ini(st.EinstellungsdateiPfad);
    // A file far beyond any real size is damaged: its owner gets the defaults, and the file stays.
    if (ini.zustand() == IniDatei::Zustand::Beschaedigt)
        return;
    for (const auto& d : zahlDefinitionen)
        zahlLesen(ini, QString::fromUtf16(d.schluessel), st.*d.wert);
    // The value is kept within 3 to MaxVokabeln, since the word table has only MaxVokabeln
    // entries; both 7000 and 2 become 500.
    if (st.MaxWordsPerUnit > AppState::MaxVokabeln || st.MaxWordsPerUnit < 3)
        st.MaxWordsPerUnit = 500;

    zahlLesen(ini, QStringLiteral("MaxPeculiars"), st.MaxPeculiars);
    // The characters are read before the limit is applied, so the text stored in the file may be
    // longer than MaxPeculiars.
    const QString zeichen =
        ini.wert(abschnittDefinitionen, QStringLiteral("DefaultPeculiars"), st.DefaultPeculiars);
    // A limit of 0 or less limits nothing; a negative one keeps the built-in characters.
    if (st.MaxPeculiars > 0)
        st.DefaultPeculiars = SchriftzeichenAnfang(zeichen, st.MaxPeculiars);
    else if (st.MaxPeculiars == 0)
        st.DefaultPeculiars = zeichen;

    st.DefaultFont = ini.wert(abschnittDefinitionen, QStringLiteral("DefaultFont"), st.DefaultFont);
    // A font is kept only when the user interface reports it as installed; otherwise the built-in
    // font is used, even when the file named another.
    if (!st.ui().schriftartInstalliert(st.DefaultFont))
        st.DefaultFont = eingebauteSchrift;

    st.UpdateFileURL = ini.wert(abschnittProgramm, QStringLiteral("UpdateFileURL"), st.UpdateFileURL);
    st.HomepageURL = ini.wert(abschnittProgramm, QStringLiteral("HomepageURL"), st.HomepageURL);
    st.SupportEmail = ini.wert(abschnittProgramm, QStringLiteral("SupportEmail"), st.SupportEmail);
    st.AppLanguage = ini.wert(abschnittProgramm, QStringLiteral("AppLanguage"), st.AppLanguage);

    const QString sprache = st.AppLanguage.toLower();
    // The language is lower-cased first, so "GE" is accepted and stored as "ge". Any other
    // language becomes "en" and the file is rewritten at once. The version checks are skipped
    // because that write stamps this version and build anyway.
    if (sprache != u"ge" && sprache != u"en") {
        st.AppLanguage = QStringLiteral("en");
        DefinitionenSchreiben(st, ini);
        return;
    }
    st.AppLanguage = sprache;

    // Nothing is written when language, version and build all match, so values corrected above,
    // such as MaxWordsPerUnit, stay in the file as the administrator wrote them.
    if (ini.wert(abschnittProgramm, QStringLiteral("AppVersion"), QString()) != AppState::Version) {
        DefinitionenSchreiben(st, ini);
        return;
    }
    const auto build = textAlsZahl(ini.wert(abschnittProgramm, QStringLiteral("AppBuild"), QString()));
    // A missing or non-numeric build counts as a mismatch.
    if (!build || *build != AppState::Build)
        DefinitionenSchreiben(st, ini);
}

// Opens the settings file afresh; the two-argument form is for callers that already hold a file
// they have read, as DefinitionenLaden does.
void DefinitionenSchreiben(const AppState& st) {
    IniDatei ini(st.EinstellungsdateiPfad);
    DefinitionenSchreiben(st, ini);
}

void DefinitionenSchreiben(const AppState& st, IniDatei& ini) {
    const auto programm = [&](const char16_t* schluessel, const QString& wert) {
        ini.setzen(abschnittProgramm, QString::fromUtf16(schluessel), wert);
    };
    const auto definition = [&](const char16_t* schluessel, const QString& wert) {
        ini.setzen(abschnittDefinitionen, QString::fromUtf16(schluessel), wert);
    };
    // Version and build are stamped with this program's own, which is what DefinitionenLaden
    // compares on its next run.
    programm(u"AppVersion", AppState::Version);
    programm(u"AppBuild", QString::number(AppState::Build));
    programm(u"AppLanguage", st.AppLanguage);
    programm(u"UpdateFileURL", st.UpdateFileURL);
    programm(u"HomepageURL", st.HomepageURL);
    programm(u"SupportEmail", st.SupportEmail);
    for (const auto& d : zahlDefinitionen)
        definition(d.schluessel, QString::number(st.*d.wert));
    definition(u"MaxPeculiars", QString::number(st.MaxPeculiars));
    definition(u"DefaultPeculiars", st.DefaultPeculiars);
    definition(u"DefaultFont", st.DefaultFont);
    // One write for all keys; a file that cannot be written is left alone.
    ini.speichern();
}
