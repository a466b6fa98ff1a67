// The unit table on a full unit of 6000 words with learning histories: opening it up to the filled grid on
// screen, exchanging the meanings of all its words with the save, and printing it to PDF.
#include "core/appstate.h"
#include "core/lektionsdatei.h"
#include "core/vokabeltabelle.h"
#include "druck/drucker.h"
#include "words/frmvokabeldisplay.h"
#include "words/vokabelgitter.h"

#include "fensterbench.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Answers Yes to every question and prints to the PDF destination.
class JaUi : public UserInterface {
public:
    // Every message gets Yes, whatever its buttons, so no confirmation stops a benchmark.
    int meldung(const QString&, int, const QString&) override { return Yes; }
    void beschaeftigt(bool) override {}
    // Only the font that Umgebung sets as ProgrammFont counts as installed.
    bool schriftartInstalliert(const QString& name) override {
        return name == QStringLiteral("Liberation Sans");
    }
    // Reports a printer, so printing goes ahead to the PDF hook.
    bool druckerVorhanden() override { return true; }
    void abfrageBefehleAktivieren(bool) override {}
    void statusleisteAktualisieren() override {}
    QString gewaehlteSprache() const override { return QStringLiteral("Spanish"); }
    QString gewaehlteLektion() const override { return QStringLiteral("Lesson 1"); }
};

// `ui` is declared before `st`, so it exists when the constructor attaches it. The unit is built,
// filled with AppState::MaxVokabeln words, saved, and loaded again.
struct Umgebung {
    QTemporaryDir ordner;
    JaUi ui;
    AppState st;

    Umgebung() {
        st.setUi(&ui);
        st.MaxWordsPerUnit = AppState::MaxVokabeln;
        st.ProgrammFont = QStringLiteral("Liberation Sans");
        // The trailing slash lets the unit's path be built by plain concatenation below.
        st.SprachePfad = ordner.filePath(QStringLiteral("Spanish.spr/"));
        QDir().mkpath(st.SprachePfad);
        st.LektionPfad = st.SprachePfad + QStringLiteral("Lesson 1.lek");
        LektionsdateiAnlegen(st, st.LektionPfad);
        LektionLaden(st);
        // Every third word gets an annotation. Foreign-language history is set for every word,
        // English history for even words only.
        for (int i = 1; i <= AppState::MaxVokabeln; ++i) {
            VokabelHinzufuegen(st, QStringLiteral("palabra extranjera %1").arg(i),
                               QStringLiteral("meaning of the word %1").arg(i),
                               i % 3 == 0 ? QStringLiteral("an annotation of some length %1").arg(i)
                                          : QString());
            // The table is indexed from 1, matching i.
            Vokabel& v = st.Vokabeln[std::size_t(i)];
            for (std::size_t k = 0; k < 5; ++k) {
                // Results run from 0 to 10 and dates from 45000 to 45399. For example, i = 1 and k
                // = 0 give result 1 and date 45001.
                v.ErgebnisseFL[k] = (i + int(k)) % 11;
                v.AbfragedatumFL[k] = 45000 + (i + int(k)) % 400;
                if (i % 2 == 0) {
                    v.ErgebnisseEN[k] = (i * 3 + int(k)) % 11;
                    v.AbfragedatumEN[k] = 45100 + (i + int(k)) % 300;
                }
            }
        }
        // Saving and loading again makes the table the one the file yields, as when a user opens
        // the unit.
        LektionSpeichern(st);
        LektionLaden(st);
    }
};

Umgebung& umgebung() {
    static Umgebung u;
    return u;
}

void BM_TabelleOeffnen6000(benchmark::State& state) {
    Umgebung& u = umgebung();
    // Each iteration times building, showing and event processing until the grid's row count can
    // be read.
    for (auto _ : state) {
        auto w = std::make_unique<FrmVokabelDisplay>(u.st);
        w->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w->gitter()->Rows());
        // Tearing the window down is paused out of the timing, so only opening is measured.
        state.PauseTiming();
        w.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TabelleOeffnen6000)->Unit(benchmark::kMillisecond);

void BM_BedeutungenTauschen6000(benchmark::State& state) {
    Umgebung& u = umgebung();
    // The window is opened once, untimed. Each iteration then selects all rows and exchanges the
    // meanings.
    FrmVokabelDisplay w(u.st);
    w.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w.PMnu_Alle_auswaehlen_Click();
        w.PMnu_Bedeutungen_tauschen_Click();
        // Reading a word keeps the exchange from being optimized away.
        benchmark::DoNotOptimize(u.st.Vokabeln[1].Fremdwort);
    }
}
BENCHMARK(BM_BedeutungenTauschen6000)->Unit(benchmark::kMillisecond);

void BM_Drucken6000Pdf(benchmark::State& state) {
    Umgebung& u = umgebung();
    const QString datei = u.ordner.filePath(QStringLiteral("unit.pdf"));
    // In place of the print dialog, the hook sets PDF output to unit.pdf on A4 and returns 1. Each
    // timed print writes that file again.
    setzeDruckerDialog([&datei](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(datei);
        p.setPageSize(QPageSize(QPageSize::A4));
        return 1;
    });
    FrmVokabelDisplay w(u.st);
    for (auto _ : state)
        w.LektionDrucken();
    // Clears the hook, so later code gets the normal dialog path.
    setzeDruckerDialog({});
}
BENCHMARK(BM_Drucken6000Pdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return FensterbenchAusfuehren(argc, argv);
}
