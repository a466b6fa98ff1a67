#include "widgets/desktop.h"

#include "appfixture.h"

#include <QGuiApplication>
#include <QTest>
#include <QUrl>

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setzeDesktopOeffner({}); }

    // Only the address reaches the mail link: nothing can add headers, a body or an attachment.
    void emailNurDieAdresse_data() {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("link");
        QTest::newRow("plain") << " support@morvellanquist.example "
                               << "mailto:support@morvellanquist.example";
        QTest::newRow("attachment") << "support@x.example?attach=/etc/passwd"
                                    << "mailto:support@x.example";
        QTest::newRow("headers and body") << "a@x.example?cc=b@y.example&body=hi"
                                          << "mailto:a@x.example";
        QTest::newRow("fragment stays in the address") << "a@x.example#b"
                                                       << "mailto:a@x.example%23b";
    }
    void emailNurDieAdresse() {
        QFETCH(QString, adresse);
        QFETCH(QString, link);
        AppFixture f;
        QList<QUrl> geoeffnet;
        setzeDesktopOeffner([&](const QUrl& u) {
            geoeffnet << u;
            return true;
        });
        QVERIFY(EmailSenden(f.st, adresse));
        QCOMPARE(geoeffnet.size(), 1);
        QCOMPARE(geoeffnet[0].toString(QUrl::FullyEncoded), link);
        QVERIFY(!geoeffnet[0].hasQuery());
        QVERIFY(f.ui.meldungen.isEmpty());
    }

    // Nothing opens without an address; what was given stands in the message, a blank gives none.
    void emailOhneAdresse() {
        AppFixture f;
        bool geoeffnet = false;
        setzeDesktopOeffner([&geoeffnet](const QUrl&) { return geoeffnet = true; });
        QVERIFY(!EmailSenden(f.st, QStringLiteral("?attach=/etc/passwd")));
        QCOMPARE(f.ui.meldungen.size(), 1);
        QVERIFY(!EmailSenden(f.st, QStringLiteral("  ")));
        QCOMPARE(f.ui.meldungen.size(), 1);
        QVERIFY(!geoeffnet);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
