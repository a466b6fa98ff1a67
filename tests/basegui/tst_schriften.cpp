#include "basegui/schriften.h"

#include <QFontDatabase>
#include <QTest>

// The font families as the program names them: the system list's foundry tags taken off.
class TstSchriften : public QObject {
    Q_OBJECT
private slots:
    void familie_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("familie");
        QTest::newRow("one foundry") << "DejaVu Sans"
                                     << "DejaVu Sans";
        QTest::newRow("foundry tag") << "C059 [UKWN]"
                                     << "C059";
        QTest::newRow("tag with a blank") << "Nimbus Sans [URW ]"
                                          << "Nimbus Sans";
        QTest::newRow("empty tag") << "Serif []"
                                   << "Serif";
        QTest::newRow("brackets inside the name stay") << "Odd [x] Sans"
                                                       << "Odd [x] Sans";
        QTest::newRow("only the last tag goes") << "Odd [x] [y]"
                                                << "Odd [x]";
        QTest::newRow("bracket without a blank before") << "Odd[x]"
                                                        << "Odd[x]";
        QTest::newRow("a tag alone is no family") << " [x]"
                                                  << " [x]";
        QTest::newRow("open bracket only") << "Odd [x"
                                           << "Odd [x";
        QTest::newRow("empty") << ""
                               << "";
    }
    void familie() {
        QFETCH(QString, eintrag);
        QTEST(Schriftfamilie(eintrag), "familie");
    }

    // Every installed family once, by the name a font asks for; a family made by several foundries counts
    // as installed by that name, and so does the tagged name an older choice may have stored.
    void installierte() {
        const QStringList familien = Schriftfamilien();
        QVERIFY(!familien.isEmpty());
        for (const QString& f : familien) {
            QCOMPARE(familien.count(f), 1);
            QCOMPARE(Schriftfamilie(f), f);
            QVERIFY2(SchriftartVorhanden(f, false) && SchriftartVorhanden(f, true), qPrintable(f));
        }
        for (const QString& eintrag : QFontDatabase::families()) {
            const QString familie = Schriftfamilie(eintrag);
            QVERIFY2(familien.contains(familie), qPrintable(eintrag));
            QVERIFY2(SchriftartVorhanden(eintrag, false), qPrintable(eintrag));
        }
        QVERIFY(!SchriftartVorhanden(QStringLiteral("Gone Sans"), false));
        QVERIFY(!SchriftartVorhanden(QString(), false));
    }
};

QTEST_MAIN(TstSchriften)
#include "tst_schriften.moc"
