#pragma once

#include <QString>
#include <QStringList>

// An INI file read once and held as its lines: section and key names match without regard to case, the
// first match wins, a value is trimmed and unquoted, at most 254 characters come back. Lines may end in
// CR LF, LF or CR alone. A missing, unreadable or damaged file reads as empty, so every key gives its
// default. A file beyond any real size is damaged: it is neither read nor ever written.
class IniDatei {
public:
    static constexpr qint64 MaxGroesse = 1024 * 1024;
    enum class Zustand { Fehlt, Gelesen, Unlesbar, Beschaedigt };

    explicit IniDatei(QString pfad);

    Zustand zustand() const { return zustand_; }

    // The value, or the default for a missing key or an empty value.
    QString wert(const QString& abschnitt, const QString& schluessel, const QString& vorgabe) const;

    // Sets the value in memory (key and value trimmed of blanks), replacing the key's first occurrence or
    // adding it at the end of its section, or adding the section. False for an empty key or section.
    bool setzen(const QString& abschnitt, const QString& schluessel, const QString& wert);

    // Writes the lines back whole (creating the file). False when the file is write-protected, could not
    // be read, is damaged, or the write failed; the file is then as it was.
    bool speichern() const;

private:
    QString pfad_;
    Zustand zustand_ = Zustand::Fehlt;
    QStringList zeilen_;
    QString zeilenende_ = QStringLiteral("\n"); // the file's own, for the lines it gets back
};

// One value of an INI file, read on its own (IniDatei::wert).
QString ReadIniValue(const QString& datei, const QString& abschnitt, const QString& schluessel,
                     const QString& vorgabe);

// One value written on its own (IniDatei::setzen, then speichern).
bool WriteIniValue(const QString& datei, const QString& abschnitt, const QString& schluessel,
                   const QString& wert);
