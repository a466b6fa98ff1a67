// Start of the program up to the main window shown, over a data folder of 20 languages of 50 units each.
// The splash's own fixed delay is left out: the main window is made the moment the splash would hand over.
#include "core/appstate.h"
#include "core/definitionen.h"
#include "core/einstellungen.h"
#include "core/pfade.h"
#include "shell/frmvokabeltrainer.h"

#include "fensterbench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

const auto prozessStart = std::chrono::steady_clock::now();

void datenordnerAnlegen(const QString& wurzel) {
    QByteArray wort = "\"0\" \"palabra\" \"word\" \"\"";
    for (int block = 0; block < 2; ++block) {
        for (int k = 0; k < 5; ++k)
            wort += " \"0\"";
        for (int k = 0; k < 5; ++k)
            wort += " \"1986-02-13\"";
    }
    wort += "\r\n";
    for (int s = 0; s < 20; ++s) {
        const QString sprache = wurzel + QStringLiteral("/Language %1.spr").arg(s, 2, 10, QLatin1Char('0'));
        QDir().mkpath(sprache);
        for (int l = 0; l < 50; ++l) {
            QFile f(sprache + QStringLiteral("/Unit %1.lek").arg(l, 2, 10, QLatin1Char('0')));
            if (!f.open(QIODevice::WriteOnly))
                continue;
            f.write("\"V 3.0\" \"2024-01-01 10:00:00<<>>1986-02-13 00:00:00<<>>1986-02-13 00:00:00\"\r\n");
            for (int w = 0; w < 40; ++w)
                f.write(wort);
        }
    }
}

// Everything Main and the hand-over do after the application object exists, up to the window on screen.
void starten(const QString& daten) {
    AppState st;
    ProgrammPfadSetzen(st, QCoreApplication::applicationDirPath());
    st.BenutzerPfad = daten;
    PfadeInitialisieren(st);
    DefinitionenLaden(st);
    EinstellungenLaden(st);
    LetzterStartMerken(st);
    st.LetzteSprache = QStringLiteral("Language 07");
    st.LetzteLektion = QStringLiteral("Unit 31");
    st.AppInfoDuration = 0;
    FrmVokabelTrainer haupt(st);
    haupt.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(haupt.gewaehlteLektion());
}

QString& datenPfad() {
    static QString p;
    return p;
}

void BM_StartBisHauptfenster(benchmark::State& state) {
    for (auto _ : state)
        starten(datenPfad());
}
BENCHMARK(BM_StartBisHauptfenster)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    FensterbenchVorbereiten();
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    datenPfad() = ordner.filePath(QStringLiteral("daten"));
    const auto vorDaten = std::chrono::steady_clock::now();
    datenordnerAnlegen(datenPfad());
    const auto nachDaten = std::chrono::steady_clock::now();

    // The first start, counted from the process start (less the time to write the test data).
    starten(datenPfad());
    const auto gezeigt = std::chrono::steady_clock::now();
    const double ms =
        std::chrono::duration<double, std::milli>((gezeigt - prozessStart) - (nachDaten - vorDaten)).count();
    std::printf("process start to main window shown (20 languages x 50 units): %.1f ms (limit 300 ms)\n", ms);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
