#include "widgets/desktop.h"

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
        QList<QUrl> geoeffnet;
        setzeDesktopOeffner([&](const QUrl& u) {
            geoeffnet << u;
            return true;
        });
        QVERIFY(EmailSenden(adresse));
        QCOMPARE(geoeffnet.size(), 1);
        QCOMPARE(geoeffnet[0].toString(QUrl::FullyEncoded), link);
        QVERIFY(!geoeffnet[0].hasQuery());
    }

    void emailOhneAdresse() {
        setzeDesktopOeffner([](const QUrl&) { return true; });
        QVERIFY(!EmailSenden(QStringLiteral("?attach=/etc/passwd")));
        QVERIFY(!EmailSenden(QStringLiteral("  ")));
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
