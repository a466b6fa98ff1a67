/*
 * Creates a test data folder on disk and reads it back. The constructor makes the root folder,
 * sprache adds a language folder beneath it, and lektion writes a unit file into a language folder
 * after creating that folder. datei and entfernen add or remove single entries by a path relative
 * to the root. The free functions ordnerInhalt and dateiInhalt read a folder's entries or a file's
 * bytes, so tests can check what the program wrote. Every path is the root joined with '/' and the
 * relative part.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// Builds a data folder of languages and units for the main-window tests.
class Datenordner {
public:
    explicit Datenordner(const QString& pfad)
        : pfad_(pfad) {
        // mkpath also creates missing parent folders, and it succeeds where the folder already
        // exists, so building twice on one path does no harm.
        QDir().mkpath(pfad_);
    }

    const QString& pfad() const { return pfad_; }

    void sprache(const QString& name) const { QDir().mkpath(pfad_ + QLatin1Char('/') + name); }

    // A unit file of n never-quizzed words.
    void lektion(const QString& sprache, const QString& name, int woerter,
                 const QByteArray& abgefragt = "1986-02-13 00:00:00") const {
        // The language folder is made first because QFile::open does not create missing
        // directories; without it the open fails and the method returns silently, writing nothing.
        this->sprache(sprache);
        QFile f(pfad_ + QLatin1Char('/') + sprache + QLatin1Char('/') + name);
        if (!f.open(QIODevice::WriteOnly))
            return;
        const QByteArray keinDatum = "\"1986-02-13\"";
        // The caller's abfragt bytes become the last of the three header fields, which are
        // separated by <<>>.
        f.write("\"V 3.0\" \"2024-01-01 10:00:00<<>>1986-02-13 00:00:00<<>>" + abgefragt + "\"\r\n");
        for (int i = 1; i <= woerter; ++i) {
            QByteArray zeile =
                "\"0\" \"wort" + QByteArray::number(i) + "\" \"word" + QByteArray::number(i) + "\" \"\"";
            // Each word line holds four quoted text fields, then two blocks of five "0" fields,
            // each followed by five quoted date fields. With woerter 3 the file has the header and
            // three lines of 4 + 2×(5+5) = 24 fields.
            for (int block = 0; block < 2; ++block) {
                for (int k = 0; k < 5; ++k)
                    zeile += " \"0\"";
                for (int k = 0; k < 5; ++k)
                    zeile += " " + keinDatum;
            }
            f.write(zeile + "\r\n");
        }
    }

    void datei(const QString& relativ) const {
        QFile f(pfad_ + QLatin1Char('/') + relativ);
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
    }

    bool entfernen(const QString& relativ) const {
        const QString p = pfad_ + QLatin1Char('/') + relativ;
        // A folder is removed with everything in it and a file on its own; the result is false
        // where the removal fails.
        return QFileInfo(p).isDir() ? QDir(p).removeRecursively() : QFile::remove(p);
    }

private:
    QString pfad_;
};

// Every entry of a folder, hidden ones too, by name.
inline QStringList ordnerInhalt(const QString& ordner) {
    // System adds entries such as sockets and FIFOs, so a test sees everything the program left in
    // the folder.
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

inline QByteArray dateiInhalt(const QString& pfad) {
    QFile f(pfad);
    // A missing or unreadable file gives an empty array, which a test cannot tell apart from an
    // empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
