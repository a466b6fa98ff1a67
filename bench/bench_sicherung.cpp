// Language backup: a language of 550 units of 500 words copied into a fresh folder and synced once,
// against `cp -r` of the same folder followed by `sync`, in the same run and on the same disk.
#include "bench/benchdaten.h"
#include "benchlauf.h"
#include "core/ordnersicherung.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Lektionen = 550;
constexpr int Woerter = 500;

// Builds one unit file: a header line, then one CRLF-ended line of quoted fields per word. These
// are a value 0–6, foreign and native text, an annotation on every third word, and for each of two
// directions five numbers 0–10 and five dates. The first three dates come from BenchTag and the
// last two are fixed. For unit 2, word 5, direction 0, k = 0, the index is (14 + 145 + 0 + 0) %
// 2200 = 159.
QByteArray einheit(int nummer) {
    QByteArray inhalt = "\"V 3.0\" \"2024-01-01 10:00:00<<>>2024-02-01 10:00:00<<>>2024-03-01 10:00:00\"\r\n";
    for (int i = 0; i < Woerter; ++i) {
        QByteArray z = "\"" + QByteArray::number(i % 7) + "\" \"palabra " + QByteArray::number(nummer) + "-" +
                       QByteArray::number(i) + "\" \"word meaning " + QByteArray::number(i) + "\" \"" +
                       (i % 3 == 0 ? QByteArray("an annotation of some length") : QByteArray()) + "\"";
        for (int richtung = 0; richtung < 2; ++richtung) {
            for (int k = 0; k < 5; ++k)
                z += " \"" + QByteArray::number((i + k) % 11) + "\"";
            for (int k = 0; k < 5; ++k)
                z += k < 3 ? " \"" + BenchTag((nummer * 7 + i * 29 + k * 45 + richtung) % 2200) + "\""
                           : QByteArray(" \"1986-02-13\"");
        }
        inhalt += z + "\r\n";
    }
    return inhalt;
}

struct Umgebung {
    QTemporaryDir dir;
    QString sprache = dir.filePath(QStringLiteral("user/French.spr"));
    // The total bytes written over all units, used for the byte throughput; a file that fails to
    // open is skipped and adds nothing.
    qint64 bytes = 0;
    int lauf = 0;

    Umgebung() {
        QDir().mkpath(sprache);
        for (int k = 0; k < Lektionen; ++k) {
            QFile f(QDir(sprache).filePath(QStringLiteral("Lesson %1.lek").arg(k)));
            if (!f.open(QIODevice::WriteOnly))
                continue;
            bytes += f.write(einheit(k));
        }
        ::sync();
    }

    // A fresh empty destination; the copies of earlier runs are gone and their removal is on disk.
    QString neuesZiel() {
        // The whole ziel tree is removed, then a new numbered folder is made: ++lauf gives
        // ziel/1/, ziel/2/, and so on. The sync below keeps the removal's writeback out of the
        // next timed copy.
        QDir(dir.filePath(QStringLiteral("ziel"))).removeRecursively();
        const QString ziel = dir.filePath(QStringLiteral("ziel/%1/").arg(++lauf));
        QDir().mkpath(ziel);
        ::sync();
        return ziel;
    }
};

Umgebung& umgebung() {
    // A function-local static: the 550 files are written once, on first use, and shared by both
    // benchmarks and the comparison.
    static Umgebung u;
    return u;
}

bool sichern(const QString& ziel) {
    // Counts as success only when OrdnerSichern reports Schreibfehler::Keiner.
    return OrdnerSichern(umgebung().sprache, ziel) == Schreibfehler::Keiner;
}

bool cpRUndSync(const QString& ziel) {
    // The paths reach sh as $0 and $1 instead of being pasted into the command, so spaces in them
    // need no escaping. The exit status is 0 only when both cp and sync succeed, so the flush is
    // timed as it is in the backup.
    return QProcess::execute(QStringLiteral("sh"),
                             {QStringLiteral("-c"), QStringLiteral("cp -r \"$0\" \"$1\" && sync"),
                              umgebung().sprache, ziel}) == 0;
}

void durchsatz(benchmark::State& state) {
    // Per iteration, the items are the units copied and the bytes are the source's size.
    state.SetItemsProcessed(state.iterations() * Lektionen);
    state.SetBytesProcessed(state.iterations() * umgebung().bytes);
}

// Each round copies into a fresh folder; making the folder is not timed.
void kopienMessen(benchmark::State& state, bool (*kopieren)(const QString&), const char* fehler) {
    Umgebung& u = umgebung();
    for (auto _ : state) {
        state.PauseTiming();
        const QString ziel = u.neuesZiel();
        state.ResumeTiming();
        if (!kopieren(ziel))
            state.SkipWithError(fehler);
    }
    durchsatz(state);
}

void BM_SpracheSichern550(benchmark::State& state) {
    kopienMessen(state, sichern, "the backup failed");
}
// Wall time, since most of a copy is spent waiting on the disk, with each benchmark running for at
// least 3 s.
BENCHMARK(BM_SpracheSichern550)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_CpRUndSync550(benchmark::State& state) {
    kopienMessen(state, cpRUndSync, "cp -r failed");
}
BENCHMARK(BM_CpRUndSync550)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The two taken in turns, so that the load of the machine falls on both alike.
void vergleichDrucken() {
    std::vector<double> wir, cp;
    // The 15 rounds alternate the backup and cp; a failed copy is left out of its list, so the two
    // lists can differ in length.
    for (int i = 0; i < 15; ++i) {
        for (const bool eigene : {true, false}) {
            const QString ziel = umgebung().neuesZiel();
            const auto a = std::chrono::steady_clock::now();
            const bool ok = eigene ? sichern(ziel) : cpRUndSync(ziel);
            const std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - a;
            if (ok)
                (eigene ? wir : cp).push_back(d.count());
        }
    }
    if (wir.empty() || cp.empty())
        return;
    std::sort(wir.begin(), wir.end());
    std::sort(cp.begin(), cp.end());
    // The median is the element at size / 2: with 15 values that is index 7, and with an even
    // count it is the upper of the two middle ones. The ratios printed below are cp's time over
    // the backup's, so a value above 1 means the backup was faster.
    const double mWir = wir[wir.size() / 2], mCp = cp[cp.size() / 2];
    std::printf("\n%d units, %.1f MB, taken in turns 15 times:\n"
                "  backup: best %.0f ms, median %.0f ms\n  cp -r + sync: best %.0f ms, median %.0f ms\n"
                "  backup at %.2f (best) / %.2f (median) of the speed of cp -r + sync\n",
                Lektionen, double(umgebung().bytes) / 1e6, wir.front(), mWir, cp.front(), mCp,
                cp.front() / wir.front(), mCp / mWir);
}

} // namespace

int main(int argc, char** argv) {
    return BenchmarksAusfuehren(argc, argv, vergleichDrucken);
}
