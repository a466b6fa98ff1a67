/*
 * Checks how the saver reads the way it was started: the Windows switch with the window number
 * after it, and the options of an XScreenSaver host together with the XSCREENSAVER_WINDOW
 * variable. SchalterAus reduces a command line to its upper-cased switch, StartartAus maps that
 * switch to a way of starting, and FensterHandleLesen reads the number that follows it.
 * HostaufrufAus sorts the argument list into a target. HostfensterAus turns that target and the
 * variable's value into the window to draw on, or into an error text.
 */
#include "saver/befehlszeile.h"
#include "saver/hostaufruf.h"

#include <QTest>

// Registered so that the enums can be columns of the data tables and be read back by QFETCH.
Q_DECLARE_METATYPE(Startart)
Q_DECLARE_METATYPE(Hostaufruf::Ziel)

class TestBefehlszeile : public QObject {
    Q_OBJECT

private slots:
    void startart_data() {
        QTest::addColumn<QString>("befehlszeile");
        QTest::addColumn<QString>("schalter");
        QTest::addColumn<Startart>("art");
        // The switch is the first two characters after leading blanks and quotes, upper-cased.
        // Whatever follows is cut off, whether a colon, a number or a blank.
        QTest::newRow("/s") << "/s"
                            << "/S" << Startart::Vollbild;
        QTest::newRow("-S in blanks") << "   -S  "
                                      << "-S" << Startart::Vollbild;
        QTest::newRow("/S:1234") << "/S:1234"
                                 << "/S" << Startart::Vollbild;
        QTest::newRow("quoted") << "\"/s\""
                                << "/S" << Startart::Vollbild;
        // Quotes are dropped even between the slash and the letter, so "/"s still gives /S.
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
        // /C opens the settings, as does every switch other than S, P and A after a slash or a
        // dash, and as does an empty line.
        QTest::newRow("/c:1234") << "/c:1234"
                                 << "/C" << Startart::Einstellungen;
        QTest::newRow("empty") << ""
                               << "" << Startart::Einstellungen;
        QTest::newRow("/x") << "/x"
                            << "/X" << Startart::Einstellungen;
        QTest::newRow("one character") << "/"
                                       << "/" << Startart::Einstellungen;
        // Without a slash or a dash the letter alone is no switch. A blank between slash and
        // letter stays as the second character, so it starts nothing either.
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
        // The number may follow the switch directly, after a colon or after blanks. Reading stops
        // at the first character that is not a digit, so 12abc gives 12.
        QTest::newRow("digits glued to the switch") << "/p1234" << qint64(1234);
        QTest::newRow("hexadecimal") << "/p 0x4a0001f" << qint64(0x4a0001f);
        QTest::newRow("hexadecimal upper case") << "/p 0X1F" << qint64(31);
        QTest::newRow("number then text") << "/p 12abc" << qint64(12);
        QTest::newRow("quoted") << "\"/p\" \"77\"" << qint64(77);
        // 4294967295 is the largest 32-bit value, and it fits because the result is a qint64.
        QTest::newRow("largest window") << "/p 4294967295" << qint64(4294967295);
        // A missing number, a bare 0x and zero itself all give 0, so the result does not tell a
        // missing number from a written zero.
        QTest::newRow("no number") << "/p" << qint64(0);
        QTest::newRow("zero") << "/p 0" << qint64(0);
        QTest::newRow("hex zero") << "/p 0x0" << qint64(0);
        QTest::newRow("0x without digits") << "/p 0x" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("leading zeros") << "/p 000" << qint64(0);
        // A minus sign is read as part of the number, while a value beyond qint64 gives -1.
        QTest::newRow("negative") << "/p -5" << qint64(-5);
        QTest::newRow("too large") << "/p 99999999999999999999999" << qint64(-1);
    }
    void fensternummer() {
        QFETCH(QString, text);
        QFETCH(qint64, nummer);
        QCOMPARE(FensterHandleLesen(text), nummer);
    }

    // The text is taken by reference: reading removes the switch and leaves the rest of the line,
    // its leading blank included.
    void fensternummerKuerztDieZeile() {
        QString text = QStringLiteral("/p 1234");
        QCOMPARE(FensterHandleLesen(text), qint64(1234));
        QCOMPARE(text, QStringLiteral(" 1234"));
    }

    // HostaufrufAus names the target in ziel, records in option the spelling that chose it and in
    // fensterId the number given with it. It fills fehler where the arguments don't fit together.
    void hostaufruf_data() {
        using Z = Hostaufruf::Ziel;
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<Z>("ziel");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("fensterId");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("--root") << QStringList{"--root"} << Z::Wurzel << "--root"
                                << ""
                                << "";
        QTest::newRow("-root") << QStringList{"-root"} << Z::Wurzel << "-root"
                               << ""
                               << "";
        QTest::newRow("--window-id") << QStringList{"--window-id", "0x1a00005"} << Z::FensterId
                                     << "--window-id"
                                     << "0x1a00005"
                                     << "";
        QTest::newRow("-window-id") << QStringList{"-window-id", "42"} << Z::FensterId << "-window-id"
                                    << "42"
                                    << "";
        QTest::newRow("-window") << QStringList{"-window"} << Z::EigenesFenster << "-window"
                                 << ""
                                 << "";
        QTest::newRow("--window") << QStringList{"--window"} << Z::EigenesFenster << "--window"
                                  << ""
                                  << "";
        // --window-id wins over a --root before it, and --root wins over a --window before it.
        QTest::newRow("the settings' preview appends --window-id")
            << QStringList{"--root", "--window-id", "0x2c"} << Z::FensterId << "--window-id"
            << "0x2c"
            << "";
        QTest::newRow("--root over --window") << QStringList{"--window", "--root"} << Z::Wurzel << "--root"
                                              << ""
                                              << "";
        // A missing number still selects the window-id target, but fensterId stays empty and
        // fehler is set.
        QTest::newRow("--window-id without its number")
            << QStringList{"--root", "--window-id"} << Z::FensterId << "--window-id"
            << ""
            << "--window-id needs a window number";
        // An unknown argument beside a known one keeps the target and is named in fehler.
        QTest::newRow("an unknown option beside") << QStringList{"-root", "/s"} << Z::Wurzel << "-root"
                                                  << ""
                                                  << "unknown option \"/s\" beside -root";
        // Windows switches, an empty list, a one-letter dash option, a missing dash, three dashes
        // and a joined =value all give Keins without an error.
        QTest::newRow("Windows switch") << QStringList{"/s"} << Z::Keins << ""
                                        << ""
                                        << "";
        QTest::newRow("Windows preview") << QStringList{"/p", "1234"} << Z::Keins << ""
                                         << ""
                                         << "";
        QTest::newRow("nothing") << QStringList{} << Z::Keins << ""
                                 << ""
                                 << "";
        QTest::newRow("-r is a Windows switch") << QStringList{"-r"} << Z::Keins << ""
                                                << ""
                                                << "";
        QTest::newRow("no dash") << QStringList{"root"} << Z::Keins << ""
                                 << ""
                                 << "";
        QTest::newRow("three dashes") << QStringList{"---root"} << Z::Keins << ""
                                      << ""
                                      << "";
        QTest::newRow("with an equals sign") << QStringList{"--window-id=5"} << Z::Keins << ""
                                             << ""
                                             << "";
    }
    void hostaufruf() {
        QFETCH(QStringList, argumente);
        QFETCH(Hostaufruf::Ziel, ziel);
        QFETCH(QString, option);
        QFETCH(QString, fensterId);
        QFETCH(QString, fehler);
        const Hostaufruf a = HostaufrufAus(argumente);
        QCOMPARE(a.ziel, ziel);
        QCOMPARE(a.option, option);
        QCOMPARE(a.fensterId, fensterId);
        QCOMPARE(a.fehler, fehler);
    }

    void hostfenster_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<bool>("variableGesetzt");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<bool>("wurzel");
        QTest::addColumn<quint32>("nummer");
        QTest::addColumn<QString>("fehler");
        const QString keineZahl =
            QStringLiteral(" is not a window number (decimal, or hexadecimal after 0x)");
        // With --root and no variable the root window is used and the number stays 0. Once the
        // variable is set, even to an empty value, that value must name a window.
        QTest::newRow("root, variable unset") << QStringList{"--root"} << false << "" << true << 0u << "";
        QTest::newRow("root, variable as the host writes it")
            << QStringList{"--root"} << true << "0x1A00005" << false << 0x1a00005u << "";
        QTest::newRow("root, variable decimal")
            << QStringList{"--root"} << true << "123" << false << 123u << "";
        QTest::newRow("root, variable empty") << QStringList{"--root"} << true << "" << false << 0u
                                              << "XSCREENSAVER_WINDOW is empty: it must name a window";
        QTest::newRow("root, variable text") << QStringList{"--root"} << true << "abc" << false << 0u
                                             << "XSCREENSAVER_WINDOW \"abc\"" + keineZahl;
        QTest::newRow("root, variable with a blank") << QStringList{"--root"} << true << " 12" << false << 0u
                                                     << "XSCREENSAVER_WINDOW \" 12\"" + keineZahl;
        // Unlike FensterHandleLesen, this refuses zero, and it also refuses a leading blank or any
        // text that isn't a whole number.
        QTest::newRow("root, variable 0")
            << QStringList{"--root"} << true << "0" << false << 0u << "XSCREENSAVER_WINDOW \"0\"" + keineZahl;
        // An explicit --window-id is used and the variable is ignored.
        QTest::newRow("window-id beats the variable")
            << QStringList{"--window-id", "77"} << true << "0x10" << false << 77u << "";
        QTest::newRow("window-id hexadecimal upper case X")
            << QStringList{"-window-id", "0XfF"} << false << "" << false << 255u << "";
        QTest::newRow("largest window")
            << QStringList{"--window-id", "0xffffffff"} << false << "" << false << 0xffffffffu << "";
        // Numbers are decimal, or hexadecimal after 0x or 0X, and must fit in 32 bits; 0x100000000
        // is one more than 0xffffffff.
        QTest::newRow("beyond 32 bits") << QStringList{"--window-id", "0x100000000"} << false << "" << false
                                        << 0u << "--window-id \"0x100000000\"" + keineZahl;
        QTest::newRow("negative") << QStringList{"--window-id", "-5"} << false << "" << false << 0u
                                  << "--window-id \"-5\"" + keineZahl;
        QTest::newRow("hex prefix alone") << QStringList{"--window-id", "0x"} << false << "" << false << 0u
                                          << "--window-id \"0x\"" + keineZahl;
        QTest::newRow("hex digits without prefix") << QStringList{"--window-id", "1a"} << false << "" << false
                                                   << 0u << "--window-id \"1a\"" + keineZahl;
        // Only ASCII digits count, so digits of another script give the not-a-number error.
        QTest::newRow("other digits")
            << QStringList{"--window-id", QStringLiteral(u"\u0661\u0662")} << false << "" << false << 0u
            << QStringLiteral(u"--window-id \"\u0661\u0662\"") + keineZahl;
        // An empty id gets its own message rather than the not-a-number one.
        QTest::newRow("empty id") << QStringList{"--window-id", ""} << false << "" << false << 0u
                                  << "--window-id is empty: it must name a window";
    }
    // The variable's value is passed in, with std::nullopt standing for an unset variable, so no
    // case depends on the process's environment.
    void hostfenster() {
        QFETCH(QStringList, argumente);
        QFETCH(bool, variableGesetzt);
        QFETCH(QString, variable);
        QFETCH(bool, wurzel);
        QFETCH(quint32, nummer);
        QFETCH(QString, fehler);
        const Hostfenster f = HostfensterAus(HostaufrufAus(argumente),
                                             variableGesetzt ? std::optional(variable) : std::nullopt);
        // In every case above where fehler is set, wurzel is false and nummer is 0.
        QCOMPARE(f.fehler, fehler);
        QCOMPARE(f.wurzel, wurzel);
        QCOMPARE(f.nummer, nummer);
    }
};

QTEST_GUILESS_MAIN(TestBefehlszeile)
#include "tst_befehlszeile.moc"
