#include "druck/druckroutinen.h"

#include "core/allgemeinesdatum.h"
#include "core/appstate.h"
#include "core/statuszeile.h"
#include "druck/druckblatt.h"

#include <QList>

namespace {

constexpr int FussGroesse = 9;
constexpr int TextGroesse = 10;
constexpr qint32 TitelwertSpalte = 35;

void spalte(Druckblatt& d, double rand, qint32 n) {
    d.setzeX(rand + double(n) * d.textBreite(QStringLiteral(" ")));
}

// Positions after each whole character, so a cut never splits a surrogate pair.
QList<qsizetype> zeichengrenzen(const QString& text) {
    QList<qsizetype> grenzen;
    grenzen.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        grenzen.append(i + 1);
    }
    return grenzen;
}

// The text cut from its end, whole characters at a time, until it is no wider than the limit.
QString kuerzen(const Druckblatt& d, const QString& text, double grenze) {
    if (d.textBreite(text) <= grenze)
        return text;
    // A longer prefix is never narrower, so the longest one that fits is found by halving: the same
    // result as dropping one character after another, without measuring every length of a long text.
    const QList<qsizetype> grenzen = zeichengrenzen(text);
    qsizetype passt = 0; // number of whole characters known to fit
    qsizetype zuLang = grenzen.size();
    while (zuLang - passt > 1) {
        const qsizetype mitte = (passt + zuLang) / 2;
        if (d.textBreite(text.left(grenzen.at(mitte - 1))) <= grenze)
            passt = mitte;
        else
            zuLang = mitte;
    }
    return passt == 0 ? QString() : text.left(grenzen.at(passt - 1));
}

} // namespace

void DruckanfangHochformat(Druckblatt& d) {
    d.setzeY(DruckOben);
    d.setzeX(DruckRandHochformat);
}

void DruckanfangQuerformat(Druckblatt& d) {
    d.setzeY(DruckOben);
    d.setzeX(DruckRandQuerformat);
}

void DruckspalteHochformat(Druckblatt& d, qint32 n) {
    spalte(d, DruckRandHochformat, n);
}

void DruckspalteQuerformat(Druckblatt& d, qint32 n) {
    spalte(d, DruckRandQuerformat, n);
}

void DruckspalteSetzen(Druckblatt& d, qint32 n) {
    spalte(d, d.quer() ? DruckRandQuerformat : DruckRandHochformat, n);
}

void DruckeInSpalte(Druckblatt& d, qint32 spalte, const QString& text, bool zeileBeenden) {
    DruckspalteSetzen(d, spalte);
    // The last text of a line has no column to its right that would cut it: the margin does.
    d.drucke(zeileBeenden ? kuerzen(d, text, DruckRechterRand(d) - d.x()) : text, zeileBeenden);
}

double DruckRechterRand(const Druckblatt& d) {
    return d.flaeche().breite - (d.quer() ? DruckRandQuerformat : DruckRandHochformat);
}

void DruckeFettzeile(Druckblatt& d, qint32 spalte, const QString& text) {
    d.setzeFett(true);
    DruckeInSpalte(d, spalte, text, true);
    d.setzeFett(false);
}

void DruckeTitelzeile(Druckblatt& d, const QString& name, const QString& wert) {
    DruckeInSpalte(d, 0, name, false);
    DruckeInSpalte(d, TitelwertSpalte, wert, true);
}

void DruckeDatumszeile(Druckblatt& d, Datum datum) {
    DruckspalteSetzen(d, TitelwertSpalte);
    const double platz = DruckRechterRand(d) - d.x();
    const Datumsform form = DatumsformFuer([&d](const QString& text) { return d.textBreite(text); }, platz);
    DruckeTitelzeile(d, QStringLiteral("Date:"), DatumInForm(datum, form));
}

QString Fusszeilentext() {
    return AppState::Titel + QStringLiteral(" - ") + Copyrightzeile();
}

void DruckeFusszeile(Druckblatt& d, bool quer) {
    d.setzeGroesse(FussGroesse);
    d.setzeY(d.flaeche().hoehe - 2 * d.textHoehe());
    d.setzeX(quer ? DruckRandQuerformat : DruckRandHochformat);
    d.drucke(Fusszeilentext());
    d.setzeGroesse(TextGroesse);
}

QString Seitenzahltext(qint32 seite) {
    return QStringLiteral("Page - ") + QString::number(seite) + QStringLiteral(" -");
}

void DruckeSeitenzahl(Druckblatt& d, qint32 seite, bool quer) {
    Q_UNUSED(quer)
    const QString text = Seitenzahltext(seite);
    d.setzeGroesse(FussGroesse);
    d.setzeY(d.flaeche().hoehe - 2 * d.textHoehe());
    d.setzeX(d.flaeche().breite - 2 * d.textBreite(text));
    d.drucke(text);
    d.setzeGroesse(TextGroesse);
}

double DruckSpaltenPlatz(const Druckblatt& d, qint32 n) {
    return d.textBreite(QStringLiteral(" ")) * double(n - 1);
}

QString DruckTextKuerzen(const Druckblatt& d, const QString& text, qint32 n) {
    return kuerzen(d, text, DruckSpaltenPlatz(d, n));
}

bool SeiteVoll(const Druckblatt& d) {
    return d.y() + 3 * d.textHoehe() > d.flaeche().hoehe;
}

void SeiteWechseln(Druckblatt& d) {
    DruckBeenden(d);
    d.neueSeite();
    if (d.quer())
        DruckanfangQuerformat(d);
    else
        DruckanfangHochformat(d);
}

void DruckBeenden(Druckblatt& d) {
    DruckeFusszeile(d, d.quer());
    DruckeSeitenzahl(d, d.seite(), d.quer());
}
