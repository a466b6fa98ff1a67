/*
 * Tests DownloadStarten from the caller's side: each test builds an AppFixture, whose scripted ui
 * records every message, and a TestServer that serves a canned Antwort per path, then calls
 * DownloadStarten with an address and a callback that gets the suggested path and returns the
 * chosen target. The checks run right after the call returns, so the whole download, or its
 * refusal, is over by then. They look at the target's bytes, the folder's listing through dateien,
 * the recorded messages and the server's request count. Where the dialog must be used, beimDialog
 * runs a lambda once the window named frmDownload appears, and the test reads its labels and
 * clicks its buttons.
 */
#include "core/dateischreiben.h"
#include "net/herunterladen.h"
#include "wartefrist.h"
#include "widgets/frmdownload.h"

#include "../net/nettest.h"
#include "../quiz/quiztest.h"
#include "appfixture.h"
#include "testausgang.h"
#include "testplatte.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

namespace {

using Antwort = TestServer::Antwort;

} // namespace

class TestFrmDownload : public QObject {
    Q_OBJECT

private slots:
    void download() {
        AppFixture f;
        TestServer server;
        // A 307,200-byte body, compared byte for byte with the file once the call has returned.
        const QByteArray inhalt = muster(300 * 1024);
        server.setze("/Morvellanquist27.zip", Antwort{200, inhalt});
        const QString ordner = f.env.pfad("dl");
        QDir().mkpath(ordner);
        QString vorschlag;
        // The callback records the suggestion, which ends in the address's file name, and returns
        // a different name, so the file must land under the returned path and not the suggested
        // one.
        DownloadStarten(f.st, server.url("/Morvellanquist27.zip"), nullptr, [&](const QString& v) {
            vorschlag = v;
            return ordner + "/neu.zip";
        });
        QVERIFY(vorschlag.endsWith("/Morvellanquist27.zip"));
        QFile datei(ordner + "/neu.zip");
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), inhalt);
        // Only neu.zip in the folder: no temporary or partial file is left beside the finished
        // download.
        QCOMPARE(dateien(ordner), QStringList{"neu.zip"});
        QCOMPARE(f.ui.meldungen.size(), 0);
    }

    // The target already holds "alt"; after the call the same path holds the server's body. Read
    // together with abgebrochen, where a cancelled download leaves "alt" in place, the old file is
    // replaced only by a finished download.
    void downloadErsetztErstAmEnde() {
        AppFixture f;
        TestServer server;
        server.setze("/a.zip", Antwort{200, "neu"});
        const QString ziel = f.env.pfad("a.zip");
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        DownloadStarten(f.st, server.url("/a.zip"), nullptr, [&](const QString&) { return ziel; });
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), "neu");
    }

    // The message says why the download did not start.
    void nichtGestartet_data() {
        QTest::addColumn<QString>("adresse");
        // Rows whose address starts with '/' are paths on the test server, prefixed with its URL
        // when DownloadStarten is called.
        QTest::addColumn<QString>("ziel"); // relative to the test folder
        // Whether the target callback has to be called: false where the address alone is refused,
        // true where the failure comes from creating or writing the chosen file.
        QTest::addColumn<bool>("gefragt");
        QTest::addColumn<QString>("grund");
        const QString nurWeb = "Only http and https addresses can be downloaded.";
        // Each address row is refused before the callback is called, with the reason added after
        // the fixed "couldn't be started" prefix checked at 196.
        QTest::newRow("file address") << "file:///etc/hostname"
                                      << "x" << false << nurWeb;
        QTest::newRow("javascript address") << "javascript:alert(1)"
                                            << "x" << false << nurWeb;
        QTest::newRow("empty address") << ""
                                       << "x" << false << nurWeb;
        // A host label of 64 letters, one more than the 63 that DNS allows in a single label.
        QTest::newRow("host label past 63 characters")
            << "http://" + QString(64, 'a') + ".example/a.zip"
            << "x" << false << "The address is not valid.";
        QTest::newRow("port past 65535") << "http://example.org:65536/a.zip"
                                         << "x" << false << "The address is not valid.";
        QTest::newRow("folder missing")
            << "/a.zip"
            << "fehlt/a.zip" << true << "The file could not be created: No such file or directory.";
        // "ordner" is made as a directory at 187, so the chosen path names a folder and writing to
        // it fails.
        QTest::newRow("target is a folder")
            << "/a.zip"
            << "ordner" << true << "The file could not be written: Is a directory.";
    }

    void nichtGestartet() {
        QFETCH(QString, adresse);
        QFETCH(QString, ziel);
        QFETCH(bool, gefragt);
        QFETCH(QString, grund);
        AppFixture f;
        TestServer server;
        server.setze("/a.zip", Antwort{200, "inhalt"});
        QDir().mkpath(f.env.pfad("ordner"));
        bool zielGefragt = false;
        // Addresses starting with '/' go to the test server; the others are passed through exactly
        // as written.
        DownloadStarten(f.st, adresse.startsWith('/') ? server.url(adresse) : adresse, nullptr,
                        [&](const QString&) {
                            zielGefragt = true;
                            return f.env.pfad(ziel);
                        });
        QCOMPARE(zielGefragt, gefragt);
        QCOMPARE(f.ui.meldungen.size(), 1);
        QCOMPARE(f.ui.meldungen[0].text, "Download couldn't be started. " + grund);
        QCOMPARE(f.ui.meldungen[0].stil, 16);
        QCOMPARE(f.ui.meldungen[0].titel, "Error");
        // No request was made in any row: the address and the target are both checked before
        // anything is fetched.
        QCOMPARE(server.anfragen("/a.zip"), 0);
        // A missing target folder is not created along the way, and the existing folder gets no
        // file or partial file.
        QVERIFY(!QFile::exists(f.env.pfad("fehlt")));
        QCOMPARE(dateien(f.env.pfad("ordner")), QStringList());
    }

    // A target on a disk that can't be written is refused with the system's own reason.
    void nurLesbarePlatte_data() {
        QTest::addColumn<bool>("vorhanden"); // the target is there already
        QTest::addColumn<QString>("grund");
        QTest::newRow("a file there") << true << "The file could not be written: Read-only file system.";
        QTest::newRow("no file there") << false << "The file could not be created: Read-only file system.";
    }
    void nurLesbarePlatte() {
        QFETCH(bool, vorhanden);
        QFETCH(QString, grund);
        AppFixture f;
        TestServer server;
        server.setze("/a.zip", Antwort{200, "inhalt"});
        const QString ordner = f.env.pfad("platte");
        // Testplatte provides a small file system at ordner; when it can't be made ready the test
        // is skipped, with the reason given on the next line.
        Testplatte platte(ordner, Testplatte::Klein);
        if (!platte.bereit())
            MORV_NICHT_HIER("mounting a test file system needs root");
        // With a file already there, the write fails with "could not be written" instead of "could
        // not be created", which is what the two rows tell apart.
        if (vorhanden) {
            QFile alt(ordner + "/a.zip");
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        // The disk becomes read-only only after the old file has been written, since that write
        // needs it writable.
        QVERIFY(platte.nurLesen());
        DownloadStarten(f.st, server.url("/a.zip"), nullptr,
                        [&](const QString&) { return ordner + "/a.zip"; });
        QCOMPARE(f.ui.meldungen.size(), 1);
        QCOMPARE(f.ui.meldungen[0].text, "Download couldn't be started. " + grund);
        QCOMPARE(server.anfragen("/a.zip"), 0);
    }

    // Returning an empty path means no target was chosen: the download ends quietly, with no
    // message and no request.
    void zielAbgelehnt() {
        AppFixture f;
        TestServer server;
        server.setze("/a.zip", Antwort{200, "inhalt"});
        DownloadStarten(f.st, server.url("/a.zip"), nullptr, [](const QString&) { return QString(); });
        QCOMPARE(f.ui.meldungen.size(), 0);
        QCOMPARE(server.anfragen("/a.zip"), 0);
    }

    // Unlike nichtGestartet, these answers fail after the request has been sent, so each message
    // has the "couldn't be finished:" prefix.
    void gescheitert_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QString>("grund");
        QTest::newRow("404") << Antwort{404, "weg"} << "The server answered 404 Not Found.";
        QTest::newRow("500") << Antwort{500, "kaputt"} << "The server answered 500 Internal Server Error.";
        // A 302 whose Location header points at a file address: following the redirect is refused
        // because it leaves http and https.
        QTest::newRow("redirect to a file")
            << Antwort{302, "", "Location: file:///etc/hostname\r\n"}
            << "The server sent the download on to an address that is not http or https.";
        // A first chunk of 5 bytes followed by a chunk size that is not hexadecimal, which breaks
        // the chunked encoding.
        QTest::newRow("malformed chunk size") << gestueckelt("5\r\nhello\r\nZZZZ\r\n")
                                              << "The answer is broken: its chunked encoding is malformed.";
    }

    void gescheitert() {
        QFETCH(Antwort, antwort);
        QFETCH(QString, grund);
        AppFixture f;
        TestServer server;
        server.setze("/a.zip", antwort);
        const QString ordner = f.env.pfad("dl");
        QDir().mkpath(ordner);
        DownloadStarten(f.st, server.url("/a.zip"), nullptr,
                        [&](const QString&) { return ordner + "/a.zip"; });
        QCOMPARE(f.ui.meldungen.size(), 1);
        QCOMPARE(f.ui.meldungen[0].text, "Download couldn't be finished: " + grund);
        QCOMPARE(f.ui.meldungen[0].stil, 16);
        QCOMPARE(f.ui.meldungen[0].titel, "Error");
        // A failed download leaves the folder empty, with neither the target nor a temporary file
        // in it.
        QCOMPARE(dateien(ordner), QStringList());
    }

    void abgebrochen() {
        AppFixture f;
        TestServer server;
        // The test expects the dialog's byte label to stop at "1,000 of 100,000 bytes", the point
        // where Cancel is clicked.
        server.setze("/a.zip", Antwort::stockend(muster(100000), 1000));
        const QString ziel = f.env.pfad("a.zip");
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();
        QString gezeigt;
        // The watcher waits for that label, keeps its text and clicks Cancel. gekommen() at 291
        // confirms that the dialog did appear.
        auto wache = beimDialog("frmDownload", [&](QDialog* d) {
            auto* bytes = d->findChild<QLabel*>("lblBytes");
            (void)QTest::qWaitFor([&] { return bytes->text() == "1,000 of 100,000 bytes"; }, Wartefrist);
            gezeigt = bytes->text();
            d->findChild<QPushButton*>("cmdCancel")->click();
        });
        // The byte label is formatted while DownloadStarten runs, so the US locale has to be the
        // default for the whole call. It is reset to C afterwards so later tests are not affected.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        DownloadStarten(f.st, server.url("/a.zip"), nullptr, [&](const QString&) { return ziel; });
        QLocale::setDefault(QLocale::c());
        QVERIFY(wache->gekommen());
        QCOMPARE(gezeigt, "1,000 of 100,000 bytes");
        QCOMPARE(f.ui.meldungen.size(), 0);
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), "alt"); // the earlier file under the chosen name stays as it was
        // The test folder holds only a.zip: the cancelled download leaves no temporary file
        // behind.
        QCOMPARE(dateien(f.env.pfad()), QStringList{"a.zip"});
    }

    // A server that sends as fast as it can for ever: the window's event loop goes on (no pause of 100 ms
    // in the processor time of its own code), the memory stays bounded, and Cancel closes the window before
    // it returns, at once (in the window thread's processor time, the kernel's share included), and leaves
    // nothing.
    void endloserInhalt() {
        AppFixture f;
        EndloserServer server;
        const QString ordner = f.env.pfad("dl");
        QDir().mkpath(ordner);
        const QString ziel = ordner + "/endless.bin";
        // Baseline for memory growth; the tick at 318 raises hoechsterSpeicher to the highest
        // reading it sees.
        const qint64 vorher = speicher();
        qint64 hoechsterSpeicher = vorher;
        qint64 groessteLuecke = 0;
        qint64 groessteRechenluecke = 0;
        qint64 letzterTakt = 0;
        qint64 letzteRechenzeit = 0;
        QElapsedTimer uhr;
        // A 10 ms timer whose ticks record the largest wall-clock gap and the largest
        // processor-time gap between two ticks. The timer is started only once the dialog is up,
        // so it measures the dialog's own event loop.
        QTimer takt;
        takt.setInterval(10);
        connect(&takt, &QTimer::timeout, this, [&] {
            groessteLuecke = std::max(groessteLuecke, uhr.elapsed() - letzterTakt);
            groessteRechenluecke = std::max(groessteRechenluecke, rechenzeit() - letzteRechenzeit);
            letzterTakt = uhr.elapsed();
            letzteRechenzeit = rechenzeit();
            hoechsterSpeicher = std::max(hoechsterSpeicher, speicher());
        });
        qint64 geschriebenBeimAbbruch = 0;
        qint64 abbruchDauer = -1;
        qint64 abbruchRechenzeit = -1;
        bool offenNachAbbruch = true;
        auto wache = beimDialog("frmDownload", [&](QDialog* d) {
            uhr.start();
            letzteRechenzeit = rechenzeit();
            takt.start();
            // Until 10 MB are on the disk, however long a busy machine takes for them.
            (void)QTest::qWaitFor([&] { return QFileInfo(TemporaerPfad(ziel)).size() > 10 << 20; },
                                  Wartefrist);
            // The timer stops before Cancel, so the time the click takes doesn't count as a gap
            // between ticks.
            takt.stop();
            geschriebenBeimAbbruch = QFileInfo(TemporaerPfad(ziel)).size();
            QElapsedTimer abbruch;
            abbruch.start();
            const qint64 rechenzeitVorAbbruch = ganzeRechenzeit();
            d->findChild<QPushButton*>("cmdCancel")->click();
            abbruchRechenzeit = ganzeRechenzeit() - rechenzeitVorAbbruch;
            abbruchDauer = abbruch.elapsed();
            // This is read as soon as click() returns, so the window has to be closed already, not
            // later from the event loop.
            offenNachAbbruch = d->isVisible();
        });
        DownloadStarten(f.st, server.url(), nullptr, [&](const QString&) { return ziel; });
        QVERIFY(wache->gekommen());
        // Wall-clock pauses and the time Cancel took depend on the machine's load: reported, not asserted.
        qInfo("%lld MB received in %lld ms, longest pause %lld ms, at most %lld ms of processor time between "
              "two "
              "ticks, Cancel took %lld ms and %lld ms of processor time, memory grew by %lld MB",
              server.gesendet() >> 20, letzterTakt, groessteLuecke, groessteRechenluecke, abbruchDauer,
              abbruchRechenzeit, (hoechsterSpeicher - vorher) >> 20);
        // More than 10 MiB received proves the download was still running freely when Cancel was
        // clicked.
        QVERIFY2(geschriebenBeimAbbruch > 10 << 20, qPrintable(QString::number(geschriebenBeimAbbruch)));
        QVERIFY2(groessteRechenluecke < 100, qPrintable(QString::number(groessteRechenluecke)));
        // 200 << 20 is 209,715,200 bytes of growth allowed, although the server keeps sending for
        // as long as the download runs.
        QVERIFY2(hoechsterSpeicher - vorher < 200 << 20,
                 qPrintable(QString::number(hoechsterSpeicher - vorher)));
        // Cancel returns at once, however large the file it drops: freeing its space on the window's thread
        // would cost some 100 ms per gigabyte.
        QVERIFY2(abbruchRechenzeit < 30, qPrintable(QString::number(abbruchRechenzeit)));
        QVERIFY(!offenNachAbbruch);
        QCOMPARE(dateien(ordner), QStringList());
        QCOMPARE(f.ui.meldungen.size(), 0);
        QTest::qWait(200); // nothing more arrives
        // The second listing, taken after the wait, shows that no file reappears after Cancel.
        QCOMPARE(dateien(ordner), QStringList());
    }

    void bytesText_data() {
        QTest::addColumn<qint64>("empfangen");
        QTest::addColumn<qint64>("gesamt");
        QTest::addColumn<QString>("text");
        QTest::newRow("total known") << qint64(1234) << qint64(5678901) << "1,234 of 5,678,901 bytes";
        // A total of -1 stands for an unknown size: only the received count is shown, with no "of"
        // part.
        QTest::newRow("total unknown") << qint64(1234) << qint64(-1) << "1,234 bytes";
        // Both values are above what 32 bits can hold, so the grouping has to work on the full
        // qint64.
        QTest::newRow("beyond 4 GB") << qint64(5000000000) << qint64(6000000000)
                                     << "5,000,000,000 of 6,000,000,000 bytes";
    }

    void bytesText() {
        QFETCH(qint64, empfangen);
        QFETCH(qint64, gesamt);
        // BytesText follows the default locale, so the US locale gives the comma grouping the rows
        // expect; it is restored to C at once.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString text = FrmDownload::BytesText(empfangen, gesamt);
        QLocale::setDefault(QLocale::c());
        QTEST(text, "text");
    }
};

int main(int argc, char* argv[]) {
    return Testausgang::ausfuehren<QApplication, TestFrmDownload>(argc, argv);
}
#include "tst_frmdownload.moc"
