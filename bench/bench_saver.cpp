// Reading a user folder of 10 000 words in 200 units, as the screensaver does before it shows anything.
#include "saver/schonerwortspeicher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int Sprachen = 10;
constexpr int LektionenJeSprache = 20;
constexpr int WoerterJeLektion = 50;

void DatenAnlegen(const QString& wurzel) {
    for (int s = 1; s <= Sprachen; ++s) {
        const QString ordner = QDir(wurzel).filePath(QStringLiteral("Language %1.spr").arg(s));
        QDir().mkpath(ordner);
        for (int l = 1; l <= LektionenJeSprache; ++l) {
            QByteArray inhalt =
                "\"V 3.0\" \"2024-01-01 10:00:00<<>>2024-02-01 10:00:00<<>>2024-03-01 10:00:00\"\r\n";
            for (int w = 1; w <= WoerterJeLektion; ++w) {
                inhalt +=
                    QStringLiteral("\"%1\" \"word %2-%3-%1\" \"meaning %2-%3-%1\" \"a short annotation\"")
                        .arg(w)
                        .arg(s)
                        .arg(l)
                        .toUtf8();
                for (int k = 0; k < 5; ++k)
                    inhalt += " \"" + QByteArray::number((w + k) % 11) + '"';
                for (int k = 0; k < 5; ++k)
                    inhalt +=
                        k < 3 ? " \"2024-05-1" + QByteArray::number(k) + '"' : QByteArray(" \"1986-02-13\"");
                for (int k = 0; k < 5; ++k)
                    inhalt += " \"" + QByteArray::number((w * k) % 11) + '"';
                for (int k = 0; k < 5; ++k)
                    inhalt +=
                        k < 2 ? " \"2023-12-2" + QByteArray::number(k) + '"' : QByteArray(" \"1986-02-13\"");
                inhalt += "\r\n";
            }
            QFile f(QDir(ordner).filePath(QStringLiteral("Unit %1.lek").arg(l)));
            if (f.open(QIODevice::WriteOnly))
                f.write(inhalt);
        }
    }
}

QString& Wurzel() {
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

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir ordner;
    Wurzel() = ordner.path();
    DatenAnlegen(Wurzel());

    QElapsedTimer uhr;
    uhr.start();
    SchonerWortspeicher einmal;
    einmal.SchonerPfad = Wurzel();
    einmal.WoerterLesen();
    std::printf("first read of %zu words in %d units: %.1f ms\n", einmal.SchonerVokabeln.size(),
                Sprachen * LektionenJeSprache, double(uhr.nsecsElapsed()) / 1e6);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
