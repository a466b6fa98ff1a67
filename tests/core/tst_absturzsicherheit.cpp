/*
 * Runs in two roles: main starts the saver child when given "--speichern", and otherwise runs the
 * test. The test times one save and sets a kill window of eight times that, with at least 20 ms.
 * It then starts a child 100 times, at one generation past the last one found. Each time it waits
 * for "bereit", sleeps a random part of the window and kills the child. It then checks that the
 * file loads complete, is no older than before and matches byte for byte a save of the same
 * generation made in a separate reference folder. Its own next save must leave the data folder
 * holding the target file alone.
 */
#include "appfixture.h"
#include "core/appstate.h"
#include "core/dateischreiben.h"
#include "core/lektionsdatei.h"
#include "core/protokolldatei.h"
#include "dateihilfen.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

// A process that saves a unit or the protocol over and over is killed at random moments. After every kill
// the file must read back as one complete version, and the next save must leave no temporary file.
// The test program started as "--speichern <kind> <folder> <first generation>" is that process.
namespace {

enum class Art { Lektion, Protokoll };
// Worte is the number of words in a unit; it is also set as MaxWordsPerUnit, so the unit limit
// admits every word. Eintraege is the protocol's entry count, and Abbrueche is the number of kills
// for each data row.
constexpr int Worte = 6000;
constexpr int Eintraege = 1000;
constexpr int Abbrueche = 100;

// Any name other than "unit" gives Protokoll, so the row name "protocol" and the child's argument
// both land there.
Art artAus(const QString& name) {
    return name == u"unit" ? Art::Lektion : Art::Protokoll;
}

QString dateiname(Art art) {
    return art == Art::Lektion ? QStringLiteral("unit.lek") : QStringLiteral("Protocol.prk");
}

// Sets only the path of the kind under test; the other path stays as the AppState had it.
void pfadSetzen(AppState& st, Art art, const QString& ordner) {
    st.MaxWordsPerUnit = Worte;
    const QString pfad = QDir(ordner).filePath(dateiname(art));
    if (art == Art::Lektion)
        st.LektionPfad = pfad;
    else
        st.ProtokollPfad = pfad;
}

// Version `generation` of the whole file: every record carries the number.
void fuellen(AppState& st, Art art, int generation) {
    // Records run from index 1 to Worte or Eintraege. Each record is reset to its default before
    // filling, so nothing carries over from an earlier generation. Generation 47, for instance,
    // gives Benutzer "user 47" and Richtig 7.
    const QString g = QString::number(generation);
    if (art == Art::Lektion) {
        st.LektionErstelltAm = datumAus(QDate(2004, 3, 7));
        st.LektionAbgefragtAm = datumAus(QDate(2005, 1, 1));
        for (int i = 1; i <= Worte; ++i) {
            Vokabel& v = st.Vokabeln[i];
            v = Vokabel{};
            v.AnzahlAbfragen = generation;
            v.Fremdwort = QStringLiteral("palabra %1 \u00e4 %2").arg(i).arg(g);
            v.Deutschwort = QStringLiteral("word %1").arg(i);
            v.Anmerkung = QStringLiteral("annotation of word %1, version %2").arg(i).arg(g);
            v.ErgebnisseFL = {10, 6, 0, 10, 3};
            v.AbfragedatumFL.fill(datumAus(QDate(2004, 5, 1)));
        }
        st.VokabelAnzahl = Worte;
        return;
    }
    st.ProtokollKopf = QStringLiteral("header");
    for (int i = 1; i <= Eintraege; ++i) {
        ProtokollEintrag& e = st.ProtokollEintraege[i];
        e = ProtokollEintrag{};
        e.Benutzer = QStringLiteral("user %1").arg(g);
        e.Sprache = QStringLiteral("French");
        e.Lektion = QStringLiteral("Lesson %1").arg(i);
        e.Datum = datumAus(QDate(2004, 5, 1));
        e.Dauer = 0.005;
        e.Richtig = generation % 20;
        e.Abgefragt = 20;
    }
    st.ProtokollAnzahl = Eintraege;
}

// A result of 1 counts as success everywhere in this test.
int speichern(AppState& st, Art art) {
    return art == Art::Lektion ? LektionSpeichern(st) : ProtokollSpeichern(st);
}

// Reads the file back; the generation it holds when it read completely, else nothing.
std::optional<int> lesen(AppState& st, Art art) {
    // A unit counts as complete only when all Worte words are back and LektionUnvollstaendigPfad
    // stays empty; the protocol needs Eintraege entries and an empty ProtokollUnvollstaendigPfad.
    if (art == Art::Lektion) {
        LektionLaden(st);
        if (st.VokabelAnzahl != Worte || !st.LektionUnvollstaendigPfad.isEmpty())
            return std::nullopt;
        return st.Vokabeln[1].AnzahlAbfragen;
    }
    ProtokollLaden(st);
    if (st.ProtokollAnzahl != Eintraege || !st.ProtokollUnvollstaendigPfad.isEmpty())
        return std::nullopt;
    // mid(5) skips "user ", so "user 47" gives 47.
    return st.ProtokollEintraege[1].Benutzer.mid(5).toInt();
}

// Prints and flushes "bereit" before the first save, so the parent's waitForReadyRead sees it
// while saving goes on. The loop never ends on its own. It returns 1 only when a save fails, which
// is a normal exit that the parent's CrashExit check rejects.
int kindprozess(Art art, const QString& ordner, int generation) {
    ScriptedUi ui;
    AppState st;
    st.setUi(&ui);
    pfadSetzen(st, art, ordner);
    std::printf("bereit\n");
    std::fflush(stdout);
    for (;; ++generation) {
        fuellen(st, art, generation);
        if (speichern(st, art) != 1)
            return 1;
    }
}

} // namespace

class TestAbsturzsicherheit : public QObject {
    Q_OBJECT

private slots:
    void abbruchMittenImSpeichern_data() {
        QTest::addColumn<QString>("art");
        QTest::newRow("unit of 6000 words") << "unit";
        QTest::newRow("protocol of 1000 entries") << "protocol";
    }
    void abbruchMittenImSpeichern() {
        QFETCH(QString, art);
        const Art a = artAus(art);
        AppFixture f;
        const QString ordner = f.env.pfad(QStringLiteral("data"));
        const QString vergleich = f.env.pfad(QStringLiteral("reference"));
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(QDir().mkpath(vergleich));
        pfadSetzen(f.st, a, ordner);
        // A unit is saved only over its existing file.
        if (a == Art::Lektion)
            QVERIFY(LektionsdateiAnlegen(f.st, QDir(ordner).filePath(dateiname(a))));
        // The timing covers filling and saving. For example, 5 ms (5,000,000 ns) gives 8 ×
        // 5,000,000 / 1000 = 40,000 µs, a 40 ms window.
        QElapsedTimer einmal;
        einmal.start();
        fuellen(f.st, a, 0);
        QCOMPARE(speichern(f.st, a), 1);
        // Kills fall anywhere in the first few saves, however fast this machine saves.
        const qint64 fensterUs = qMax<qint64>(20000, 8 * einmal.nsecsElapsed() / 1000);

        // A second fixture in its own folder writes the expected bytes for any generation. A
        // failed reference save yields an empty array, so the comparison fails instead of passing.
        AppFixture ref;
        pfadSetzen(ref.st, a, vergleich);
        if (a == Art::Lektion)
            QVERIFY(LektionsdateiAnlegen(ref.st, QDir(vergleich).filePath(dateiname(a))));
        const auto referenz = [&](int generation) {
            fuellen(ref.st, a, generation);
            return speichern(ref.st, a) == 1 ? dateiLesen(QDir(vergleich).filePath(dateiname(a)))
                                             : QByteArray();
        };

        // The seed appears in every failure message and in the summary.
        const quint32 saat = QRandomGenerator::global()->generate();
        QRandomGenerator zufall(saat);
        int generation = 0;
        int mitTemporaerdatei = 0;
        int unveraendert = 0;
        QElapsedTimer uhr;
        uhr.start();
        for (int abbruch = 0; abbruch < Abbrueche; ++abbruch) {
            QProcess kind;
            kind.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--speichern"), art, ordner, QString::number(generation + 1)});
            QVERIFY(kind.waitForStarted());
            QVERIFY(kind.waitForReadyRead(30000));
            QCOMPARE(kind.readLine().trimmed(), QByteArray("bereit"));
            // The delay is drawn from 0 up to, but not including, fensterUs microseconds.
            std::this_thread::sleep_for(std::chrono::microseconds(zufall.bounded(fensterUs)));
            kind.kill();
            QVERIFY(kind.waitForFinished());
            QCOMPARE(kind.exitStatus(), QProcess::CrashExit);

            const QString datei = QDir(ordner).filePath(dateiname(a));
            // The raw bytes are read before lesen, so they are what the kill left on disk.
            const QByteArray inhalt = dateiLesen(datei);
            const auto gelesen = lesen(f.st, a);
            QVERIFY2(
                gelesen,
                qPrintable(QStringLiteral("kill %1 (seed %2): file not complete").arg(abbruch).arg(saat)));
            // A kill must never bring back a version older than the one found after the previous
            // kill.
            QVERIFY(*gelesen >= generation);
            QVERIFY2(inhalt == referenz(*gelesen),
                     qPrintable(QStringLiteral("kill %1 (seed %2): not version %3")
                                    .arg(abbruch)
                                    .arg(saat)
                                    .arg(*gelesen)));
            // unveraendert counts kills that came before any new version reached the file;
            // mitTemporaerdatei counts kills that left a file at TemporaerPfad.
            unveraendert += *gelesen == generation ? 1 : 0;
            mitTemporaerdatei += QFile::exists(TemporaerPfad(datei)) ? 1 : 0;
            // The next child starts past the version now on disk.
            generation = *gelesen;

            // The next save takes away what the killed one left.
            QCOMPARE(speichern(f.st, a), 1);
            QCOMPARE(alleDateien(ordner), QStringList{dateiname(a)});
            QVERIFY(f.ui.meldungen.isEmpty());
        }
        qInfo("%s: %d kills, each 0-%lld ms after the saver was ready, in %lld ms (seed %u): every file "
              "complete; %d left a temporary file, removed by the next save; %d found no new version "
              "written; %d versions written in all",
              qPrintable(art), Abbrueche, fensterUs / 1000, uhr.elapsed(), saat, mitTemporaerdatei,
              unveraendert, generation);
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], "--speichern") == 0)
        return kindprozess(artAus(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]),
                           QString::fromLocal8Bit(argv[4]).toInt());
    TestAbsturzsicherheit t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_absturzsicherheit.moc"
