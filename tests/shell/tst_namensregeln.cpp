/*
 * Checks the naming rules for creating and renaming languages and units through tables, without
 * any window. Each row gives a name, the validity flag the caller passes in, whether the name is
 * taken on disk, and the expected way, message text and stil. Several rows pin down which rule
 * wins when a name breaks more than one, for example bad characters against a duplicate, or
 * protection against everything else. The rename table runs every case once for languages and once
 * for units, so the two dialogs' different orders sit side by side.
 */
#include "shell/namensregeln.h"

#include "core/userinterface.h"

#include <QTest>

namespace {
// These must match the rule code character for character, because QTEST compares the strings
// exactly.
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
        // An accepted name yields the empty text keine and stil 0. A single character such as "x"
        // is enough for a new language, while renaming needs three.
        QTest::newRow("empty") << "" << true << false << zuKurz << 16;
        QTest::newRow("one character") << "x" << true << false << keine << 0;
        // The list check ignores case: "SPANISH" matches the listed "Spanish".
        QTest::newRow("listed in other case") << "SPANISH" << true << false << vorhanden << 48;
        // "Greek" is not listed, but ordner says the folder exists, so it gets the same duplicate
        // message.
        QTest::newRow("folder only on disk") << "Greek" << true << true << vorhanden << 48;
        // The validity flag comes from outside and wins over the list. "Spanish" with gueltig
        // false gets the character message even though it is also a duplicate and a folder.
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
        // This name reaches Danksagungen with no text even though gueltig is false and datei is
        // true. That shows it is checked before validity and disk.
        QTest::newRow("acknowledgements")
            << "QETUHQJATTQIPDK.znrp 3" << false << true << int(NeueLektionWeg::Danksagungen) << "" << 0;
        QTest::newRow("bad chars")
            << "a:b" << false << false << ab
            << "The unit couldn't be created! In a unit's name following chars may not "
               "occur:\\/:*?\"<>|"
            << 48;
        // "lesson 1" matches the listed "Lesson 1" regardless of case. A name that is only on disk
        // gets a different text than a listed one, while a language uses one text for both.
        QTest::newRow("listed in other case")
            << "lesson 1" << true << true << ab
            << "An other unit with this name is existing by now. Choose an other name!" << 48;
        QTest::newRow("file only on disk")
            << "Lesson 2" << true << true << ab
            << "An other unit or file has this name yet. Take another name!" << 48;
        // The same name as the row before, but with no file, so the unit is created.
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
    // The rename rules of both dialogs, in their own orders: the language tests characters before
    // length, the unit length before characters.
    void umbenennen_data() {
        QTest::addColumn<bool>("sprache");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<bool>("geschuetzt");
        QTest::addColumn<bool>("belegt");
        QTest::addColumn<int>("weg");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stil");
        const int ab = int(UmbenennenWeg::Ablehnen);
        const int um = int(UmbenennenWeg::Umbenennen);
        const int nichts = int(UmbenennenWeg::Nichts);
        const QString sGeschuetzt =
            QStringLiteral("The language is write-protected and becuse of that it can't be renamed.");
        const QString sZeichen = QStringLiteral("The language couldn't be renamed. In a langauge's name the "
                                                "following chars may not occur: \\/:*?\"<>|");
        const QString sKurz = QStringLiteral("The language's name must have at least three chars!");
        const QString sDoppelt =
            QStringLiteral("An other language or directory has this name by now. Choose an other name!");
        const QString lGeschuetzt =
            QStringLiteral("The unit is write-protected and therefore it can't be renamed.");
        const QString lZeichen = QStringLiteral(
            "The unit couldn't be renamed. In its name following symbols are not allowed: \\/:*?\"<>|");
        const QString lKurz = QStringLiteral("The name of the unit has to have at least three chars!");
        const QString lDoppelt =
            QStringLiteral("An other unit or file has this name yet. Take another name!");
        // Every case is added twice, tagged "language: " or "unit: ". Each copy picks the text and
        // stil of its own dialog.
        for (bool sprache : {true, false}) {
            const char* art = sprache ? "language: " : "unit: ";
            auto zeile = [art](const char* fall) -> QTestData& {
                return QTest::newRow((QByteArray(art) + fall).constData());
            };
            // Write protection is checked first: even an unchanged or invalid name gets the
            // protected message.
            zeile("write-protected, even unchanged") << sprache << "French" << true << true << false << ab
                                                     << (sprache ? sGeschuetzt : lGeschuetzt) << 16;
            zeile("write-protected, even invalid") << sprache << "a:" << false << true << false << ab
                                                   << (sprache ? sGeschuetzt : lGeschuetzt) << 16;
            // For "F:" the language reports the characters with stil 48, while the unit reports
            // the length with stil 64.
            zeile("two characters with a colon") << sprache << "F:" << false << false << false << ab
                                                 << (sprache ? sZeichen : lKurz) << (sprache ? 48 : 64);
            // Three characters is the minimum for both: "Fr" and "" are rejected, and "Fre" is
            // renamed.
            zeile("two characters") << sprache << "Fr" << true << false << false << ab
                                    << (sprache ? sKurz : lKurz) << 64;
            zeile("empty") << sprache << "" << true << false << false << ab << (sprache ? sKurz : lKurz)
                           << 64;
            zeile("three characters") << sprache << "Fre" << true << false << false << um << "" << 0;
            zeile("listed in other case") << sprache << "SPANISH" << true << false << true << ab
                                          << (sprache ? sDoppelt : lDoppelt) << 48;
            // Changing only the case of the own name is a rename. The next row shows that with
            // belegt true, the same change is rejected as a duplicate.
            zeile("own name in other case") << sprache << "FRENCH" << true << false << false << um << "" << 0;
            zeile("own name, only case, exact name taken") << sprache << "FRENCH" << true << false << true
                                                           << ab << (sprache ? sDoppelt : lDoppelt) << 48;
            zeile("taken on disk only")
                << sprache << "Greek" << true << false << true << ab << (sprache ? sDoppelt : lDoppelt) << 48;
            // An unchanged name leads to Nichts with no message.
            zeile("unchanged") << sprache << "French" << true << false << false << nichts << "" << 0;
            // Names are not trimmed: " French " counts as a different name and is renamed.
            zeile("blanks kept") << sprache << " French " << true << false << false << um << "" << 0;
        }
    }
    void umbenennen() {
        QFETCH(bool, sprache);
        QFETCH(QString, neu);
        QFETCH(bool, gueltig);
        QFETCH(bool, geschuetzt);
        QFETCH(bool, belegt);
        // The current name is French, the list holds French and Spanish, and the flags come from
        // the row.
        const UmbenennenLage lage{QStringLiteral("French"),
                                  {QStringLiteral("French"), QStringLiteral("Spanish")},
                                  geschuetzt,
                                  belegt};
        // The same row data goes to the language or the unit rule.
        const UmbenennenEntscheidung e = sprache ? spracheUmbenennenEntscheiden(neu, gueltig, lage)
                                                 : lektionUmbenennenEntscheiden(neu, gueltig, lage);
        QTEST(int(e.weg), "weg");
        QTEST(e.ablehnung.text, "text");
        QTEST(e.ablehnung.stil, "stil");
    }
};

QTEST_GUILESS_MAIN(TestNamensregeln)
#include "tst_namensregeln.moc"
