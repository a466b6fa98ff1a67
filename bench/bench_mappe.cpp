// Workbooks: export of a full unit (6000 words) to .xlsx including the save, and import of a 6000-row
// .xlsx and of a 6000-row .xls (written by xlwt) into an empty unit including the unit's save.
#include "core/appstate.h"
#include "core/lektionsdatei.h"
#include "words/mappenexport.h"
#include "words/mappenimport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The word count used everywhere in this file: the unit's capacity, the number of rows exported,
// the row count given to the .xls script, and the count each import must return.
constexpr int Woerter = 6000;

// A temporary user folder holding one newly created unit, loaded into the AppState; the folder and
// its files are removed when the object goes away.
struct Umgebung {
    QTemporaryDir dir;
    AppState app;

    Umgebung() {
        // The cap is set before the unit file is created and loaded, so both calls already see
        // 6000.
        app.MaxWordsPerUnit = Woerter;
        app.BenutzerPfad = dir.path();
        app.LektionPfad = dir.filePath(QStringLiteral("Lesson.lek"));
        LektionsdateiAnlegen(app, app.LektionPfad);
        LektionLaden(app);
    }
    void fuellen() {
        app.VokabelAnzahl = Woerter;
        // Words are filled from index 1 up to Woerter; slot 0 is left as it is. Every third word
        // (3, 6, 9, …) gets an annotation and the rest stay empty, so both kinds of cell are
        // written.
        for (int i = 1; i <= Woerter; ++i) {
            Vokabel& v = app.Vokabeln[std::size_t(i)];
            v.Fremdwort = QStringLiteral("palabra número %1").arg(i);
            v.Deutschwort = QStringLiteral("word meaning %1").arg(i);
            v.Anmerkung = i % 3 == 0 ? QStringLiteral("an annotation of some length") : QString();
        }
    }
    bool exportieren(const QString& pfad) {
        MappenExport e(app);
        // Each step runs only if the one before it succeeded. The sheet is named "Words".
        return e.OpenExcel() && e.CreateExcelFile(pfad) &&
               e.ExportToExcel(QStringLiteral("Words"), {}, std::nullopt);
    }
};

void BM_Export6000(benchmark::State& state) {
    Umgebung u;
    u.fuellen();
    const QString pfad = u.dir.filePath(QStringLiteral("export.xlsx"));
    // The same file path is overwritten in every round, and the words are filled only once, before
    // timing starts.
    for (auto _ : state) {
        if (!u.exportieren(pfad))
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_Export6000)->Unit(benchmark::kMillisecond);

void importieren(benchmark::State& state, Umgebung& u, const QString& pfad) {
    for (auto _ : state) {
        state.PauseTiming();
        // The count is reset without timing, so each round imports into an empty unit. A round
        // fails unless exactly Woerter words come back, which also catches a partial import.
        u.app.VokabelAnzahl = 0;
        state.ResumeTiming();
        MappenImport imp(u.app);
        if (!imp.OpenExcel() || !imp.OpenExcelFile(pfad) ||
            !imp.ImportFromExcel(QStringLiteral("Words"), {}) || u.app.VokabelAnzahl != Woerter)
            state.SkipWithError("import failed");
    }
}

void BM_Import6000(benchmark::State& state) {
    Umgebung u;
    u.fuellen();
    const QString pfad = u.dir.filePath(QStringLiteral("import.xlsx"));
    // The import reads back this benchmark's own export, written once before timing.
    if (!u.exportieren(pfad)) {
        state.SkipWithError("no workbook");
        return;
    }
    importieren(state, u, pfad);
}
BENCHMARK(BM_Import6000)->Unit(benchmark::kMillisecond);

void BM_ImportXls6000(benchmark::State& state) {
    // No fuellen here: the unit stays empty, and the words come only from the script's .xls.
    Umgebung u;
    const QString pfad = u.dir.filePath(QStringLiteral("import.xls"));
    QProcess p;
    // The script writes the .xls in its "xlsgross" mode with Woerter rows, within two minutes. If
    // the interpreter or its library is missing, or the script exits non-zero, the benchmark is
    // skipped.
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(MORV_MAPPEN_SKRIPT), QStringLiteral("xlsgross"),
                                                 pfad, QString::number(Woerter)});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        state.SkipWithError("no workbook (python3-xlwt)");
        return;
    }
    importieren(state, u, pfad);
}
BENCHMARK(BM_ImportXls6000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application object is created before any benchmark runs, so the Qt objects the
    // benchmarks create have one.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
