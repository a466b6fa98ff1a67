/*
 * Times the choice of the next word from a table of AppState::MaxVokabeln words. The histories are
 * dated back from today: foreign-language results cycle through 0, 5 and 10 over up to 199 days,
 * English results alternate 0 and 10 over up to 149 days. The quiz state is prepared once, then
 * each iteration records the last quizzes and chooses.
 */
#include "base/uhr.h"
#include "core/appstate.h"
#include "quiz/abfragezustand.h"

#include <benchmark/benchmark.h>

// Choosing the next word in a full table of 6000 words with a learning history.
static void BM_NaechsteVokabel6000(benchmark::State& state) {
    AppState s;
    s.VokabelAnzahl = AppState::MaxVokabeln;
    s.AbgefragteBedeutung = 3;
    const Datum heute = datumAus(Jetzt().date());
    for (int i = 1; i <= s.VokabelAnzahl; ++i) {
        Vokabel& v = s.Vokabeln[std::size_t(i)];
        for (std::size_t k = 0; k < 5; ++k) {
            v.ErgebnisseFL[k] = (i + int(k)) % 3 * 5;
            v.AbfragedatumFL[k] = heute - double((i * 7 + int(k) * 13) % 200);
            v.ErgebnisseEN[k] = (i + int(k)) % 2 * 10;
            v.AbfragedatumEN[k] = heute - double((i * 3 + int(k) * 17) % 150);
        }
    }
    AbfrageZustand zustand(s);
    zustand.vorbereiten(false);
    for (auto _ : state) {
        zustand.sichereLetzteAbfragen();
        benchmark::DoNotOptimize(zustand.naechsteVokabelWaehlen());
    }
    state.SetLabel("time per choice");
}
BENCHMARK(BM_NaechsteVokabel6000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
