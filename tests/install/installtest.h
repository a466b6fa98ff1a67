#pragma once
// What the install tests share: the install of this build into a prefix, and what it leaves there.
#include "testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTest>

inline const QString Programmordner = QStringLiteral("lib/morvellanquist");

struct Ergebnis {
    int code = -1;
    QString ausgabe;
};

inline Ergebnis Ausfuehren(const QString& programm, const QStringList& argumente,
                           const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment(),
                           const QString& arbeitsordner = QString()) {
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setWorkingDirectory(arbeitsordner);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, argumente);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

inline Ergebnis Installieren(const QString& praefix) {
    return Ausfuehren(
        QStringLiteral(MORV_CMAKE),
        {QStringLiteral("--install"), QStringLiteral(MORV_BAUORDNER), QStringLiteral("--prefix"), praefix});
}

// The entries under a folder, relative to it, folders with a "/" at the end.
inline QStringList Baum(const QString& ordner) {
    QStringList eintraege;
    QDirIterator it(ordner, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        eintraege << QDir(ordner).relativeFilePath(pfad) +
                         (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    eintraege.sort();
    return eintraege;
}

// The list of what is installed under a prefix, as written.
inline QStringList Gelistet(const QString& praefix) {
    QFile datei(praefix + u'/' + Programmordner + QStringLiteral("/installed-files"));
    if (!datei.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no list)")};
    return QString::fromUtf8(datei.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// A fresh folder for the current row of a test.
inline QString NeuerOrdner(const TestEnv& env, const QString& test) {
    const QString ordner = env.pfad(test + u'/' + QString::fromLatin1(QTest::currentDataTag()));
    return QDir().mkpath(ordner) ? ordner : QString();
}
