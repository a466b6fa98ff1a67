#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <csignal>
#include <sys/resource.h>

inline void dateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        datei.write(inhalt);
}

inline QByteArray dateiLesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Every file of the folder, hidden ones (a save's temporary file) too, by name.
inline QStringList alleDateien(const QString& ordner) {
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// One word line as the files hold it: count, three texts, five results and dates per direction.
inline QByteArray wortZeile(const QByteArray& anzahl, const QByteArray& fremd, const QByteArray& deutsch,
                            const QByteArray& anmerkung = {}, const QByteArray& datum = "1986-02-13",
                            const QByteArray& ergebnis = "0") {
    QByteArray z = "\"" + anzahl + "\" \"" + fremd + "\" \"" + deutsch + "\" \"" + anmerkung + "\"";
    for (int richtung = 0; richtung < 2; ++richtung) {
        for (int i = 0; i < 5; ++i)
            z += " \"" + ergebnis + "\"";
        for (int i = 0; i < 5; ++i)
            z += " \"" + datum + "\"";
    }
    return z + "\r\n";
}

inline const QByteArray kopfV30 =
    "\"V 3.0\" \"2004-03-07 08:05:09<<>>2004-03-08 09:00:00<<>>1986-02-13 00:00:00\"\r\n";

// A unit file under the given header with n never-quizzed words "<name>0".."<name>n-1", each meaning "m".
inline QByteArray einheitDaten(const QByteArray& kopf, int worte, const QByteArray& name) {
    QByteArray inhalt = kopf;
    for (int i = 0; i < worte; ++i)
        inhalt += wortZeile("0", name + QByteArray::number(i), "m");
    return inhalt;
}

// Runs `schreiben` under a file-size limit of `bytes`, which stands in for a full disk.
template <typename F> auto mitGroessengrenze(rlim_t bytes, F schreiben) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit alt{};
    getrlimit(RLIMIT_FSIZE, &alt);
    rlimit klein = alt;
    klein.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &klein);
    const auto ergebnis = schreiben();
    setrlimit(RLIMIT_FSIZE, &alt);
    return ergebnis;
}
