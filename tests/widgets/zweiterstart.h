#pragma once

#include "core/appstate.h"
#include "scriptedui.h"
#include "wartefrist.h"
#include "widgets/programmstart.h"
#include "widgets/singleinstance.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>

// Single-instance tests start their own program again as the later start: "--zweite <name>" runs
// zweiteInstanz, which prints "weiter" or "ende" and then every message as "text|style|title".
inline int zweiteInstanz(const QString& name) {
    ScriptedUi ui;
    AppState st;
    st.setUi(&ui);
    SingleInstance instanz(name);
    std::printf("%s\n", EinzigeInstanz(st, instanz) ? "weiter" : "ende");
    for (const auto& m : ui.meldungen)
        std::printf("%s|%d|%s\n", qPrintable(m.text), m.stil, qPrintable(m.titel));
    return 0;
}

// Runs the test program with the mode and name while this one keeps answering on its event loop; the lines
// it printed.
inline QStringList andererProzess(const QString& modus, const QString& name) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {modus, name});
    if (!p.waitForStarted())
        return {QStringLiteral("not started")};
    (void)QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, Wartefrist);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
