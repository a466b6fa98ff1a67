#include "shell/namensregeln.h"

#include "core/userinterface.h"

#include <QTest>

namespace {
const QString zuKurz = QStringLiteral("The new language's name is too short!");
const QString zeichen = QStringLiteral(
    "The language couldn't be created. In the language's name following chars may not occur: \\/:*?\"<>|");
const QString vorhanden =
    QStringLiteral("An other language or directory with this name is existing by now. Choose an other name!");
} // namespace

class TestNamensregeln : public QObject {
    Q_OBJECT

private slots:
    void neueSprache_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<bool>("ordner");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stil");
        const QString keine;
        QTest::newRow("empty") << "" << true << false << zuKurz << 16;
        QTest::newRow("one character") << "x" << true << false << keine << 0;
        QTest::newRow("listed in other case") << "SPANISH" << true << false << vorhanden << 48;
        QTest::newRow("folder only on disk") << "Greek" << true << true << vorhanden << 48;
        QTest::newRow("bad chars before duplicate") << "Spanish" << false << true << zeichen << 48;
        QTest::newRow("new") << "Italian" << true << false << keine << 0;
    }
    void neueSprache() {
        QFETCH(QString, name);
        QFETCH(bool, gueltig);
        QFETCH(bool, ordner);
        const Ablehnung a = neueSpracheAblehnung(
            name, gueltig, {QStringLiteral("French"), QStringLiteral("Spanish")}, ordner);
        QTEST(a.text, "text");
        QTEST(a.stil, "stil");
    }

    void neueLektion_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<bool>("datei");
        QTest::addColumn<int>("weg");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stil");
        const int ab = int(NeueLektionWeg::Ablehnen);
        QTest::newRow("empty") << "" << true << false << ab << "The newunit's name is too short!" << 16;
        QTest::newRow("acknowledgements")
            << "QETUHQJATTQIPDK.znrp 3" << false << true << int(NeueLektionWeg::Danksagungen) << "" << 0;
        QTest::newRow("bad chars")
            << "a:b" << false << false << ab
            << "The unit couldn't be created! In a unit's name following chars may not "
               "occur:\\/:*?\"<>|"
            << 48;
        QTest::newRow("listed in other case")
            << "lesson 1" << true << true << ab
            << "An other unit with this name is existing by now. Choose an other name!" << 48;
        QTest::newRow("file only on disk")
            << "Lesson 2" << true << true << ab
            << "An other unit or file has this name yet. Take another name!" << 48;
        QTest::newRow("new") << "Lesson 2" << true << false << int(NeueLektionWeg::Anlegen) << "" << 0;
    }
    void neueLektion() {
        QFETCH(QString, name);
        QFETCH(bool, gueltig);
        QFETCH(bool, datei);
        const NeueLektionEntscheidung e =
            neueLektionEntscheiden(name, gueltig, {QStringLiteral("Lesson 1")}, datei);
        QTEST(int(e.weg), "weg");
        QTEST(e.ablehnung.text, "text");
        QTEST(e.ablehnung.stil, "stil");
    }
};

QTEST_GUILESS_MAIN(TestNamensregeln)
#include "tst_namensregeln.moc"
