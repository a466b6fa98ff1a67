// The protocol at its limit of 1000 entries: filling the viewer, and laying out and printing it to a PDF.
#include "base/uhr.h"
#include "core/appstate.h"
#include "druck/druckblatt.h"
#include "druck/drucker.h"
#include "druck/druckmaler.h"
#include "druck/druckschrift.h"
#include "quiz/frmprotokoll.h"
#include "quiz/protokolldruck.h"

#include "fensterbench.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Fills the protocol up to its maximum, from index 1. Every third entry (3, 6, 9, …) belongs to
// "teacher" and the others to the current user "pupil", so both kinds of row are shown and
// printed.
void tausendEintraege(AppState& st) {
    st.Benutzer = QStringLiteral("pupil");
    st.ProtokollAnzahl = AppState::MaxProtokollEintraege;
    for (int i = 1; i <= st.ProtokollAnzahl; ++i) {
        ProtokollEintrag& e = st.ProtokollEintraege[std::size_t(i)];
        e.Benutzer = i % 3 ? QStringLiteral("pupil") : QStringLiteral("teacher");
        e.Sprache = QStringLiteral("French");
        e.Lektion = QStringLiteral("Irregular verbs of the third conjugation, part %1").arg(i);
        e.Richtig = 13;
        e.Abgefragt = 16;
        e.Prozent = 81;
        e.Note = 2;
        // Dates step 1.37 days from a fixed start, so entry 1000 lies 1370 days after it.
        e.Datum = datumAus(QDate(2021, 5, 1)) + i * 1.37; // four years of entries
        e.Dauer = 0.0015;
        e.ZeitProVokabel = QStringLiteral("8.1");
    }
}

void BM_ProtokollFuellen(benchmark::State& state) {
    AppState st;
    tausendEintraege(st);
    FrmProtokoll w(st);
    // Showing the window and processing events once before the loop keeps the first layout and
    // style load out of the timing; each round only refills it.
    w.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w.Protokoll_einfuegen();
        QCoreApplication::processEvents(); // the visible rows are drawn
    }
    state.SetLabel("1000 entries");
}
BENCHMARK(BM_ProtokollFuellen)->Unit(benchmark::kMillisecond);

void BM_ProtokollDrucken(benchmark::State& state) {
    AppState st;
    tausendEintraege(st);
    QTemporaryDir ordner;
    // The printer object comes from Drucker() and is switched here to PDF output in a temporary
    // file, A4 landscape.
    QPrinter& drucker = Drucker();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.filePath(QStringLiteral("protokoll.pdf")));
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Landscape);
    const Druckschrift schrift(QStringLiteral("Liberation Sans"));
    for (auto _ : state) {
        // The sheet and its layout are rebuilt in every round, so both the layout and the PDF
        // write are timed. DoNotOptimize keeps the print's result from being discarded.
        Druckblatt blatt(schrift, DruckFlaecheVon(drucker), true);
        ProtokollDruck(st, true, datumAus(Jetzt())).drucken(blatt);
        benchmark::DoNotOptimize(DokumentDrucken(drucker, blatt.dokument(), 1));
    }
    state.SetLabel("1000 entries, layout and PDF");
}
BENCHMARK(BM_ProtokollDrucken)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return FensterbenchAusfuehren(argc, argv);
}
