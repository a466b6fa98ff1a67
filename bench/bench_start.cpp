// Start of the program up to the main window shown, over a data folder of 20 languages of 50 units each.
// The splash's own fixed delay is left out: the main window is made the moment the splash would hand over.
// Then the hand-over itself: from the splash's last tick to the main window drawn, with a 6000-word unit.
#include "bench/benchdaten.h"
#include "core/appstate.h"
#include "core/definitionen.h"
#include "core/einstellungen.h"
#include "core/pfade.h"
#include "shell/frmsinfo.h"
#include "shell/frmvokabeltrainer.h"

#include "fensterbench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const auto prozessStart = std::chrono::steady_clock::now();

void datenordnerAnlegen(const QString& wurzel) {
    for (int s = 0; s < 20; ++s) {
        const QString sprache = wurzel + QStringLiteral("/Language %1.spr").arg(s, 2, 10, QLatin1Char('0'));
        QDir().mkpath(sprache);
        for (int l = 0; l < 50; ++l)
            BenchDateiSchreiben(sprache + QStringLiteral("/Unit %1.lek").arg(l, 2, 10, QLatin1Char('0')),
                                BenchLektion((s * 50 + l) * 40, 40));
    }
    BenchDateiSchreiben(wurzel + QStringLiteral("/Language 07.spr/Unit 6000.lek"), BenchLektion(0, 6000));
}

// Main's steps before the splash.
void vorbereiten(AppState& st, const QString& daten) {
    ProgrammPfadSetzen(st, QCoreApplication::applicationDirPath());
    st.BenutzerPfad = daten;
    PfadeInitialisieren(st);
    DefinitionenLaden(st);
    st.MaxWordsPerUnit = AppState::MaxVokabeln;
    EinstellungenLaden(st);
    LetzterStartMerken(st);
    st.LetzteSprache = QStringLiteral("Language 07");
    st.AppInfoDuration = 0;
}

// Everything Main and the hand-over do after the application object exists, up to the window on screen.
void starten(const QString& daten) {
    AppState st;
    vorbereiten(st, daten);
    st.LetzteLektion = QStringLiteral("Unit 31");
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

// Counts the main window's paint events.
class Malzaehler : public QObject {
public:
    int gemalt = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++gemalt;
        return false;
    }
};

// The last tick of the splash, which hands over, up to the end of the main window's first paint. Kept
// apart so that a profiler can count it alone.
[[gnu::noinline]] double letzterTickBisGemalt(FrmSInfo* splash, const Malzaehler& maler) {
    QElapsedTimer uhr;
    uhr.start();
    splash->Start_Timer_Timer();
    while (maler.gemalt == 0 && uhr.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return double(uhr.nsecsElapsed()) / 1e6;
}

// The splash runs its ticks as its timer would; the last one hands over. Answers the milliseconds from
// the start of that tick to the end of the first paint of the main window, its 6000 words loaded.
double splashBisHauptfenster(const QString& daten) {
    AppState st;
    vorbereiten(st, daten);
    st.LetzteLektion = QStringLiteral("Unit 6000");
    std::unique_ptr<FrmVokabelTrainer> haupt;
    Malzaehler maler;
    auto* splash = new FrmSInfo(st, [&]() -> QWidget* {
        haupt = std::make_unique<FrmVokabelTrainer>(st);
        haupt->installEventFilter(&maler);
        haupt->show();
        return haupt.get();
    });
    splash->loginZeigen = [](QWidget*) {};
    splash->tippsZeigen = [](QWidget*) {};
    splash->timer()->stop();
    splash->show();
    // Up to the tick before the hand-over; the splash stops its timer on the last one.
    constexpr int Ticks = 24;
    while (splash->ticks() < Ticks - 1) {
        QCoreApplication::processEvents();
        splash->Start_Timer_Timer();
    }
    QCoreApplication::processEvents();
    const double ms = letzterTickBisGemalt(splash, maler);
    if (!haupt || st.VokabelAnzahl != AppState::MaxVokabeln || maler.gemalt == 0)
        return -1;
    return ms;
}

// Each hand-over in a process of its own, as the program makes its main window once: icons, fonts and
// styles are then made for the first time, as for a user. The child prints its milliseconds.
void splashMedianDrucken(const QString& daten, const QString& einstellungen) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), einstellungen);
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), einstellungen);
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")));
    std::vector<double> zeiten;
    for (int i = 0; i < 16; ++i) {
        QProcess kind;
        kind.setProcessEnvironment(umgebung);
        kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--splash"), daten});
        bool ok = false;
        const double ms = kind.waitForFinished(30000) && kind.exitCode() == 0
                              ? QByteArray(kind.readAllStandardOutput()).trimmed().toDouble(&ok)
                              : 0;
        if (!ok) {
            std::printf("splash's last tick to main window drawn: the child failed\n");
            return;
        }
        if (i > 0) // the first run warms the file caches
            zeiten.push_back(ms);
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("splash's last tick to main window drawn, 6000-word unit: median %.1f ms (min %.1f, max %.1f, "
                "%zu runs; goal 35 ms)\n",
                zeiten[zeiten.size() / 2], zeiten.front(), zeiten.back(), zeiten.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--splash") == 0) {
        // The child, in the settings folder its parent gives it: bench_start --splash <data folder>.
        if (qgetenv("QT_QPA_PLATFORM").isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        const QString daten = QString::fromLocal8Bit(argv[2]);
        if (!QFile::exists(daten))
            datenordnerAnlegen(daten);
        const double ms = splashBisHauptfenster(daten);
        std::printf("%.3f\n", ms);
        return ms < 0 ? 1 : 0;
    }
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

    splashMedianDrucken(datenPfad(), ordner.filePath(QStringLiteral("einstellungen")));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
