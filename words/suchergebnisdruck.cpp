#include "words/suchergebnisdruck.h"

#include "core/appstate.h"
#include "druck/druckblatt.h"
#include "druck/druckroutinen.h"

#include <QLocale>

namespace {

// Print columns of the number, the foreign word, the meaning and the annotation; the two words are cut
// to 75 blanks, the annotation never.
constexpr qint32 NummerSpalte = 0;
constexpr qint32 FremdSpalte = 7;
constexpr qint32 DeutschSpalte = 82;
constexpr qint32 AnmerkungSpalte = 157;
constexpr qint32 WortBreite = 75;
constexpr qint32 WertSpalte = 35;
constexpr qint32 HinweisSpalte = 55;

void fett(Druckblatt& d, qint32 spalte, const QString& text) {
    d.setzeFett(true);
    DruckspalteHochformat(d, spalte);
    d.drucke(text);
    d.setzeFett(false);
}

void titelzeile(Druckblatt& d, const QString& name, const QString& wert) {
    DruckspalteHochformat(d, 0);
    d.drucke(name, false);
    DruckspalteHochformat(d, WertSpalte);
    d.drucke(wert);
}

void spalte(Druckblatt& d, qint32 n, const QString& text, bool zeileBeenden = false) {
    DruckspalteHochformat(d, n);
    d.drucke(text, zeileBeenden);
}

} // namespace

SuchergebnisDruck::SuchergebnisDruck(const AppState& app, QString suchtext, bool alleLektionen,
                                     QString sprache, QString lektion, Datum heute)
    : app_(app)
    , suchtext_(std::move(suchtext))
    , alleLektionen_(alleLektionen)
    , sprache_(std::move(sprache))
    , lektion_(std::move(lektion))
    , heute_(heute) {}

void SuchergebnisDruck::drucken(Druckblatt& d) const {
    DruckanfangHochformat(d);
    seitenkopf(d);
    titelblock(d);
    d.drucke(QStringLiteral(" "));
    const int anzahl = qBound(0, app_.SuchTrefferAnzahl, AppState::MaxSuchTreffer);
    if (anzahl > 0) {
        DruckeTabellenKopf(d);
        for (int i = 1; i <= anzahl; ++i) {
            if (SeiteVoll(d)) {
                SeiteWechseln(d);
                seitenkopf(d);
                DruckeTabellenKopf(d);
            }
            zeile(d, i);
        }
    } else {
        fett(d, HinweisSpalte, QStringLiteral("Search had no success"));
    }
    DruckBeenden(d);
}

void SuchergebnisDruck::seitenkopf(Druckblatt& d) const {
    fett(d, 0, QStringLiteral("Search result"));
    d.drucke(QStringLiteral(" "));
}

void SuchergebnisDruck::titelblock(Druckblatt& d) const {
    const int anzahl = app_.SuchTrefferAnzahl;
    titelzeile(d, QStringLiteral("Search for:"), suchtext_.isEmpty() ? QStringLiteral("-") : suchtext_);
    titelzeile(d, QStringLiteral("Language:"), sprache_);
    titelzeile(d, QStringLiteral("Searched:"),
               alleLektionen_ ? QStringLiteral("all units")
                              : QStringLiteral("current unit (") + lektion_ + QStringLiteral(")"));
    titelzeile(d, QStringLiteral("Number of Words:"),
               anzahl > 0 ? QString::number(anzahl) : QStringLiteral("-"));
    titelzeile(d, QStringLiteral("User:"), app_.Benutzer);
    titelzeile(d, QStringLiteral("Date:"), QLocale().toString(datumZuDate(heute_), QLocale::ShortFormat));
}

void SuchergebnisDruck::DruckeTabellenKopf(Druckblatt& d) const {
    d.setzeUnterstrichen(true);
    spalte(d, NummerSpalte, QStringLiteral("No."));
    spalte(d, FremdSpalte, DruckTextKuerzen(d, sprache_ + QStringLiteral(":"), WortBreite));
    spalte(d, DeutschSpalte, QStringLiteral("English:"));
    spalte(d, AnmerkungSpalte, QStringLiteral("Annotation:"), true);
    d.setzeUnterstrichen(false);
}

void SuchergebnisDruck::zeile(Druckblatt& d, int nummer) const {
    const SuchTrefferEintrag& t = app_.SuchTreffer[std::size_t(nummer)];
    spalte(d, NummerSpalte, QString::number(nummer));
    spalte(d, FremdSpalte, DruckTextKuerzen(d, t.Fremdwort, WortBreite));
    spalte(d, DeutschSpalte, DruckTextKuerzen(d, t.Deutschwort, WortBreite));
    spalte(d, AnmerkungSpalte, t.Anmerkung, true);
}
