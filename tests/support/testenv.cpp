/*
 * Redirects Qt's settings and the XDG config and data folders into this instance's temporary
 * folder, swaps in a fixed clock or random source on request, and clears both when it goes.
 */
#include "testenv.h"

#include "base/uhr.h"
#include "base/zufall.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

TestEnv::TestEnv() {
    QStandardPaths::setTestModeEnabled(true);
    qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("data")).toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       dir_.filePath(QStringLiteral("config")));
}

TestEnv::~TestEnv() {
    // Passing empty functions clears the clock and random source this instance may have set.
    setzeUhr({});
    setzeZufallsquelle({});
}

QString TestEnv::pfad(const QString& relativ) const {
    return relativ.isEmpty() ? dir_.path() : dir_.filePath(relativ);
}

void TestEnv::setzeJetzt(const QDateTime& jetzt) {
    setzeUhr([jetzt] { return jetzt; });
}

void TestEnv::setzeZufall(std::function<double()> quelle) {
    setzeZufallsquelle(std::move(quelle));
}

void TestEnv::setzeZufallFolge(const QList<double>& werte) {
    // The position sits in a shared pointer so that every copy of the lambda advances one counter;
    // for example, {0.1, 0.5} gives 0.1, 0.5, 0.1, and so on.
    auto index = std::make_shared<qsizetype>(0);
    setzeZufallsquelle([werte, index] {
        const double w = werte.at(*index % werte.size());
        ++*index;
        return w;
    });
}
