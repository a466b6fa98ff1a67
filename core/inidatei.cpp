#include "core/inidatei.h"

#include "base/textkodierung.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace {

constexpr qsizetype maxWertLaenge = 254;

struct IniText {
    QStringList zeilen;
    bool crlf = false;
};

// nullopt when the file exists but cannot be read; no lines when it is missing.
std::optional<IniText> lesen(const QString& datei) {
    IniText ini;
    QFile f(datei);
    if (!f.exists())
        return ini;
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file edited on Windows is in its single-byte code page.
    QString text = TextDekodieren(f.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    ini.crlf = text.contains(u"\r\n");
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ini.zeilen = text.split(u'\n');
    if (!ini.zeilen.isEmpty() && ini.zeilen.last().isEmpty())
        ini.zeilen.removeLast();
    return ini;
}

// The name of a "[section]" line, or nullopt for any other line.
std::optional<QString> abschnittsname(const QString& zeile) {
    const QString z = zeile.trimmed();
    if (!z.startsWith(u'['))
        return std::nullopt;
    const qsizetype ende = z.indexOf(u']');
    return (ende < 0 ? z.mid(1) : z.mid(1, ende - 1)).trimmed();
}

bool istSchluesselzeile(const QString& zeile, const QString& schluessel) {
    const qsizetype gleich = zeile.indexOf(u'=');
    return gleich >= 0 && zeile.left(gleich).trimmed().compare(schluessel, Qt::CaseInsensitive) == 0;
}

bool gleicherName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquoted(QString wert) {
    if (wert.size() >= 2 && (wert.front() == u'"' || wert.front() == u'\'') && wert.back() == wert.front())
        return wert.mid(1, wert.size() - 2);
    return wert;
}

QString blankTrim(const QString& text) {
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text.at(anfang) == u' ')
        ++anfang;
    while (ende > anfang && text.at(ende - 1) == u' ')
        --ende;
    return text.mid(anfang, ende - anfang);
}

} // namespace

QString ReadIniValue(const QString& datei, const QString& abschnitt, const QString& schluessel,
                     const QString& vorgabe) {
    // An unreadable file reads like a missing one, as the platform's reader does.
    const auto ini = lesen(datei);
    if (!ini)
        return vorgabe;
    const QString gesuchterAbschnitt = abschnitt.trimmed();
    const QString gesuchterSchluessel = schluessel.trimmed();
    bool imAbschnitt = false;
    for (const QString& zeile : ini->zeilen) {
        if (const auto name = abschnittsname(zeile)) {
            imAbschnitt = gleicherName(*name, gesuchterAbschnitt);
            continue;
        }
        if (!imAbschnitt || !istSchluesselzeile(zeile, gesuchterSchluessel))
            continue;
        QString wert = unquoted(zeile.mid(zeile.indexOf(u'=') + 1).trimmed());
        if (wert.isEmpty())
            return vorgabe;
        if (wert.size() > maxWertLaenge)
            wert.truncate(wert.at(maxWertLaenge - 1).isHighSurrogate() ? maxWertLaenge - 1 : maxWertLaenge);
        return wert;
    }
    return vorgabe;
}

bool WriteIniValue(const QString& datei, const QString& abschnitt, const QString& schluessel,
                   const QString& wert) {
    const QString name = blankTrim(schluessel);
    if (name.isEmpty() || abschnitt.trimmed().isEmpty())
        return false;
    // A write-protected file stays as it is, even for root.
    if (QFile::exists(datei) && !(QFile::permissions(datei) & QFileDevice::WriteOwner))
        return false;
    auto ini = lesen(datei);
    if (!ini)
        return false;
    const QString neueZeile = name + u'=' + blankTrim(wert);

    QStringList& zeilen = ini->zeilen;
    qsizetype einfuegenNach = -1; // last non-blank line of the first matching section
    bool imAbschnitt = false;
    bool erledigt = false;
    for (qsizetype i = 0; i < zeilen.size() && !erledigt; ++i) {
        if (const auto n = abschnittsname(zeilen.at(i))) {
            if (imAbschnitt)
                break;
            imAbschnitt = gleicherName(*n, abschnitt.trimmed());
            if (imAbschnitt)
                einfuegenNach = i;
            continue;
        }
        if (!imAbschnitt)
            continue;
        if (istSchluesselzeile(zeilen.at(i), name)) {
            zeilen[i] = neueZeile;
            erledigt = true;
        } else if (!zeilen.at(i).trimmed().isEmpty()) {
            einfuegenNach = i;
        }
    }
    if (!erledigt) {
        if (einfuegenNach >= 0) {
            zeilen.insert(einfuegenNach + 1, neueZeile);
        } else {
            if (!zeilen.isEmpty() && !zeilen.last().trimmed().isEmpty())
                zeilen.append(QString());
            zeilen.append(u'[' + abschnitt.trimmed() + u']');
            zeilen.append(neueZeile);
        }
    }

    const QString ende = ini->crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((zeilen.join(ende) + ende).toUtf8());
    return f.commit();
}
