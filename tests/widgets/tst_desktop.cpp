/*
 * Checks how WebseiteOeffnen, EmailSenden and OrdnerOeffnen hand an address to the desktop's
 * opener and when the user hears of a failure. desktopAntwortetSpaeter runs the real call against
 * an XdgAttrappe that answers with a chosen exit status only after the call has returned. The
 * other tests replace the opener through setzeDesktopOeffner with a lambda that records each QUrl.
 * Such lambdas capture locals by reference, so cleanup clears the opener after each test function
 * before those locals are gone.
 */
#include "wartefrist.h"
#include "widgets/desktop.h"

#include "appfixture.h"
#include "xdgattrappe.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>
#include <QUrl>

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setzeDesktopOeffner({}); }

    // The desktop's opener fails only after it has started: whenever it says so, the user hears it; the
    // window goes on meanwhile.
    void desktopAntwortetSpaeter_data() {
        // What the user gave: a web address, a mail address or a folder path.
        QTest::addColumn<QString>("was");
        // What the opener must receive; for mail it carries the mailto: scheme, while the message
        // shows the bare address.
        QTest::addColumn<QString>("gegeben");
        // The exit status the desktop answers with; these rows expect a message for 3 and 4 and
        // none for 0.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("meldung");
        const QString web = QStringLiteral("https://example.org/morv");
        const QString mail = QStringLiteral("support@example.org");
        const QString ordner = QDir::tempPath() + QStringLiteral("/");
        const QString adresse = QStringLiteral("This address could not be opened on this computer:\n\n");
        QTest::newRow("web page opened") << web << web << 0 << QString();
        QTest::newRow("web page, no browser") << web << web << 3 << adresse + web;
        QTest::newRow("web page, browser failed") << web << web << 4 << adresse + web;
        QTest::newRow("mail opened") << mail << QStringLiteral("mailto:") + mail << 0 << QString();
        QTest::newRow("mail, no mail program")
            << mail << QStringLiteral("mailto:") + mail << 3 << adresse + mail;
        QTest::newRow("folder opened") << ordner << ordner << 0 << QString();
        // A folder failure goes through the callback passed to OrdnerOeffnen, so the expected text
        // is that callback's "failed" and not the address text.
        QTest::newRow("folder, no file browser") << ordner << ordner << 3 << QStringLiteral("failed");
    }
    void desktopAntwortetSpaeter() {
        QFETCH(QString, was);
        QFETCH(QString, gegeben);
        QFETCH(int, status);
        QFETCH(QString, meldung);
        AppFixture f;
        XdgAttrappe xdg;
        QVERIFY(xdg.bereit());
        // The status is set before the call, so the answer can only arrive once the call is
        // already back.
        xdg.antworten(status); // after the call returned
        if (was.startsWith(u"https"))
            QVERIFY(WebseiteOeffnen(f.st, was));
        else if (was.contains(u'@'))
            QVERIFY(EmailSenden(f.st, was));
        else
            OrdnerOeffnen(was, [&f] { f.ui.meldung(QStringLiteral("failed"), 0, QString()); });
        // Nothing may be reported yet, because the failure is only known after the opener answers.
        QVERIFY(f.ui.meldungen.isEmpty());
        // Polls until the opener has received exactly the one expected argument, or Wartefrist
        // runs out.
        QTRY_COMPARE_WITH_TIMEOUT(xdg.gegeben(), QStringList{gegeben}, Wartefrist);
        if (meldung.isEmpty()) {
            QTest::qWait(300); // time for an answer that must not come
            QVERIFY(f.ui.meldungen.isEmpty());
        } else {
            // Exactly one message, even if the desktop answers more than once.
            QTRY_COMPARE_WITH_TIMEOUT(f.ui.meldungen.size(), 1, Wartefrist);
            QCOMPARE(f.ui.letzterText(), meldung);
        }
    }

    // Only the address reaches the mail link: nothing can add headers, a body or an attachment.
    void emailNurDieAdresse_data() {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("link");
        // The spaces around the address are trimmed away in the link.
        QTest::newRow("plain") << " support@morvellanquist.example "
                               << "mailto:support@morvellanquist.example";
        // Everything from '?' on is dropped, so no attach, cc or body parameter reaches the mail
        // program.
        QTest::newRow("attachment") << "support@x.example?attach=/etc/passwd"
                                    << "mailto:support@x.example";
        QTest::newRow("headers and body") << "a@x.example?cc=b@y.example&body=hi"
                                          << "mailto:a@x.example";
        // A '#' is not taken as a fragment: it stays in the address, encoded as %23.
        QTest::newRow("fragment stays in the address") << "a@x.example#b"
                                                       << "mailto:a@x.example%23b";
    }
    void emailNurDieAdresse() {
        QFETCH(QString, adresse);
        QFETCH(QString, link);
        AppFixture f;
        QList<QUrl> geoeffnet;
        // The opener reports success, so no message may appear.
        setzeDesktopOeffner([&](const QUrl& u) {
            geoeffnet << u;
            return true;
        });
        QVERIFY(EmailSenden(f.st, adresse));
        QCOMPARE(geoeffnet.size(), 1);
        // FullyEncoded is needed for the %23 of the fragment row to show as it does in the link.
        QCOMPARE(geoeffnet[0].toString(QUrl::FullyEncoded), link);
        // The query is checked directly as well, in case a '?' survived only in encoded form.
        QVERIFY(!geoeffnet[0].hasQuery());
        QVERIFY(f.ui.meldungen.isEmpty());
    }

    // Nothing opens without an address; what was given stands in the message, a blank gives none.
    void emailOhneAdresse() {
        AppFixture f;
        bool geoeffnet = false;
        setzeDesktopOeffner([&geoeffnet](const QUrl&) { return geoeffnet = true; });
        // Nothing stands before the '?', so no address is left; the call fails and gives one
        // message, which shows what was typed.
        QVERIFY(!EmailSenden(f.st, QStringLiteral("?attach=/etc/passwd")));
        QCOMPARE(f.ui.meldungen.size(), 1);
        // A blank entry also fails, but the count stays at 1, so it adds no message.
        QVERIFY(!EmailSenden(f.st, QStringLiteral("  ")));
        QCOMPARE(f.ui.meldungen.size(), 1);
        QVERIFY(!geoeffnet);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
