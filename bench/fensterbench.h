#pragma once

#include <QApplication>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

// Benchmarks of windows run on the offscreen platform unless another is asked for, and never touch the
// user's own settings.
inline void FensterbenchVorbereiten() {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
}

// The main function of a benchmark program whose benchmarks need the application object and nothing else.
inline int FensterbenchAusfuehren(int argc, char** argv) {
    FensterbenchVorbereiten();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
