/*
 * Wraps one application's QSettings store and converts its text values on each read. Every typed
 * reader goes through roh, which joins a list value back with ", ", then through textAlsBool or
 * textAlsZahl, and falls back to the caller's default on any failed conversion. Reads and writes
 * first report to a process-wide observer. The constructor checks the file's size once: a file
 * over MaxGroesse is never opened, so reads give their defaults and writes and deletions do
 * nothing.
 */
#include "base/einstellungsspeicher.h"

#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <cmath>
#include <limits>

namespace {

// Used both for the size test's path and for the QSettings the constructor opens.
const QString organisation = QStringLiteral("Morvellanquist");

// The application's file, found without reading it: beside the organisation's own file (which the store
// reads anyway), so that the folder the store was pointed to is honoured.
QString dateipfad(const QString& anwendung) {
    const QSettings nurOrganisation(QSettings::NativeFormat, QSettings::UserScope, organisation);
    return QFileInfo(nurOrganisation.fileName()).path() + u'/' + organisation + u'/' + anwendung +
           QStringLiteral(".conf");
}

QString pfad(QStringView abschnitt, QStringView schluessel) {
    return abschnitt.toString() + u'/' + schluessel.toString();
}

Einstellungsbeobachter& beobachter() {
    // Built on the first call, so the order in which globals are set up does not matter.
    static Einstellungsbeobachter b;
    return b;
}

void melden(char art, QStringView abschnitt, QStringView schluessel) {
    // An empty std::function tests false, so with no observer set nothing is called.
    if (beobachter())
        beobachter()(art, abschnitt.toString(), schluessel.toString());
}

std::optional<double> textAlsDezimal(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // E.g. "&HFF0000" gives 16711680 and "&HFFFFFFFF" gives -1; more than 32 bits, or "&H" alone,
    // gives no value.
    if (t.startsWith(u"&H", Qt::CaseInsensitive)) {
        bool ok = false;
        const qulonglong wert = t.mid(2).toULongLong(&ok, 16);
        if (!ok || wert > 0xFFFFFFFFull)
            return std::nullopt;
        // Up to 8 hex digits form a signed 32-bit value, as colours are written.
        return double(qint32(quint32(wert)));
    }
    // Only ASCII digits, dots and signs pass, so "1e3", inner blanks, "inf" and "nan" are turned
    // down before parsing.
    for (const QChar c : t) {
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.' && c != u'-' && c != u'+')
            return std::nullopt;
    }
    bool ok = false;
    // The C locale takes '.' as the decimal point whatever the user's locale; texts like "1.2.3"
    // or "--1" fail here.
    const double wert = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

} // namespace

void setzeEinstellungsbeobachter(Einstellungsbeobachter b) {
    beobachter() = std::move(b);
}

std::optional<bool> textAlsBool(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    // Numbers count as true when non-zero: "-1" is true, "0.0" is false.
    const auto zahl = textAlsDezimal(t);
    if (!zahl)
        return std::nullopt;
    return *zahl != 0.0;
}

std::optional<qint32> textAlsZahl(const QString& text) {
    const auto zahl = textAlsDezimal(text);
    if (!zahl)
        return std::nullopt;
    // E.g. "2.5" gives 2, "3.5" gives 4 and "-0.5" gives 0.
    const double gerundet = std::nearbyint(*zahl); // the default rounding mode is half to even
    // The rounded value is checked, so "2147483647.4" still fits while "2147483648" gives no
    // value.
    if (gerundet < double(std::numeric_limits<qint32>::min()) ||
        gerundet > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(gerundet);
}

Einstellungsspeicher::Einstellungsspeicher(QString anwendung)
    : anwendung_(std::move(anwendung))
    , beschaedigt_(QFileInfo(dateipfad(anwendung_)).size() > MaxGroesse) {
    // A damaged file is never opened: the store would read all of it.
    if (!beschaedigt_)
        settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organisation,
                                                anwendung_);
}

Einstellungsspeicher::~Einstellungsspeicher() = default;

std::optional<QString> Einstellungsspeicher::roh(QStringView abschnitt, QStringView schluessel) const {
    // Reported before the damage test, so observers see reads of a damaged store too.
    melden('r', abschnitt, schluessel);
    if (beschaedigt_)
        return std::nullopt;
    const QVariant wert = settings_->value(pfad(abschnitt, schluessel));
    if (!wert.isValid())
        return std::nullopt;
    // An unquoted value with commas, written by hand, comes back as a list.
    if (wert.typeId() == QMetaType::QStringList)
        return wert.toStringList().join(QStringLiteral(", "));
    return wert.toString();
}

bool Einstellungsspeicher::leseBool(QStringView abschnitt, QStringView schluessel, bool vorgabe) const {
    const auto text = roh(abschnitt, schluessel);
    return text ? textAlsBool(*text).value_or(vorgabe) : vorgabe;
}

qint32 Einstellungsspeicher::lese(const ZahlEinstellung& e) const {
    const qint32 wert = leseZahl(e.abschnitt, e.schluessel, e.vorgabe);
    // For a kurz key a stored 40000 yields the default, while 32767 comes back unchanged.
    if (e.kurz && (wert < std::numeric_limits<qint16>::min() || wert > std::numeric_limits<qint16>::max()))
        return e.vorgabe;
    return wert;
}

qint32 Einstellungsspeicher::leseZahl(QStringView abschnitt, QStringView schluessel, qint32 vorgabe) const {
    const auto text = roh(abschnitt, schluessel);
    // A missing key and an unconvertible text such as "12abc" both give vorgabe.
    return text ? textAlsZahl(*text).value_or(vorgabe) : vorgabe;
}

QString Einstellungsspeicher::leseText(QStringView abschnitt, QStringView schluessel,
                                       const QString& vorgabe) const {
    return roh(abschnitt, schluessel).value_or(vorgabe);
}

void Einstellungsspeicher::schreibeBool(QStringView abschnitt, QStringView schluessel, bool wert) {
    // textAlsBool reads "-1" back as true, since any non-zero number is true.
    schreibeText(abschnitt, schluessel, wert ? QStringLiteral("-1") : QStringLiteral("0"));
}

void Einstellungsspeicher::schreibeZahl(QStringView abschnitt, QStringView schluessel, qint64 wert) {
    schreibeText(abschnitt, schluessel, QString::number(wert));
}

void Einstellungsspeicher::schreibeText(QStringView abschnitt, QStringView schluessel, const QString& wert) {
    melden('w', abschnitt, schluessel);
    if (beschaedigt_)
        return;
    settings_->setValue(pfad(abschnitt, schluessel), wert);
}

// Unlike a write, a deletion is not reported to the observer.
void Einstellungsspeicher::loesche(QStringView abschnitt, QStringView schluessel) {
    if (beschaedigt_)
        return;
    settings_->remove(pfad(abschnitt, schluessel));
}
