// The multi-unit selection over a language of 550 units of 40 words each: opening the window, and
// continuing with 150 chosen units into one word table (6000 words, as a quizzed unit holds them).
#include "bench/benchdaten.h"
#include "core/appstate.h"
#include "core/multilektionen.h"
#include "quiz/frmmultiunit.h"

#include "benchlauf.h"
#include "fensterbench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

struct Sprache {
    QTemporaryDir dir;
    QString ordner = dir.filePath(QStringLiteral("Espa\u00F1ol.spr"));
    QStringList namen;

    Sprache() {
        QDir().mkpath(ordner);
        for (int l = 1; l <= 550; ++l) {
            namen.append(QStringLiteral("Unidad %1").arg(l, 3, 10, QLatin1Char('0')));
            BenchDateiSchreiben(ordner + u'/' + namen.last() + QStringLiteral(".lek"), BenchLektion(l * 40, 40));
        }
    }
};

Sprache& sprache() {
    static Sprache s;
    return s;
}

AppState& zustand() {
    static AppState s = [] {
        AppState st;
        st.SprachePfad = sprache().ordner + u'/';
        st.LektionPfad = st.SprachePfad + QStringLiteral("Unidad 001.lek");
        return st;
    }();
    return s;
}

void BM_AuswahlOeffnen550(benchmark::State& state) {
    for (auto _ : state) {
        FrmMultiUnit d(zustand(), sprache().namen);
        d.show();
        QCoreApplication::processEvents(); // laid out and painted once
        d.Abbrechen_Click();
    }
}
BENCHMARK(BM_AuswahlOeffnen550)->Unit(benchmark::kMillisecond);

// Continue with the first 150 units chosen: the load of 6000 words, the window around it.
void BM_Weiter150x40(benchmark::State& state) {
    AppState& st = zustand();
    for (auto _ : state) {
        state.PauseTiming();
        auto d = std::make_unique<FrmMultiUnit>(st, sprache().namen);
        d->findChild<QPushButton*>(QStringLiteral("cmdAlleHin"))->click();
        state.ResumeTiming();
        d->Weiter_Click();
        state.PauseTiming();
        if (st.VokabelAnzahl != 6000 || d->result() != QDialog::Accepted)
            state.SkipWithError("not every word loaded");
        d.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 6000);
}
BENCHMARK(BM_Weiter150x40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    FensterbenchVorbereiten();
    QApplication app(argc, argv);
    sprache();
    // The first opening in the process, with the style and fonts still to be loaded.
    QElapsedTimer uhr;
    uhr.start();
    {
        FrmMultiUnit d(zustand(), sprache().namen);
        d.show();
        QCoreApplication::processEvents();
        d.Abbrechen_Click();
    }
    std::printf("first opening of the selection on 550 units: %.1f ms (limit 30 ms)\n",
                double(uhr.nsecsElapsed()) / 1e6);
    return BenchmarksAusfuehren(argc, argv);
}
