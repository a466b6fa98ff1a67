// The word search over every unit of a language of 200 units of 500 words (100 000 words with accents,
// every history date set, most words annotated; the files in the page cache), for texts that match nothing,
// beside merely reading the same files and counting their quotes, and beside grep -ric for the same text over
// the same folder.
#include "bench/benchdaten.h"
#include "benchlauf.h"
#include "bestzeit.h"
#include "core/appstate.h"
#include "core/lektiondurchsuchen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace {

constexpr int Einheiten = 200;
constexpr int WorteJeEinheit = 500;

// Syllables of French-looking words; a few hundred distinct words, as a real language repeats them.
const std::array<const char*, 24> silben{"ba", "ré",  "lou", "mi",  "tan", "chè", "for", "gneu",
                                         "pî", "çon", "vé",  "ël",  "sau", "tû",  "quo", "rin",
                                         "dé", "poi", "mâ",  "glé", "nu",  "cœ",  "ste", "jà"};
const std::array<const char*, 16> bedeutungen{
    "to walk",    "the house", "beautiful",       "a small garden", "yesterday",   "the weather",
    "to carry",   "a letter",  "the neighbour's", "quickly",        "to remember", "the river",
    "a mountain", "soft",      "to sing",         "the bakery"};
const std::array<const char*, 8> anmerkungen{"",
                                             "f., pl. -x",
                                             "used mostly in the south",
                                             "see also: « chanter »",
                                             "irregular verb (3e groupe)",
                                             "m.",
                                             "colloquial; don't use in letters",
                                             "Ancien français: avec accent"};

QByteArray wort(int i, int teile) {
    QByteArray w;
    for (int k = 0; k < teile; ++k)
        w += silben[std::size_t((i * 7 + k * 13 + k * i) % int(silben.size()))];
    return w;
}

// Dates of nine years, every day of every month.
QByteArray datum(int i, int k) {
    return '"' + BenchTag((i * 53 + k * 97) % 3300) + '"';
}

QByteArray wortZeile(int i) {
    QByteArray z = "\"" + QByteArray::number(3 + i % 17) + "\" \"" + wort(i, 2 + i % 3);
    if (i % 4 == 0)
        z += " " + wort(i + 1, 2);
    z += "\" \"" + QByteArray(bedeutungen[std::size_t(i % int(bedeutungen.size()))]) + "\" \"" +
         anmerkungen[std::size_t((i / 3) % int(anmerkungen.size()))] + "\"";
    for (int richtung = 0; richtung < 2; ++richtung) {
        for (int k = 0; k < 5; ++k)
            z += " \"" +
                 QByteArray::number(std::array{10, 6, 0, 10, 3}[std::size_t((i + k + richtung) % 5)]) + "\"";
        for (int k = 0; k < 5; ++k)
            z += " " + datum(i + richtung, k);
    }
    return z + "\r\n";
}

struct Sprache {
    QTemporaryDir dir;
    QString ordner = dir.filePath(QStringLiteral("Fran\u00E7ais.spr"));
    QStringList namen;
    QStringList pfade;
    qint64 bytes = 0;

    Sprache() {
        QDir().mkpath(ordner);
        for (int l = 1; l <= Einheiten; ++l) {
            namen.append(QStringLiteral("Le\u00E7on %1").arg(l, 3, 10, QLatin1Char('0')));
            pfade.append(ordner + u'/' + namen.last() + QStringLiteral(".lek"));
            QByteArray inhalt =
                "\"V 3.0\" \"2021-01-04 10:00:00<<>>2024-02-01 18:30:12<<>>2024-03-01 07:45:00\"\r\n";
            for (int w = 0; w < WorteJeEinheit; ++w)
                inhalt += wortZeile(l * WorteJeEinheit + w);
            QFile f(pfade.last());
            if (f.open(QIODevice::WriteOnly))
                f.write(inhalt);
            bytes += inhalt.size();
        }
    }
};

Sprache& sprache() {
    static Sprache s;
    return s;
}

// The search of the window's "all units" scope: the table emptied, then every unit in list order.
int suchen(AppState& s, const QString& text, const Suchoptionen& optionen) {
    s.SuchTrefferAnzahl = 0;
    s.SuchAbbruchZuViele = false;
    const Sprache& sp = sprache();
    for (qsizetype i = 0; i < sp.pfade.size(); ++i)
        LektionDurchsuchen(s, sp.pfade.at(i), text, sp.namen.at(i), optionen);
    return s.SuchTrefferAnzahl;
}

qint64 anfuehrungszeichenZaehlen() {
    qint64 n = 0;
    for (const QString& pfad : sprache().pfade) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly))
            continue;
        const QByteArray daten = datei.readAll();
        n += std::count(daten.cbegin(), daten.cend(), '"');
    }
    return n;
}

// The lines grep -ric counts for the text over the language folder; -1 when grep fails.
int grepZaehlen(const QString& text) {
    QProcess grep;
    grep.start(QStringLiteral("grep"), {QStringLiteral("-ric"), QStringLiteral("--"), text, sprache().ordner});
    if (!grep.waitForFinished(-1) || grep.exitStatus() != QProcess::NormalExit || grep.exitCode() > 1)
        return -1;
    int n = 0;
    for (const QByteArray& zeile : grep.readAllStandardOutput().split('\n')) {
        const qsizetype doppelpunkt = zeile.lastIndexOf(':');
        if (doppelpunkt >= 0)
            n += zeile.mid(doppelpunkt + 1).toInt();
    }
    return n;
}

// The best of `laeufe` runs of grep in the CPU time grep itself spent (user and system).
double grepCpuMs(const QString& text, int laeufe) {
    const auto kindZeit = [] {
        rusage r{};
        getrusage(RUSAGE_CHILDREN, &r);
        return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
               double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
    };
    double best = 1e30;
    for (int i = 0; i < laeufe; ++i) {
        const double vorher = kindZeit();
        grepZaehlen(text);
        best = std::min(best, kindZeit() - vorher);
    }
    return best;
}

struct Fall {
    const char* name;
    QString text;
    Suchoptionen optionen;
};

// Texts of letters every word is made of, so that no field is turned down by its letters alone; and a
// letter no word holds whose parts, a "u" and a diaeresis, many words hold apart ("lou", "\u00EBl").
const std::array<Fall, 4> faelle{{
    {"beginning, foreign and English (the defaults)", QStringLiteral("r\u00E9mila"), Suchoptionen{}},
    {"anywhere, foreign and English", QStringLiteral("r\u00E9mila"), Suchoptionen{true, true, false, false}},
    {"anywhere, all three fields", QStringLiteral("tane mi"), Suchoptionen{true, true, true, false}},
    {"anywhere, all three fields, a letter of parts", QStringLiteral("\u00FC"),
     Suchoptionen{true, true, true, false}},
}};

void setzeDurchsatz(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * Einheiten * WorteJeEinheit);
    state.SetBytesProcessed(state.iterations() * sprache().bytes);
}

void BM_Suche(benchmark::State& state) {
    static AppState s;
    const Fall& f = faelle[std::size_t(state.range(0))];
    state.SetLabel(f.name);
    for (auto _ : state)
        benchmark::DoNotOptimize(suchen(s, f.text, f.optionen));
    if (s.SuchTrefferAnzahl != 0)
        state.SkipWithError("the text matched");
    setzeDurchsatz(state);
}
BENCHMARK(BM_Suche)->DenseRange(0, int(faelle.size()) - 1)->Unit(benchmark::kMillisecond);

void BM_DateienLesenUndAnfuehrungszeichenZaehlen(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(anfuehrungszeichenZaehlen());
    setzeDurchsatz(state);
}
BENCHMARK(BM_DateienLesenUndAnfuehrungszeichenZaehlen)->Unit(benchmark::kMillisecond);

void vergleichDrucken() {
    AppState s;
    const double mb = double(sprache().bytes) / 1e6;
    std::printf("\n%d units x %d words, %.2f MB, best of 30:\n", Einheiten, WorteJeEinheit, mb);
    for (const bool cpu : {false, true}) {
        const double zaehlen =
            besteMs([] { benchmark::DoNotOptimize(anfuehrungszeichenZaehlen()); }, cpu, 30);
        std::printf("  %s: read and count quotes %.2f ms (%.0f MB/s)\n", cpu ? "cpu " : "wall", zaehlen,
                    mb / zaehlen * 1e3);
        for (const Fall& f : faelle) {
            const double suche =
                besteMs([&] { benchmark::DoNotOptimize(suchen(s, f.text, f.optionen)); }, cpu, 30);
            std::printf("        search, %s: %.2f ms (%.0f MB/s), %.2f of the reading speed\n", f.name, suche,
                        mb / suche * 1e3, zaehlen / suche);
        }
    }
    std::printf("  beside grep -ric for the same text over the same folder (best of 10):\n");
    for (const Fall& f : faelle) {
        int treffer = 0;
        const double grepWand = besteMs([&] { treffer = grepZaehlen(f.text); }, false, 10);
        const double grepCpu = grepCpuMs(f.text, 10);
        const auto suche = [&](bool cpu) {
            return besteMs([&] { benchmark::DoNotOptimize(suchen(s, f.text, f.optionen)); }, cpu, 10);
        };
        const double sucheWand = suche(false);
        const double sucheCpu = suche(true);
        if (treffer < 0) {
            std::printf("        grep could not be run\n");
            return;
        }
        std::printf("        \"%s\" (%d lines): grep -ric wall %.2f ms, cpu %.2f ms; search (%s) wall %.2f ms, "
                    "cpu %.2f ms: %.2f of grep's time (wall), %.2f (cpu)\n",
                    qPrintable(f.text), treffer, grepWand, grepCpu, f.name, sucheWand, sucheCpu,
                    sucheWand / grepWand, sucheCpu / grepCpu);
    }
}

} // namespace

int main(int argc, char** argv) {
    sprache(); // the files are written before anything is timed
    return BenchmarksAusfuehren(argc, argv, vergleichDrucken);
}
