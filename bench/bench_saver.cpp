// The screensaver's start: reading a user folder of 10 000 words in 200 units, reading a full folder of
// 300 languages x 550 units until the table is full, and the time from the program's start to its first
// word on screen over that full folder, at the default speed (its blank phase of 20 ticks included).
#include "bench/benchdaten.h"
#include "saver/frmbildschirmschoner.h"
#include "saver/schonerwortspeicher.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

constexpr int Sprachen = 10;
constexpr int LektionenJeSprache = 20;
constexpr int WoerterJeLektion = 50;

constexpr int VolleSprachen = SchonerWortspeicher::MaxSprachen;
constexpr int VolleLektionen = SchonerWortspeicher::MaxLektionen;
constexpr int VolleWoerterJeLektion = 40;

QString lektionsName(int l) {
    return QStringLiteral("Unit %1.lek").arg(l, 3, 10, QLatin1Char('0'));
}

void DatenAnlegen(const QString& wurzel) {
    for (int s = 1; s <= Sprachen; ++s) {
        const QString ordner = QDir(wurzel).filePath(QStringLiteral("Language %1.spr").arg(s));
        QDir().mkpath(ordner);
        for (int l = 1; l <= LektionenJeSprache; ++l)
            BenchDateiSchreiben(QDir(ordner).filePath(lektionsName(l)),
                                BenchLektion(((s - 1) * LektionenJeSprache + l) * WoerterJeLektion,
                                             WoerterJeLektion));
    }
}

// 300 languages of 550 units of 40 words (6.6 million words, ten times what fits 660 times over). The
// first language's files are written; every later language links to them, so that the folder takes the
// room of one language on disk while listing and opening cost what they cost in a real folder.
void VolleDatenAnlegen(const QString& wurzel) {
    const QString erste = QDir(wurzel).filePath(QStringLiteral("Language 001.spr"));
    QDir().mkpath(erste);
    for (int l = 1; l <= VolleLektionen; ++l)
        BenchDateiSchreiben(QDir(erste).filePath(lektionsName(l)),
                            BenchLektion(l * VolleWoerterJeLektion, VolleWoerterJeLektion));
    for (int s = 2; s <= VolleSprachen; ++s) {
        const QString ordner =
            QDir(wurzel).filePath(QStringLiteral("Language %1.spr").arg(s, 3, 10, QLatin1Char('0')));
        QDir().mkpath(ordner);
        for (int l = 1; l <= VolleLektionen; ++l) {
            const QByteArray von = QFile::encodeName(QDir(erste).filePath(lektionsName(l)));
            const QByteArray nach = QFile::encodeName(QDir(ordner).filePath(lektionsName(l)));
            if (::link(von.constData(), nach.constData()) != 0)
                BenchDateiSchreiben(QFile::decodeName(nach), BenchLektion(l * 40, 40));
        }
    }
}

QString& Wurzel() {
    static QString w;
    return w;
}

QString& VolleWurzel() {
    static QString w;
    return w;
}

void BM_WoerterLesen(benchmark::State& state) {
    for (auto _ : state) {
        SchonerWortspeicher s;
        s.SchonerPfad = Wurzel();
        s.WoerterLesen();
        benchmark::DoNotOptimize(s.SchonerVokabeln.data());
        if (s.SchonerVokabeln.size() != std::size_t(Sprachen * LektionenJeSprache * WoerterJeLektion))
            state.SkipWithError("not every word was read");
    }
}
BENCHMARK(BM_WoerterLesen)->Unit(benchmark::kMillisecond);

void BM_WoerterLesenVollerOrdner(benchmark::State& state) {
    for (auto _ : state) {
        SchonerWortspeicher s;
        s.SchonerPfad = VolleWurzel();
        s.WoerterLesen();
        benchmark::DoNotOptimize(s.SchonerVokabeln.data());
        if (s.SchonerVokabeln.size() != std::size_t(SchonerWortspeicher::MaxVokabeln))
            state.SkipWithError("the table is not full");
    }
    state.SetLabel("300 languages x 550 units");
}
BENCHMARK(BM_WoerterLesenVollerOrdner)->Unit(benchmark::kMillisecond);

double jetztMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The child: the screensaver's own start as its run switch takes it, until a word label is painted with
// its word. Prints the moment on the machine's monotonic clock.
int ErstesWortZeigen(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvellanquist ScreenSaver"));
    QApplication::setOrganizationName(QStringLiteral("Morvellanquist"));
    SchonerEinstellungen einstellungen;
    SchonerWortspeicher speicher;
    speicher.Initialisieren(einstellungen);
    FrmBildschirmschoner fenster(einstellungen, std::move(speicher.SchonerVokabeln), false);
    fenster.setEndetBeiEingabe(false);

    struct Beobachter : QObject {
        bool eventFilter(QObject* o, QEvent* e) override {
            auto* l = qobject_cast<QLabel*>(o);
            if (e->type() == QEvent::Paint && l && !l->text().isEmpty()) {
                std::printf("%.3f %lld\n", jetztMs(), qlonglong(l->text().size()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }
            return false;
        }
    } beobachter;
    for (const char* name : {"deutsch", "fremd"})
        fenster.findChild<QLabel*>(QLatin1String(name))->installEventFilter(&beobachter);
    fenster.ZeigeVollbild();
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(1); });
    return app.exec();
}

// Runs the child a few times over the full folder and prints the median from its start to the word.
void ErstesWortMessen(const QString& programm, const QString& einstellungsOrdner) {
    const QString ordner = QDir(einstellungsOrdner).filePath(QStringLiteral("Morvellanquist"));
    QDir().mkpath(ordner);
    QFile conf(QDir(ordner).filePath(QStringLiteral("Morvellanquist.conf")));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    conf.write("[Einstellungen]\nUserPath=" + VolleWurzel().toUtf8() + "\nEXEPath=" + VolleWurzel().toUtf8() +
               "\n");
    conf.close();

    std::vector<double> zeiten;
    for (int lauf = 0; lauf < 10; ++lauf) {
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), einstellungsOrdner);
        if (!umgebung.contains(QStringLiteral("QT_QPA_PLATFORM")))
            umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(umgebung);
        const double start = jetztMs();
        p.start(programm, {QStringLiteral("--erstes-wort")});
        if (!p.waitForFinished(20000) || p.exitCode() != 0) {
            std::printf("first word: the screensaver showed no word\n");
            return;
        }
        const double gezeigt = QByteArray(p.readAllStandardOutput()).split(' ').value(0).toDouble();
        if (lauf > 0) // the first run warms the caches
            zeiten.push_back(gezeigt - start);
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("start to first word on screen, 300 languages x 550 units, default speed (blank phase of "
                "400 ms included): median %.1f ms (min %.1f, max %.1f, %zu runs; goal 500 ms)\n",
                zeiten[zeiten.size() / 2], zeiten.front(), zeiten.back(), zeiten.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--erstes-wort") == 0)
        return ErstesWortZeigen(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir ordner;
    Wurzel() = QDir(ordner.path()).filePath(QStringLiteral("klein"));
    DatenAnlegen(Wurzel());
    VolleWurzel() = QDir(ordner.path()).filePath(QStringLiteral("voll"));
    VolleDatenAnlegen(VolleWurzel());

    QElapsedTimer uhr;
    uhr.start();
    SchonerWortspeicher einmal;
    einmal.SchonerPfad = Wurzel();
    einmal.WoerterLesen();
    std::printf("first read of %zu words in %d units: %.1f ms\n", einmal.SchonerVokabeln.size(),
                Sprachen * LektionenJeSprache, double(uhr.nsecsElapsed()) / 1e6);
    ErstesWortMessen(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(), QDir(ordner.path()).filePath(QStringLiteral("config")));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
