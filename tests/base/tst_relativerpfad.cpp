/*
 * Checks how RelativerPfad stores a folder: relative to the program folder when it lies inside it,
 * absolute otherwise, reporting which through its flag. It also checks that PfadAusEinstellung
 * turns every stored form back into the same folder.
 */
#include "base/relativerpfad.h"

#include <QTest>

class TestRelativerPfad : public QObject {
    Q_OBJECT

private slots:
    void relativ_data() {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<bool>("relativ");
        QTest::newRow("inside") << "/opt/morv"
                                << "/opt/morv/data/x"
                                << "data/x" << true;
        QTest::newRow("equal") << "/opt/morv"
                               << "/opt/morv"
                               << "" << true;
        QTest::newRow("equal with trailing slash") << "/opt/morv"
                                                   << "/opt/morv/"
                                                   << "" << true;
        QTest::newRow("outside") << "/opt/morv"
                                 << "/home/anna/Vokabeln"
                                 << "/home/anna/Vokabeln" << false;
        // The match must end at a path separator: /opt/morv2 starts with /opt/morv but is not
        // inside it.
        QTest::newRow("sibling with same start") << "/opt/morv"
                                                 << "/opt/morv2/data"
                                                 << "/opt/morv2/data" << false;
        // Comparison is case-sensitive, so a folder differing only in case counts as outside.
        QTest::newRow("case differs") << "/opt/morv"
                                      << "/opt/Morv/data"
                                      << "/opt/Morv/data" << false;
        QTest::newRow("parent") << "/opt/morv"
                                << "/opt"
                                << "/opt" << false;
        QTest::newRow("blanks and umlauts") << "/opt/Mörv Programm"
                                            << "/opt/Mörv Programm/Wörter neu"
                                            << "Wörter neu" << true;
        // With an empty program folder every absolute path is inside, and only its leading slash
        // is dropped.
        QTest::newRow("program at the root") << ""
                                             << "/home/anna"
                                             << "home/anna" << true;
    }
    void relativ() {
        QFETCH(QString, programm);
        QFETCH(QString, pfad);
        QFETCH(QString, gespeichert);
        QFETCH(bool, relativ);
        // The flag starts at the wrong value, so the check proves the function writes it.
        bool istRelativ = !relativ;
        QCOMPARE(RelativerPfad(programm, pfad, &istRelativ), gespeichert);
        QCOMPARE(istRelativ, relativ);
        // Every stored form reads back as the same folder.
        QCOMPARE(PfadAusEinstellung(programm, gespeichert), pfad.endsWith('/') ? pfad.chopped(1) : pfad);
    }

    // A relative form is resolved against the program folder at read time, so it follows the
    // program when that folder moves, and an empty form is the program folder itself.
    void folgtDemProgramm() {
        const QString gespeichert = RelativerPfad("/opt/morv", "/opt/morv/data");
        QCOMPARE(PfadAusEinstellung("/srv/neu", gespeichert), QString("/srv/neu/data"));
        QCOMPARE(PfadAusEinstellung("/srv/neu", ""), QString("/srv/neu"));
    }
};

QTEST_GUILESS_MAIN(TestRelativerPfad)
#include "tst_relativerpfad.moc"
