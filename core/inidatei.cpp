/*
 * Keeps an INI file as a list of text lines, so that values can be read and set while every other
 * line and the file's line ending survive a rewrite. The constructor reads the file once and
 * records a Zustand. wert and setzen scan the lines for a "[section]" header and a "key=" line,
 * both matched case-insensitively. speichern joins the lines and writes them through
 * DateiSicherSchreiben, but never for a file that was unreadable or too large. ReadIniValue and
 * WriteIniValue each wrap one read or one change in a fresh IniDatei.
 */
#include "core/inidatei.h"

#include "base/textkodierung.h"
#include "core/dateischreiben.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Longer values are cut to this many UTF-16 units when read.
constexpr qsizetype maxWertLaenge = 254;

// The name of a "[section]" line, or nullopt for any other line.
std::optional<QString> abschnittsname(const QString& zeile) {
    const QString z = zeile.trimmed();
    if (!z.startsWith(u'['))
        return std::nullopt;
    const qsizetype ende = z.indexOf(u']');
    // A header without a closing bracket still counts and takes the rest of the line as its name;
    // "[ Main ] x" gives "Main".
    return (ende < 0 ? z.mid(1) : z.mid(1, ende - 1)).trimmed();
}

bool istSchluesselzeile(const QString& zeile, const QString& schluessel) {
    const qsizetype gleich = zeile.indexOf(u'=');
    // A line without '=' is never a key line; blanks around the key are ignored, so " Beep = 1"
    // matches "beep".
    return gleich >= 0 && zeile.left(gleich).trimmed().compare(schluessel, Qt::CaseInsensitive) == 0;
}

bool gleicherName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquoted(QString wert) {
    // Only one pair of matching quotes is stripped, either kind; a value opened with one kind and
    // closed with the other keeps both.
    if (wert.size() >= 2 && (wert.front() == u'"' || wert.front() == u'\'') && wert.back() == wert.front())
        return wert.mid(1, wert.size() - 2);
    return wert;
}

// Only spaces are trimmed, unlike QString::trimmed, so tabs at the ends of a key or value being
// written are kept.
QString blankTrim(const QString& text) {
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text.at(anfang) == u' ')
        ++anfang;
    while (ende > anfang && text.at(ende - 1) == u' ')
        --ende;
    return text.mid(anfang, ende - anfang);
}

// The first line end of the text, "\n" when it has none.
QString erstesZeilenende(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n')
            return QStringLiteral("\n");
        if (text.at(i) == u'\r')
            return i + 1 < text.size() && text.at(i + 1) == u'\n' ? QStringLiteral("\r\n")
                                                                  : QStringLiteral("\r");
    }
    return QStringLiteral("\n");
}

} // namespace

IniDatei::IniDatei(QString pfad)
    : pfad_(std::move(pfad)) {
    QFile f(pfad_);
    // A missing file leaves zustand_ at its initial value and no lines, so setzen then builds the
    // file from scratch.
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        zustand_ = Zustand::Unlesbar;
        return;
    }
    // Read no more than shows the file is damaged.
    const QByteArray daten = f.read(MaxGroesse + 1);
    if (f.error() != QFileDevice::NoError) {
        zustand_ = Zustand::Unlesbar;
        return;
    }
    if (daten.size() > MaxGroesse) {
        zustand_ = Zustand::Beschaedigt;
        return;
    }
    zustand_ = Zustand::Gelesen;
    // A file edited on Windows is in its single-byte code page.
    QString text = TextDekodieren(daten);
    // A byte order mark would otherwise become part of the first line and hide a section header
    // there.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    zeilenende_ = erstesZeilenende(text);
    // All three line endings are accepted, even mixed; a rewrite then uses only the first ending
    // found.
    zeilen_ = text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
    // A final line end yields an empty last element; dropping it keeps each save from adding
    // another blank line.
    if (!zeilen_.isEmpty() && zeilen_.last().isEmpty())
        zeilen_.removeLast();
}

QString IniDatei::wert(const QString& abschnitt, const QString& schluessel, const QString& vorgabe) const {
    const QString gesuchterAbschnitt = abschnitt.trimmed();
    const QString gesuchterSchluessel = schluessel.trimmed();
    bool imAbschnitt = false;
    for (const QString& zeile : zeilen_) {
        if (const auto name = abschnittsname(zeile)) {
            // Each header switches imAbschnitt, so a section repeated later is searched again; the
            // first matching key in file order wins.
            imAbschnitt = gleicherName(*name, gesuchterAbschnitt);
            continue;
        }
        if (!imAbschnitt || !istSchluesselzeile(zeile, gesuchterSchluessel))
            continue;
        QString wert = unquoted(zeile.mid(zeile.indexOf(u'=') + 1).trimmed());
        // An empty value, or a quoted empty one, reads as the default.
        if (wert.isEmpty())
            return vorgabe;
        if (wert.size() > maxWertLaenge)
            wert.truncate(wert.at(maxWertLaenge - 1).isHighSurrogate() ? maxWertLaenge - 1 : maxWertLaenge);
        return wert;
    }
    return vorgabe;
}

bool IniDatei::setzen(const QString& abschnitt, const QString& schluessel, const QString& wert) {
    const QString name = blankTrim(schluessel);
    const QString abschnittName = abschnitt.trimmed();
    if (name.isEmpty() || abschnittName.isEmpty())
        return false;
    const QString neueZeile = name + u'=' + blankTrim(wert);

    qsizetype einfuegenNach = -1; // last non-blank line of the first matching section
    bool imAbschnitt = false;
    for (qsizetype i = 0; i < zeilen_.size(); ++i) {
        if (const auto n = abschnittsname(zeilen_.at(i))) {
            // Only the first matching section is searched; leaving it ends the scan, so a key is
            // never added to a later duplicate of the section.
            if (imAbschnitt)
                break;
            imAbschnitt = gleicherName(*n, abschnittName);
            if (imAbschnitt)
                einfuegenNach = i;
            continue;
        }
        if (!imAbschnitt)
            continue;
        if (istSchluesselzeile(zeilen_.at(i), name)) {
            zeilen_[i] = neueZeile;
            return true;
        }
        // Blank lines are skipped here, so a new key goes right after the section's last non-blank
        // line, ahead of the blank lines that separate it from the next section.
        if (!zeilen_.at(i).trimmed().isEmpty())
            einfuegenNach = i;
    }
    if (einfuegenNach >= 0) {
        zeilen_.insert(einfuegenNach + 1, neueZeile);
        return true;
    }
    // A new section is set off by one blank line unless the file already ends with one.
    if (!zeilen_.isEmpty() && !zeilen_.last().trimmed().isEmpty())
        zeilen_.append(QString());
    zeilen_.append(u'[' + abschnittName + u']');
    zeilen_.append(neueZeile);
    return true;
}

bool IniDatei::speichern() const {
    // In these states the lines read are incomplete or empty, so writing them would replace the
    // file's content.
    if (zustand_ == Zustand::Unlesbar || zustand_ == Zustand::Beschaedigt)
        return false;
    // A write-protected file stays as it is, even for root.
    if (QFile::exists(pfad_) && !(QFile::permissions(pfad_) & QFileDevice::WriteOwner))
        return false;
    // The last line also gets a line end.
    return DateiSicherSchreiben(pfad_, (zeilen_.join(zeilenende_) + zeilenende_).toUtf8()) ==
           Schreibfehler::Keiner;
}

QString ReadIniValue(const QString& datei, const QString& abschnitt, const QString& schluessel,
                     const QString& vorgabe) {
    return IniDatei(datei).wert(abschnitt, schluessel, vorgabe);
}

bool WriteIniValue(const QString& datei, const QString& abschnitt, const QString& schluessel,
                   const QString& wert) {
    IniDatei ini(datei);
    // Nothing is written when setzen rejects an empty key or section name.
    return ini.setzen(abschnitt, schluessel, wert) && ini.speichern();
}
