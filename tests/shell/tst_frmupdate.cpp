/*
 * Drives the update dialog FrmUpdate against a TestServer on the loopback address and checks what
 * it shows. UpdateFixture serves one answer under /UpdateInfo.txt, points the settings'
 * UpdateFileURL at it and only then builds the dialog, which starts a 500 ms single-shot timer for
 * its check. Tests wait for the check through the InternetText object from abruf(): ergebnis()
 * lets the timer fire, while sofort() stops it and calls CheckForUpdate at once. They then read
 * labels and boxes by object name. The data-driven rows cover the text format, HTTP failures, size
 * and encoding, and the other slots cover the time limit, F5, closing, layout, keys, download and
 * opening from the menu.
 */
#include "net/internettext.h"
#include "shell/fensteroeffner.h"
#include "shell/frmupdate.h"
#include "wartefrist.h"

#include "../net/testserver.h"
#include "../quiz/quiztest.h"
#include "appfixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using Antwort = TestServer::Antwort;

// The text every result field shows while nothing has been found; five of it make the empty field
// list.
const QString unbekannt = QStringLiteral("<Unknown>");
// Expected colours of the info line: dark blue while searching, dark green for an update, dark red
// for none or for a failure. grau marks the captions and values when nothing was found, and the
// separator line.
const QColor dunkelblau(0, 0, 128);
const QColor dunkelrot(128, 0, 0);
const QColor dunkelgruen(0, 64, 0);
const QColor grau(128, 128, 128);

// The state and the dialog, the update text served by a server on the loopback address.
struct UpdateFixture {
    // Declared before dlg, so the dialog is destroyed first, before the server and the settings it
    // was built with.
    AppFixture f;
    TestServer server;
    std::unique_ptr<FrmUpdate> dlg;

    // Serves the answer and sets the URL before the dialog is built, so the check its timer starts
    // finds both in place.
    explicit UpdateFixture(const Antwort& antwort) {
        server.setze("/UpdateInfo.txt", antwort);
        f.st.UpdateFileURL = server.url("/UpdateInfo.txt");
        dlg = std::make_unique<FrmUpdate>(f.st);
    }

    // Looks a child up by object name, as a QLabel unless another type is given, so text() can
    // read labels without naming the type.
    template <typename T = QLabel> T* c(const char* name) const {
        return dlg->findChild<T*>(QLatin1String(name));
    }
    QString text(const char* name) const { return c(name)->text(); }
    // Labels are judged by the WindowText role; the ergebnis test reads the two text boxes by the
    // Text role instead.
    QColor farbe(const char* name) const { return c<QWidget>(name)->palette().color(QPalette::WindowText); }

    // Waits for the check that the timer starts, and for its answer.
    bool ergebnis() {
        // The spy is set up before the event loop runs, so it cannot miss the signal of the check
        // the 500 ms timer starts; true only if geladen comes within Wartefrist.
        QSignalSpy spy(dlg->abruf(), &InternetText::geladen);
        return spy.wait(Wartefrist);
    }
    // The check at once, without the half-second wait.
    bool sofort() {
        // Stopping the timer first keeps it from starting a second check while this one is
        // awaited.
        dlg->timer()->stop();
        QSignalSpy spy(dlg->abruf(), &InternetText::geladen);
        dlg->CheckForUpdate(false);
        return spy.wait(Wartefrist);
    }
    // The five result fields in a fixed order: version, date, download address, size and
    // improvements. Every expected list in the tests follows this order.
    QStringList felder() const {
        return {text("lblUVersion"), text("lblUDate"), c<QLineEdit>("txtUUrl")->text(), text("lblUSize"),
                c<QPlainTextEdit>("txtUVerbesserungen")->toPlainText()};
    }
};

// A 200 answer with the chunked Transfer-Encoding header around the raw bytes given, for answers
// whose chunk stream ends early.
Antwort gestueckelt(QByteArray roh) {
    return Antwort{200, std::move(roh), "Transfer-Encoding: chunked\r\n", true};
}

// Builds a complete update text of six parts split by <<>>: version, build, date, size in MB,
// address and improvements. For example, info("2.7", "6000") shows as "2.7 (Build 6000)", the
// date, the address, "3.2 MB" and "Faster\nSmaller", with the leading and trailing CRLF dropped
// and the inner one turned into a newline.
QByteArray info(const QByteArray& version, const QByteArray& build,
                const QByteArray& adresse = "http://x.example/n.zip") {
    return version + "<<>>" + build + "<<>>2024-05-01<<>>3.2<<>>" + adresse + "<<>>\r\nFaster\r\nSmaller\r\n";
}

} // namespace

// Each slot builds its own UpdateFixture, so no server or dialog state passes from one test to the
// next.
class TestFrmUpdate : public QObject {
    Q_OBJECT

private slots:
    // The state right after construction, before the timer fires: all five fields unknown, the
    // update button off, and no request yet at the server.
    void oeffnen() {
        UpdateFixture u(Antwort{200, info("2.7", "6000")});
        QCOMPARE(u.dlg->windowTitle(), "Check for updates");
        QCOMPARE(u.text("lblInfoText"), "Searching for updates...");
        QCOMPARE(u.farbe("lblInfoText"), dunkelblau);
        QCOMPARE(u.text("lblHinweis"), "You must be online to search for updates.");
        QCOMPARE(u.text("lblAktVersion"), "2.6b (Build 5189)");
        QCOMPARE(u.felder(), QStringList(5, unbekannt));
        QVERIFY(!u.c<QPushButton>("cmdUpdate")->isEnabled());
        QCOMPARE(u.c<QWidget>("lblUDate")->toolTip(), "Date of the upload of the current version");
        QCOMPARE(u.c<QWidget>("txtUUrl")->toolTip(), "Download-URL of the current version");
        QCOMPARE(u.c<QWidget>("lblUSize")->toolTip(), "File size of the download (of the current version)");
        QCOMPARE(u.c<QWidget>("txtUVerbesserungen")->toolTip(), "Improvements of the current version");
        QCOMPARE(u.c<QWidget>("frmInfo")->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(u.c<QWidget>("TrennLinie")->palette().color(QPalette::Window), grau);
        QCOMPARE(u.server.anfragen("/UpdateInfo.txt"), 0); // nothing fetched before the timer
        QCOMPARE(u.dlg->timer()->interval(), 500);
        QVERIFY(u.dlg->timer()->isSingleShot());
        QVERIFY(u.dlg->timer()->isActive());
    }

    // Each row gives one server answer, plus the expected info text, its colour, whether an update
    // counts as found, and the five fields afterwards. The program's own version is 2.6b build
    // 5189 (see lblAktVersion), and the served version and build are compared with that.
    void ergebnis_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QString>("infoText");
        QTest::addColumn<QColor>("infoFarbe");
        QTest::addColumn<bool>("gefunden");
        QTest::addColumn<QStringList>("felder");
        const QStringList neu{"2.7 (Build 6000)", "2024-05-01", "http://x.example/n.zip", "3.2 MB",
                              "Faster\nSmaller"};
        const QStringList leer(5, unbekannt);
        QTest::newRow("newer version")
            << Antwort{200, info("2.7", "6000")} << "Update available" << dunkelgruen << true << neu;
        // The version is compared without case: 2.6B with build 5189 equals 2.6b (Build 5189). The
        // fields still show the server's spelling.
        QTest::newRow("same version, case aside")
            << Antwort{200, info("2.6B", "5189")} << "No updates available" << dunkelrot << false
            << QStringList{"2.6B (Build 5189)", "2024-05-01", "http://x.example/n.zip", "3.2 MB",
                           "Faster\nSmaller"};
        // A different build alone is enough for an update, even a lower one: 5188 against 5189.
        QTest::newRow("same version, other build")
            << Antwort{200, info("2.6b", "5188")} << "Update available" << dunkelgruen << true
            << QStringList{"2.6b (Build 5188)", "2024-05-01", "http://x.example/n.zip", "3.2 MB",
                           "Faster\nSmaller"};
        const QString nicht = "Update-Search not possible: ";
        const QString unvollstaendig = nicht + "The answer holds no complete update information.";
        // An error status fails the search even when the body would be valid, and no field is
        // filled.
        QTest::newRow("404") << Antwort{404, info("2.7", "6000")}
                             << nicht + "The server answered 404 Not Found." << dunkelrot << false << leer;
        QTest::newRow("500") << Antwort{500, info("2.7", "6000")}
                             << nicht + "The server answered 500 Internal Server Error." << dunkelrot << false
                             << leer;
        // Only http and https targets are followed.
        QTest::newRow("redirect to a file")
            << Antwort{302, "", "Location: file:///etc/hostname\r\n"}
            << nicht + "The server sent the request on to an address that is not http or https." << dunkelrot
            << false << leer;
        // The answer redirects to its own path, so the chain never ends; the limit stops it after
        // 10 hops.
        QTest::newRow("redirect loop")
            << Antwort{302, "", "Location: /UpdateInfo.txt\r\n"}
            << nicht + "Too many redirects: the server sent the request on more than 10 times." << dunkelrot
            << false << leer;
        // The second chunk size is not hexadecimal, so the chunk stream is rejected.
        QTest::newRow("broken chunks") << Antwort{200, "5\r\nhello\r\nZZZZ\r\nworld\r\n0\r\n\r\n",
                                                  "Transfer-Encoding: chunked\r\n", true}
                                       << nicht + "The answer is broken: its chunked encoding is malformed."
                                       << dunkelrot << false << leer;
        // Fewer than six parts is incomplete, as with this empty body or the five parts of the
        // next row. More than six is accepted, as the seven-part row shows, and the extra part is
        // ignored.
        QTest::newRow("empty") << Antwort{200, ""} << unvollstaendig << dunkelrot << false << leer;
        QTest::newRow("five parts") << Antwort{200, "2.7<<>>6000<<>>d<<>>3<<>>http://x.example/n.zip"}
                                    << unvollstaendig << dunkelrot << false << leer;
        QTest::newRow("seven parts") << Antwort{200, info("2.7", "6000") + "<<>>seventh"}
                                     << "Update available" << dunkelgruen << true << neu;
        // Binary bytes with a zero among them; the explicit length 10 keeps QByteArray from
        // stopping at that zero.
        QTest::newRow("garbage") << Antwort{200, QByteArray("\x00\x89PNG\r\n\x1a\n\xff\xd8", 10)}
                                 << unvollstaendig << dunkelrot << false << leer;
        // 10 << 20 bytes is 10 MB, far over the 64 KB limit.
        QTest::newRow("10 MB") << Antwort{200, QByteArray(10 << 20, 'x')}
                               << nicht + "The answer is larger than 64 KB." << dunkelrot << false << leer;
        // Markup in every part is shown literally because the labels are plain text (checked
        // below). The size part <br> still gets " MB" appended.
        QTest::newRow("markup shown as text")
            << Antwort{200, "<b>2.7</b><<>><i>1</i><<>><u>d</u><<>><br><<>>"
                            "<a href='http://evil.example'>x</a><<>><script>alert(1)</script>"}
            << "Update available" << dunkelgruen << true
            << QStringList{"<b>2.7</b> (Build <i>1</i>)", "<u>d</u>", "<a href='http://evil.example'>x</a>",
                           "<br> MB", "<script>alert(1)</script>"};
        // A body that is not valid UTF-8 is read as Windows-1252: byte E4 becomes ä and 93/94
        // become curly quotes. The size 3 shows as "3 MB".
        QTest::newRow("Windows-1252")
            << Antwort{200, "2.7<<>>6000<<>>1. M\xe4rz<<>>3<<>>http://x.example/n.zip<<>>\x93new\x94"}
            << "Update available" << dunkelgruen << true
            << QStringList{"2.7 (Build 6000)", u"1. M\u00e4rz"_qs, "http://x.example/n.zip", "3 MB",
                           u"\u201cnew\u201d"_qs};
    }
    // Runs one row through sofort, then checks the colours: captions and values are black after a
    // find and grey otherwise. Every label showing server text must be plain text, the own version
    // stays untouched, and the busy cursor is gone once the answer has come.
    void ergebnis() {
        QFETCH(Antwort, antwort);
        QFETCH(QColor, infoFarbe);
        QFETCH(bool, gefunden);
        UpdateFixture u(antwort);
        QVERIFY(u.sofort());
        QTEST(u.text("lblInfoText"), "infoText");
        QCOMPARE(u.farbe("lblInfoText"), infoFarbe);
        QCOMPARE(u.c<QPushButton>("cmdUpdate")->isEnabled(), gefunden);
        QTEST(u.felder(), "felder");
        for (const char* n : {"lbl2", "lbl3", "lbl4", "lbl5", "lbl6", "lblUVersion", "lblUDate", "lblUSize"})
            QCOMPARE(u.farbe(n), gefunden ? QColor(Qt::black) : grau);
        for (const char* n : {"txtUUrl", "txtUVerbesserungen"})
            QCOMPARE(u.c<QWidget>(n)->palette().color(QPalette::Text), gefunden ? QColor(Qt::black) : grau);
        for (const char* n : {"lblInfoText", "lblUVersion", "lblUDate", "lblUSize"})
            QCOMPARE(u.c(n)->textFormat(), Qt::PlainText);
        QCOMPARE(u.text("lblAktVersion"), "2.6b (Build 5189)");
        QVERIFY(u.dlg->cursor().shape() != Qt::BusyCursor);
    }

    // The dialog stays usable while the server keeps silent, and reports no search at the limit.
    void zeitlimit() {
        // Schweigend never answers, so only the limit set next ends the request; 400 ms is
        // reported as 0.4 seconds.
        UpdateFixture u(Antwort::schweigend());
        u.dlg->abruf()->setzeZeitlimit(400);
        // The timer is stopped so the check runs only when called below, with the limit already
        // set.
        u.dlg->timer()->stop();
        QSignalSpy spy(u.dlg->abruf(), &InternetText::geladen);
        u.dlg->CheckForUpdate(false);
        // Looked at before the event loop runs: the limit has not passed, however busy the machine is.
        QCOMPARE(u.dlg->cursor().shape(), Qt::BusyCursor);
        QCOMPARE(u.text("lblInfoText"), "Searching for updates...");
        // geladen is emitted for the timeout too; the fields stay unknown and the busy cursor is
        // cleared.
        QVERIFY(spy.wait(Wartefrist));
        QCOMPARE(u.text("lblInfoText"),
                 "Update-Search not possible: The server did not answer within 0.4 seconds.");
        QCOMPARE(u.felder(), QStringList(5, unbekannt));
        QVERIFY(u.dlg->cursor().shape() != Qt::BusyCursor);
    }

    // F5 restarts the search from scratch: the fields are cleared, the button turns off and the
    // timer runs again, and the second check sees the changed answer.
    void f5WiederholtDieSuche() {
        UpdateFixture u(Antwort{200, info("2.7", "6000")});
        QVERIFY(u.ergebnis());
        QCOMPARE(u.text("lblInfoText"), "Update available");
        // The answer changes before F5, so "No updates available" can only come from a new
        // request. The count of 2 at the end confirms both requests reached the server.
        u.server.setze("/UpdateInfo.txt", Antwort{200, info("2.6b", "5189")});
        QTest::keyClick(u.c<QLineEdit>("txtUUrl"), Qt::Key_F5); // also with the focus in a box
        QCOMPARE(u.text("lblInfoText"), "Searching for updates...");
        QCOMPARE(u.felder(), QStringList(5, unbekannt));
        QVERIFY(!u.c<QPushButton>("cmdUpdate")->isEnabled());
        QVERIFY(u.dlg->timer()->isActive());
        QVERIFY(u.ergebnis());
        QCOMPARE(u.text("lblInfoText"), "No updates available");
        QCOMPARE(u.server.anfragen("/UpdateInfo.txt"), 2); // never from a cache
    }

    // F5 drops a pending request: its late answer never fills the fields that were reset.
    void f5VerwirftSpaeteAntwort() {
        // zurueckgehalten holds the answer back until freigeben, which keeps the first request
        // pending while F5 is pressed.
        UpdateFixture u(Antwort::zurueckgehalten(info("2.7", "6000")));
        // F5 must come after the request has reached the server; otherwise nothing would be
        // pending to drop.
        QTRY_COMPARE_WITH_TIMEOUT(u.server.anfragen("/UpdateInfo.txt"), 1, Wartefrist);
        u.server.setze("/UpdateInfo.txt", Antwort{200, info("2.6b", "5189")});
        QTest::keyClick(u.dlg.get(), Qt::Key_F5);
        QVERIFY(!u.dlg->abruf()->laeuft());
        // The spy starts after F5, so its single signal is the new check; a second one would be
        // the dropped answer.
        QSignalSpy spy(u.dlg->abruf(), &InternetText::geladen);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, Wartefrist);
        u.server.freigeben();
        QTest::qWait(700); // time for the dropped answer, which never comes
        QCOMPARE(spy.count(), 1);
        QCOMPARE(u.text("lblInfoText"), "No updates available");
        QCOMPARE(u.text("lblUVersion"), "2.6b (Build 5189)");
    }

    // Clicking OK while the answer is held stops the pending fetch and the timer. Once the answer
    // is released, no signal comes and the info line still says it is searching.
    void schliessenVerwirftAnfrage() {
        UpdateFixture u(Antwort::zurueckgehalten(info("2.7", "6000")));
        QTRY_COMPARE_WITH_TIMEOUT(u.server.anfragen("/UpdateInfo.txt"), 1, Wartefrist);
        QSignalSpy spy(u.dlg->abruf(), &InternetText::geladen);
        u.c<QPushButton>("cmdOK")->click();
        QVERIFY(!u.dlg->abruf()->laeuft());
        QVERIFY(!u.dlg->timer()->isActive());
        u.server.freigeben();
        QTest::qWait(500); // time for the dropped answer, which never comes
        QCOMPARE(spy.count(), 0);
        QCOMPARE(u.text("lblInfoText"), "Searching for updates...");
    }

    // A reason that needs three lines is shown whole: the band grows, the window with it, and nothing below
    // is pushed onto the buttons; the next search makes the window as small as before.
    void langerGrundPasstHinein() {
        // A single 5-byte chunk with no closing zero chunk, which yields the long
        // incomplete-answer reason.
        UpdateFixture u(gestueckelt("5\r\nhello\r\n"));
        // Shown, so the layout gives real heights; the height before the search is the one the
        // reset must restore.
        u.dlg->show();
        const int vorher = u.dlg->height();
        QVERIFY(u.sofort());
        QCOMPARE(u.text("lblInfoText"),
                 "Update-Search not possible: The answer is incomplete: the server closed the "
                 "connection before its end.");
        auto* info = u.c("lblInfoText");
        // Waited for because the layout grows the label in later events; heightForWidth is the
        // height the wrapped text needs.
        QTRY_VERIFY(info->height() >= info->heightForWidth(info->width()));
        // More than two font lines means the reason wraps to at least three.
        QVERIFY(info->heightForWidth(info->width()) > 2 * info->fontMetrics().height());
        QVERIFY(u.dlg->height() > vorher);
        const QRect box = u.c<QWidget>("txtUVerbesserungen")->geometry();
        const QRect ok = u.c<QWidget>("cmdOK")->geometry();
        // The improvements box ends above the OK button, and OK stays inside the window.
        QVERIFY(box.bottom() < ok.top());
        QVERIFY(ok.bottom() < u.dlg->height());
        QTest::keyClick(u.dlg.get(), Qt::Key_F5);
        // F5 resets the info text, and the window shrinks back to exactly its old height.
        QCOMPARE(u.dlg->height(), vorher);
    }

    // Escape leaves the dialog open because OK is not a cancel button; Return triggers OK as the
    // default and accepts.
    void tasten() {
        UpdateFixture u(Antwort{200, info("2.7", "6000")});
        QVERIFY(u.ergebnis());
        u.dlg->show();
        QTest::keyClick(u.dlg.get(), Qt::Key_Escape); // OK is no cancel button
        QVERIFY(u.dlg->isVisible());
        QTest::keyClick(u.dlg.get(), Qt::Key_Return);
        QVERIFY(!u.dlg->isVisible());
        QCOMPARE(u.dlg->result(), int(QDialog::Accepted));
    }

    // The address as it stands in the box, edited or not, is what is downloaded.
    void download() {
        // The served address has a scheme other than http or https, so the first click is refused
        // with a message and writes no file.
        UpdateFixture u(Antwort{200, info("2.7", "6000", "javascript:alert(1)")});
        u.server.setze("/neu.zip", Antwort{200, "neue Version"});
        QVERIFY(u.ergebnis());
        const QString ziel = u.f.env.pfad("neu.zip");
        // The target choice is replaced by a lambda that returns the fixed path ziel, whatever it
        // is passed.
        u.dlg->zielWaehlen = [&](const QString&) { return ziel; };
        u.c<QPushButton>("cmdUpdate")->click();
        QCOMPARE(u.f.ui.letzterText(),
                 "Download couldn't be started. Only http and https addresses can be downloaded.");
        QVERIFY(!QFile::exists(ziel));

        // The click downloads the address now in the box, not the one from the server's answer.
        // The message count stays at 1, so this second download adds no message.
        u.c<QLineEdit>("txtUUrl")->setText(u.server.url("/neu.zip"));
        u.c<QPushButton>("cmdUpdate")->click();
        QFile datei(ziel);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), "neue Version");
        QCOMPARE(u.f.ui.meldungen.size(), 1);
    }

    // Opens the dialog the way the menu does, through FensterOeffnen. The guard runs its lambda
    // when the dialog named frmUpdate appears; the lambda waits for the search to end and keeps
    // the text it saw.
    void ausDemMenue() {
        AppFixture f;
        TestServer server;
        server.setze("/UpdateInfo.txt", Antwort{200, info("2.7", "6000")});
        f.st.UpdateFileURL = server.url("/UpdateInfo.txt");
        QString gesehen;
        auto wache = beimDialog("frmUpdate", [&](QDialog* d) {
            auto* info = d->findChild<QLabel*>("lblInfoText");
            (void)QTest::qWaitFor([&] { return info->text() != "Searching for updates..."; }, Wartefrist);
            gesehen = info->text();
        });
        QWidget haupt;
        QVERIFY(FensterOeffnen(Fenster::Update, f.st, &haupt));
        QVERIFY(wache->gekommen());
        QCOMPARE(gesehen, "Update available");
    }
};

QTEST_MAIN(TestFrmUpdate)
#include "tst_frmupdate.moc"
