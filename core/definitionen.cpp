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

QString lesen(const AppState& st, const QString& abschnitt, const QString& schluessel,
              const QString& vorgabe) {
    return ReadIniValue(st.EinstellungsdateiPfad, abschnitt, schluessel, vorgabe);
}

void zahlLesen(AppState& st, const QString& schluessel, qint32& wert) {
    if (const auto zahl = textAlsZahl(lesen(st, abschnittDefinitionen, schluessel, QString::number(wert))))
        wert = *zahl;
}

} // namespace

void DefinitionenLaden(AppState& st) {
    for (const auto& d : zahlDefinitionen)
        st.*d.wert = d.vorgabe;
    st.MaxPeculiars = 75;
    st.DefaultPeculiars = eingebauteSonderzeichen;
    st.DefaultFont = eingebauteSchrift;
    st.AppLanguage = QStringLiteral("en");
    st.UpdateFileURL = QStringLiteral("https://www.morvellanquist.example/UpdateInfo.txt");
    st.HomepageURL = QStringLiteral("https://www.morvellanquist.example/");
    st.SupportEmail = QStringLiteral("support@morvellanquist.example");

    for (const auto& d : zahlDefinitionen)
        zahlLesen(st, QString::fromUtf16(d.schluessel), st.*d.wert);
    if (st.MaxWordsPerUnit > AppState::MaxVokabeln || st.MaxWordsPerUnit < 3)
        st.MaxWordsPerUnit = 500;

    zahlLesen(st, QStringLiteral("MaxPeculiars"), st.MaxPeculiars);
    const QString zeichen =
        lesen(st, abschnittDefinitionen, QStringLiteral("DefaultPeculiars"), st.DefaultPeculiars);
    // A limit of 0 or less limits nothing; a negative one keeps the built-in characters.
    if (st.MaxPeculiars > 0)
        st.DefaultPeculiars = SchriftzeichenAnfang(zeichen, st.MaxPeculiars);
    else if (st.MaxPeculiars == 0)
        st.DefaultPeculiars = zeichen;

    st.DefaultFont = lesen(st, abschnittDefinitionen, QStringLiteral("DefaultFont"), st.DefaultFont);
    if (!st.ui().schriftartInstalliert(st.DefaultFont))
        st.DefaultFont = eingebauteSchrift;

    st.UpdateFileURL = lesen(st, abschnittProgramm, QStringLiteral("UpdateFileURL"), st.UpdateFileURL);
    st.HomepageURL = lesen(st, abschnittProgramm, QStringLiteral("HomepageURL"), st.HomepageURL);
    st.SupportEmail = lesen(st, abschnittProgramm, QStringLiteral("SupportEmail"), st.SupportEmail);
    st.AppLanguage = lesen(st, abschnittProgramm, QStringLiteral("AppLanguage"), st.AppLanguage);

    const QString sprache = st.AppLanguage.toLower();
    if (sprache != u"ge" && sprache != u"en") {
        st.AppLanguage = QStringLiteral("en");
        DefinitionenSchreiben(st);
        return;
    }
    st.AppLanguage = sprache;

    if (lesen(st, abschnittProgramm, QStringLiteral("AppVersion"), QString()) != AppState::Version) {
        DefinitionenSchreiben(st);
        return;
    }
    const auto build = textAlsZahl(lesen(st, abschnittProgramm, QStringLiteral("AppBuild"), QString()));
    if (!build || *build != AppState::Build)
        DefinitionenSchreiben(st);
}

void DefinitionenSchreiben(const AppState& st) {
    const QString& datei = st.EinstellungsdateiPfad;
    const auto programm = [&](const char16_t* schluessel, const QString& wert) {
        WriteIniValue(datei, abschnittProgramm, QString::fromUtf16(schluessel), wert);
    };
    const auto definition = [&](const char16_t* schluessel, const QString& wert) {
        WriteIniValue(datei, abschnittDefinitionen, QString::fromUtf16(schluessel), wert);
    };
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
}
