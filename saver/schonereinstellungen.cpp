#include "saver/schonereinstellungen.h"

#include "basegui/schriften.h"
#include "saver/zahltext.h"

#include <QSettings>

namespace {

const QString Organisation = QStringLiteral("Morvellanquist");
const QString SchonerAnwendung = QStringLiteral("Morvellanquist ScreenSaver");
const QString Abschnitt = QStringLiteral("Einstellungen");

void lies(const QSettings& s, const QString& schluessel, int& wert) {
    if (const auto w = GanzzahlAusText(s.value(schluessel).toString(), -32768, 32767))
        wert = int(*w);
}

void lies(const QSettings& s, const QString& schluessel, bool& wert) {
    if (const auto w = WahrheitswertAusText(s.value(schluessel).toString()))
        wert = *w;
}

} // namespace

void SchonerEinstellungenLaden(SchonerEinstellungen& e) {
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, Organisation, SchonerAnwendung);
        s.beginGroup(Abschnitt);
        lies(s, QStringLiteral("Anzeigereihenfolge"), e.Anzeigereihenfolge);
        lies(s, QStringLiteral("LetztenNutzerAnzeigen"), e.LetztenNutzerAnzeigen);
        lies(s, QStringLiteral("AnmerkungenAnzeigen"), e.AnmerkungenAnzeigen);
        lies(s, QStringLiteral("AnzeigeGeschwindigkeit"), e.AnzeigeGeschwindigkeit);
    }
    QSettings haupt(QSettings::NativeFormat, QSettings::UserScope, Organisation, Organisation);
    haupt.beginGroup(Abschnitt);
    SchonerSchriftartSetzen(e,
                            haupt.value(QStringLiteral("MorvquilFont"), SchonerStandardSchrift).toString());
    e.SchonerBenutzer = haupt.value(QStringLiteral("Benutzer"), QStringLiteral("User")).toString();
}

void SchonerEinstellungenSpeichern(const SchonerEinstellungen& e) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, Organisation, SchonerAnwendung);
    s.beginGroup(Abschnitt);
    s.setValue(QStringLiteral("Anzeigereihenfolge"), QString::number(e.Anzeigereihenfolge));
    s.setValue(QStringLiteral("LetztenNutzerAnzeigen"), WahrheitswertText(e.LetztenNutzerAnzeigen));
    s.setValue(QStringLiteral("AnmerkungenAnzeigen"), WahrheitswertText(e.AnmerkungenAnzeigen));
    s.setValue(QStringLiteral("AnzeigeGeschwindigkeit"), QString::number(e.AnzeigeGeschwindigkeit));
}

bool SchonerSchriftartSetzen(SchonerEinstellungen& e, const QString& name) {
    if (SchriftartVorhanden(name, true)) {
        e.SchonerSchriftart = name;
        return true;
    }
    e.SchonerSchriftart = SchonerStandardSchrift;
    return false;
}
