// Unit and protocol files: load and save a full unit, a 150-unit multi-unit run and a full protocol,
// and the load against merely reading the same bytes and counting their quotes. The units hold what a
// quizzed unit holds (benchdaten.h).
#include "base/datum.h"
#include "bench/benchdaten.h"
#include "benchlauf.h"
#include "bestzeit.h"
#include "core/appstate.h"
#include "core/lektionsdatei.h"
#include "core/multilektionen.h"
#include "core/protokolldatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

namespace {

// Builds protocol file text of a header line followed by `anzahl` entry lines of nine quoted
// fields each, some holding accented UTF-8 text. Every field of entry i comes from i alone, so the
// same count always gives the same bytes.
QByteArray protokoll(int anzahl) {
    QByteArray inhalt = "\"V 3.0\" \"\"\r\n";
    // Per entry, the unit number cycles through 40 values, the date moves two days on per entry
    // (BenchTag(i * 2)), the minute digit of the time cycles through 10, and the later fields take
    // i % 2, a fixed 1, and i % 30 out of 30.
    for (int i = 0; i < anzahl; ++i)
        inhalt += "\"Learner\" \"Fran\xC3\xA7" "ais\" \"Le\xC3\xA7" "on " + QByteArray::number(i % 40) + "\" \"" +
                  BenchTag(i * 2) + "\" \"00:0" + QByteArray::number(i % 10) + ":31\" \"" +
                  QByteArray::number(i % 2) + "\" \"1\" \"" + QByteArray::number(i % 30) + "\" \"30\"\r\n";
    return inhalt;
}

// The in-class initializers of the three paths read `dir`, which works only because `dir` is
// declared first and so is built first. The byte counts feed the MB/s figures.
struct Umgebung {
    QTemporaryDir dir;
    QString lektion = dir.filePath(QStringLiteral("unit.lek"));
    QString sprache = dir.filePath(QStringLiteral("French.spr"));
    QString protokollPfad = dir.filePath(QStringLiteral("Protocol.prk"));
    QStringList namen;
    qint64 lektionBytes = 0;
    qint64 multiBytes = 0;
    qint64 protokollBytes = 0;

    // Writes the same 6000 words twice: once as one unit, and once as 150 units of 40 words (unit
    // k holds words k*40 to k*40+39). It also writes a 1000-entry protocol.
    Umgebung() {
        const QByteArray unit = BenchLektion(0, 6000);
        lektionBytes = unit.size();
        BenchDateiSchreiben(lektion, unit);
        // "French.spr" is made a folder, and the 150 unit files are written inside it.
        QDir().mkpath(sprache);
        for (int k = 0; k < 150; ++k) {
            const QString name = QStringLiteral("Lesson %1").arg(k);
            namen << name;
            const QByteArray teil = BenchLektion(k * 40, 40);
            multiBytes += teil.size();
            BenchDateiSchreiben(QDir(sprache).filePath(name + QStringLiteral(".lek")), teil);
        }
        const QByteArray prot = protokoll(1000);
        protokollBytes = prot.size();
        BenchDateiSchreiben(protokollPfad, prot);
    }
};

// A function-local static, so the files are written once per process, on first use. They live in
// the QTemporaryDir until exit.
Umgebung& umgebung() {
    static Umgebung u;
    return u;
}

// Every benchmark shares this one state, and each call resets only the word limit and the two
// paths. The loaded table and counts carry over from the benchmark before.
AppState& zustand() {
    static AppState s;
    s.MaxWordsPerUnit = AppState::MaxVokabeln;
    s.LektionPfad = umgebung().lektion;
    s.ProtokollPfad = umgebung().protokollPfad;
    return s;
}

// The baseline: read every byte and count the quote marks, the least any reader of this quoted
// format must do.
qint64 anfuehrungszeichenZaehlen(const QString& pfad) {
    QFile datei(pfad);
    datei.open(QIODevice::ReadOnly);
    const QByteArray daten = datei.readAll();
    return std::count(daten.cbegin(), daten.cend(), '"');
}

// Per-iteration figures are scaled by the iteration count. For example, 50 iterations of the
// 6000-word load report 300000 items.
void setzeDurchsatz(benchmark::State& state, qint64 einheiten, qint64 bytes) {
    state.SetItemsProcessed(state.iterations() * einheiten);
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_LektionLaden6000(benchmark::State& state) {
    AppState& s = zustand();
    for (auto _ : state)
        LektionLaden(s);
    // The check runs after timing and looks at the last load only; a short load marks the run as
    // an error rather than reporting a false speed.
    if (s.VokabelAnzahl != 6000)
        state.SkipWithError("not every word loaded");
    setzeDurchsatz(state, 6000, umgebung().lektionBytes);
}
BENCHMARK(BM_LektionLaden6000)->Unit(benchmark::kMillisecond);

void BM_DateiLesenUndAnfuehrungszeichenZaehlen(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(anfuehrungszeichenZaehlen(umgebung().lektion));
    // Reports the same 6000 items and bytes as the load, so the words/s figures of the two can be
    // compared directly.
    setzeDurchsatz(state, 6000, umgebung().lektionBytes);
}
BENCHMARK(BM_DateiLesenUndAnfuehrungszeichenZaehlen)->Unit(benchmark::kMillisecond);

void BM_LektionSpeichern6000(benchmark::State& state) {
    AppState& s = zustand();
    // Loaded once, untimed, so that every timed save writes the full table.
    LektionLaden(s);
    for (auto _ : state)
        LektionSpeichern(s);
    setzeDurchsatz(state, 6000, umgebung().lektionBytes);
}
BENCHMARK(BM_LektionSpeichern6000)->Unit(benchmark::kMillisecond);

void BM_MultiLektionenLaden150(benchmark::State& state) {
    AppState& s = zustand();
    for (auto _ : state)
        MultiLektionenLaden(s, umgebung().namen, umgebung().sprache);
    if (s.VokabelAnzahl != 6000)
        state.SkipWithError("not every word loaded");
    // The items are the 6000 words over all 150 units; the bytes are the sum of the 150 files.
    setzeDurchsatz(state, 6000, umgebung().multiBytes);
}
BENCHMARK(BM_MultiLektionenLaden150)->Unit(benchmark::kMillisecond);

void BM_MultiLektionenSpeichern150(benchmark::State& state) {
    AppState& s = zustand();
    // Loads the 150 units once, untimed, so the saves have all of them to write.
    MultiLektionenLaden(s, umgebung().namen, umgebung().sprache);
    for (auto _ : state)
        MultiLektionenSpeichern(s, umgebung().sprache);
    setzeDurchsatz(state, 6000, umgebung().multiBytes);
}
BENCHMARK(BM_MultiLektionenSpeichern150)->Unit(benchmark::kMillisecond);

void BM_ProtokollLaden1000(benchmark::State& state) {
    AppState& s = zustand();
    for (auto _ : state)
        ProtokollLaden(s);
    if (s.ProtokollAnzahl != 1000)
        state.SkipWithError("not every entry loaded");
    setzeDurchsatz(state, 1000, umgebung().protokollBytes);
}
BENCHMARK(BM_ProtokollLaden1000)->Unit(benchmark::kMillisecond);

void BM_ProtokollSpeichern1000(benchmark::State& state) {
    AppState& s = zustand();
    // Loaded once, untimed, so each save writes all 1000 entries.
    ProtokollLaden(s);
    for (auto _ : state)
        ProtokollSpeichern(s);
    setzeDurchsatz(state, 1000, umgebung().protokollBytes);
}
BENCHMARK(BM_ProtokollSpeichern1000)->Unit(benchmark::kMillisecond);

// Runs after the benchmarks. It takes the best of 60 runs of the load and of the quote count, in
// wall time and then in CPU time. The last figure is zaehlen / laden: with a count of 2 ms and a
// load of 8 ms it prints 0.25, the load running at a quarter of the reading speed.
void vergleichDrucken() {
    AppState& s = zustand();
    const QString pfad = umgebung().lektion;
    const double mb = double(umgebung().lektionBytes) / 1e6;
    std::printf("\n6000-word unit of %.2f MB, best of 60:\n", mb);
    for (const bool cpu : {false, true}) {
        const double laden = besteMs([&] { LektionLaden(s); }, cpu, 60);
        const double zaehlen =
            besteMs([&] { benchmark::DoNotOptimize(anfuehrungszeichenZaehlen(pfad)); }, cpu, 60);
        std::printf(
            "  %s: load %.3f ms (%.0f MB/s, %.0f words/s); read and count quotes %.3f ms (%.0f MB/s); "
            "load at %.2f of that speed\n",
            cpu ? "cpu " : "wall", laden, mb / laden * 1e3, 6000 / laden * 1e3, zaehlen, mb / zaehlen * 1e3,
            zaehlen / laden);
    }
}

} // namespace

int main(int argc, char** argv) {
    return BenchmarksAusfuehren(argc, argv, vergleichDrucken);
}
