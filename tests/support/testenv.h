#pragma once

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <functional>

// Isolates a test from the user's settings and data, and fixes the clock and the random source.
class TestEnv {
public:
    TestEnv();
    ~TestEnv();
    TestEnv(const TestEnv&) = delete;
    TestEnv& operator=(const TestEnv&) = delete;

    QString pfad(const QString& relativ = QString()) const; // inside a fresh temporary folder
    void setzeJetzt(const QDateTime& jetzt);
    void setzeZufall(std::function<double()> quelle);
    void setzeZufallFolge(const QList<double>& werte); // cycles through the values

private:
    QTemporaryDir dir_;
};
