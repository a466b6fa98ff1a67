#include "saver/befehlszeile.h"

#include <QTest>

Q_DECLARE_METATYPE(Startart)

class TestBefehlszeile : public QObject {
    Q_OBJECT

private slots:
    void startart_data() {
        QTest::addColumn<QString>("befehlszeile");
        QTest::addColumn<QString>("schalter");
        QTest::addColumn<Startart>("art");
        QTest::newRow("/s") << "/s"
                            << "/S" << Startart::Vollbild;
        QTest::newRow("-S in blanks") << "   -S  "
                                      << "-S" << Startart::Vollbild;
        QTest::newRow("/S:1234") << "/S:1234"
                                 << "/S" << Startart::Vollbild;
        QTest::newRow("quoted") << "\"/s\""
                                << "/S" << Startart::Vollbild;
        QTest::newRow("quotes inside") << "\"/\"s 12"
                                       << "/S" << Startart::Vollbild;
        QTest::newRow("/p 1234") << "/p 1234"
                                 << "/P" << Startart::Vorschau;
        QTest::newRow("-p") << "-p"
                            << "-P" << Startart::Vorschau;
        QTest::newRow("/a 1234") << "/a 1234"
                                 << "/A" << Startart::Kennwort;
        QTest::newRow("-A") << "-A"
                            << "-A" << Startart::Kennwort;
        QTest::newRow("/c:1234") << "/c:1234"
                                 << "/C" << Startart::Einstellungen;
        QTest::newRow("empty") << ""
                               << "" << Startart::Einstellungen;
        QTest::newRow("/x") << "/x"
                            << "/X" << Startart::Einstellungen;
        QTest::newRow("one character") << "/"
                                       << "/" << Startart::Einstellungen;
        QTest::newRow("s without slash") << "s"
                                         << "S" << Startart::Einstellungen;
        QTest::newRow("/ s is no switch") << "/ s"
                                          << "/ " << Startart::Einstellungen;
    }
    void startart() {
        QFETCH(QString, befehlszeile);
        QFETCH(QString, schalter);
        QFETCH(Startart, art);
        QCOMPARE(SchalterAus(befehlszeile), schalter);
        QCOMPARE(StartartAus(SchalterAus(befehlszeile)), art);
    }

    void fensternummer_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("nummer");
        QTest::newRow("/p 1234") << "/p 1234" << qint64(1234);
        QTest::newRow("/P:99") << "/P:99" << qint64(99);
        QTest::newRow("digits glued to the switch") << "/p1234" << qint64(1234);
        QTest::newRow("hexadecimal") << "/p 0x4a0001f" << qint64(0x4a0001f);
        QTest::newRow("hexadecimal upper case") << "/p 0X1F" << qint64(31);
        QTest::newRow("number then text") << "/p 12abc" << qint64(12);
        QTest::newRow("quoted") << "\"/p\" \"77\"" << qint64(77);
        QTest::newRow("largest window") << "/p 4294967295" << qint64(4294967295);
        QTest::newRow("no number") << "/p" << qint64(0);
        QTest::newRow("zero") << "/p 0" << qint64(0);
        QTest::newRow("hex zero") << "/p 0x0" << qint64(0);
        QTest::newRow("0x without digits") << "/p 0x" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("leading zeros") << "/p 000" << qint64(0);
        QTest::newRow("negative") << "/p -5" << qint64(-5);
        QTest::newRow("too large") << "/p 99999999999999999999999" << qint64(-1);
    }
    void fensternummer() {
        QFETCH(QString, text);
        QFETCH(qint64, nummer);
        QCOMPARE(FensterHandleLesen(text), nummer);
    }

    void fensternummerKuerztDieZeile() {
        QString text = QStringLiteral("/p 1234");
        QCOMPARE(FensterHandleLesen(text), qint64(1234));
        QCOMPARE(text, QStringLiteral(" 1234"));
    }
};

QTEST_GUILESS_MAIN(TestBefehlszeile)
#include "tst_befehlszeile.moc"
