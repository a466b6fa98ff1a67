/*
 * Reads and writes text values in the per-user QSettings store under "section/key", and converts
 * the read text to integers and booleans.
 */
#include "widgets/einstellungswert.h"

#include "core/appstate.h"

#include <QSettings>

QString einstellungLesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe) {
    // Each call opens its own QSettings with the program name as both organization and
    // application.
    const QSettings s(AppState::AppName, AppState::AppName);
    const QVariant v = s.value(abschnitt + QLatin1Char('/') + schluessel);
    return v.isValid() ? v.toString() : vorgabe;
}

void einstellungSchreiben(const QString& abschnitt, const QString& schluessel, const QString& wert) {
    QSettings s(AppState::AppName, AppState::AppName);
    s.setValue(abschnitt + QLatin1Char('/') + schluessel, wert);
}

int einstellungZahl(const QString& abschnitt, const QString& schluessel, int vorgabe) {
    bool ok = false;
    // Reading with an empty default makes a missing key fail toInt, so the caller's default is
    // returned.
    const int n = einstellungLesen(abschnitt, schluessel, QString()).trimmed().toInt(&ok);
    return ok ? n : vorgabe;
}

bool einstellungWahr(const QString& abschnitt, const QString& schluessel, bool vorgabe) {
    const QString t = einstellungLesen(abschnitt, schluessel, QString()).trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // Any other number counts by its value: "-1" or "2.5" gives true, "0" false; text such as
    // "yes" gives the default.
    const double n = t.toDouble(&ok);
    return ok ? n != 0.0 : vorgabe;
}
