#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>

class QSettings;

// A key of the settings store with the default it yields when missing or unreadable.
struct BoolEinstellung {
    QStringView abschnitt;
    QStringView schluessel;
    bool vorgabe = false;
};
struct ZahlEinstellung {
    QStringView abschnitt;
    QStringView schluessel;
    qint32 vorgabe = 0;
    bool kurz = false; // a 16-bit number: a stored value beyond that range reads as the default
};
struct TextEinstellung {
    QStringView abschnitt;
    QStringView schluessel;
    QStringView vorgabe;
};

// The per-user settings store of one application: one group per section, every value kept as text
// ("-1"/"0" for booleans, decimal numbers). A value that does not convert reads as the default.
// A store file far beyond any real size is damaged: every key reads as its default and nothing is
// written to it, so the user's file stays as it is.
// One object opens the store once; what it writes reaches the file, in one write and one sync, when it
// goes out of scope. Every other object in the process sees the written values at once.
class Einstellungsspeicher {
public:
    static constexpr qint64 MaxGroesse = 1024 * 1024;

    explicit Einstellungsspeicher(QString anwendung = QStringLiteral("Morvellanquist"));
    ~Einstellungsspeicher();
    Einstellungsspeicher(const Einstellungsspeicher&) = delete;
    Einstellungsspeicher& operator=(const Einstellungsspeicher&) = delete;

    bool lese(const BoolEinstellung& e) const { return leseBool(e.abschnitt, e.schluessel, e.vorgabe); }
    qint32 lese(const ZahlEinstellung& e) const;
    QString lese(const TextEinstellung& e) const {
        return leseText(e.abschnitt, e.schluessel, e.vorgabe.toString());
    }
    // For keys whose default is only known at run time (a path, a definition).
    QString lese(const TextEinstellung& e, const QString& vorgabe) const {
        return leseText(e.abschnitt, e.schluessel, vorgabe);
    }

    void schreibe(const BoolEinstellung& e, bool wert) { schreibeBool(e.abschnitt, e.schluessel, wert); }
    void schreibe(const ZahlEinstellung& e, qint64 wert) { schreibeZahl(e.abschnitt, e.schluessel, wert); }
    void schreibe(const TextEinstellung& e, const QString& wert) {
        schreibeText(e.abschnitt, e.schluessel, wert);
    }

    bool leseBool(QStringView abschnitt, QStringView schluessel, bool vorgabe) const;
    qint32 leseZahl(QStringView abschnitt, QStringView schluessel, qint32 vorgabe) const;
    QString leseText(QStringView abschnitt, QStringView schluessel, const QString& vorgabe) const;
    std::optional<QString> roh(QStringView abschnitt, QStringView schluessel) const; // nullopt when missing

    void schreibeBool(QStringView abschnitt, QStringView schluessel, bool wert); // "-1" or "0"
    void schreibeZahl(QStringView abschnitt, QStringView schluessel, qint64 wert);
    void schreibeText(QStringView abschnitt, QStringView schluessel, const QString& wert);
    void loesche(QStringView abschnitt, QStringView schluessel);

    const QString& anwendung() const { return anwendung_; }
    bool beschaedigt() const { return beschaedigt_; }

private:
    QString anwendung_;
    bool beschaedigt_ = false;
    std::unique_ptr<QSettings> settings_; // none for a damaged file
};

// Tests follow every read ('r') and write ('w') of the store in its order; empty: nobody follows.
using Einstellungsbeobachter =
    std::function<void(char art, const QString& abschnitt, const QString& schluessel)>;
void setzeEinstellungsbeobachter(Einstellungsbeobachter beobachter);

// The conversions the store applies to a stored text.
// Booleans: "True"/"False" in any case, or any number (non-zero is true).
std::optional<bool> textAlsBool(const QString& text);
// Whole numbers: decimal (a fraction rounds half to even) or "&H" hexadecimal, within 32 bits.
std::optional<qint32> textAlsZahl(const QString& text);
