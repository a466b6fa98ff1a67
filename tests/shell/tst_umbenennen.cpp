/*
 * Tests the rename-language and rename-unit dialogs, opened through the main window's menu actions
 * over a fixture data folder. That folder holds French with three units and Spanish with one.
 * beimDialog installs a handler that runs when a dialog with the given object name appears.
 * umbenennen() uses it to type a name, press OK and record whether the dialog stayed open,
 * cancelling it if so. Each test then compares folder contents, combo entries, the AppState fields
 * that remember the selection, and the messages recorded by the fixture's ui. init() and cleanup()
 * build and drop the whole fixture around every test function.
 */
#include "../quiz/quiztest.h"
#include "core/dateitests.h"
#include "hauptfenstertest.h"
#include "shell/hauptmenue.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace {

// This text is expected whenever the new language name meets a listed language, a file or a folder
// of that name in any letter case. lektionDoppelt plays the same part for units.
const QString sprachDoppelt =
    QStringLiteral("An other language or directory has this name by now. Choose an other name!");
const QString lektionDoppelt = QStringLiteral("An other unit or file has this name yet. Take another name!");

} // namespace

// The rename dialogs, opened from the main window's menus over a temporary data folder.
class TstUmbenennen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialog();
    void spracheUmbenennen_data();
    void spracheUmbenennen();
    void spracheAbgelehnt_data();
    void spracheAbgelehnt();
    void gleicherName();
    void lektionUmbenennen_data();
    void lektionUmbenennen();
    void lektionAbgelehnt_data();
    void lektionAbgelehnt();
    void abbrechen();

private:
    // Holds what the handler saw, because the dialog is already gone when the menu trigger
    // returns.
    struct Ergebnis {
        bool offen = false; // the dialog was still open after OK
        QString feld;       // the new-name box after OK
    };
    // Opens the dialog through the menu item, types the name and presses OK; a dialog still open then is
    // cancelled.
    Ergebnis umbenennen(const char* eintrag, const QString& dialog, const QString& feld, const QString& name);
    // Tests prepare the disk before the first call, since the window lists the languages when it
    // is built.
    FrmVokabelTrainer& fenster() { return f_->fenster(); }
    // Joins the relative path to the fixture's data folder with a '/'.
    QString pfad(const QString& relativ) const { return f_->daten.pfad() + u'/' + relativ; }

    // Kept in an optional so that init() can emplace a new fixture and cleanup() can destroy it,
    // which gives every test function its own data folder.
    std::optional<HauptfensterFixture> f_;
};

void TstUmbenennen::init() {
    f_.emplace(std::function<bool(Fenster)>()); // the real windows
    // The third argument is the unit's entry count. Lesson 2 is made with 4, which
    // lektionUmbenennen later reads back as VokabelAnzahl.
    f_->daten.lektion(QStringLiteral("French.spr"), QStringLiteral("Lesson 1.lek"), 3);
    f_->daten.lektion(QStringLiteral("French.spr"), QStringLiteral("Lesson 2.lek"), 4);
    f_->daten.lektion(QStringLiteral("French.spr"), QStringLiteral("Lesson 3.lek"), 5);
    f_->daten.lektion(QStringLiteral("Spanish.spr"), QStringLiteral("Unidad.lek"), 1);
    // These two values choose French and Lesson 2 as the selection when the window opens.
    f_->app.LetzteSprache = QStringLiteral("French");
    f_->app.LetzteLektion = QStringLiteral("Lesson 2");
}

void TstUmbenennen::cleanup() {
    f_.reset();
}

TstUmbenennen::Ergebnis TstUmbenennen::umbenennen(const char* eintrag, const QString& dialog,
                                                  const QString& feld, const QString& name) {
    Ergebnis e;
    // The guard is installed before the trigger, because the handler fills e while trigger() is
    // still running.
    auto wache = beimDialog(dialog, [&](QDialog* d) {
        auto* f = d->findChild<QLineEdit*>(feld);
        f->setText(name);
        d->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        // Visibility after OK separates an accepted name from a refused one.
        e.offen = d->isVisible();
        e.feld = f->text();
        // A refused dialog is cancelled so that trigger() can return.
        if (d->isVisible())
            d->findChild<QPushButton*>(QStringLiteral("Exit"))->click();
    });
    fenster().menues()->aktion(QString::fromUtf8(eintrag))->trigger();
    // This only warns. The caller's own checks on the returned fields decide whether the test
    // passes.
    if (!wache->gekommen())
        qWarning("the dialog did not come");
    return e;
}

void TstUmbenennen::dialog() {
    fenster();
    auto wache = beimDialog(QStringLiteral("frmSpracheBearbeiten"), [](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Rename language"));
        QCOMPARE(d->findChild<QWidget*>(QStringLiteral("lblInfo"))->property("text").toString(),
                 QStringLiteral("Enter an new name for the language"));
        auto* alt = d->findChild<QLineEdit*>(QStringLiteral("Alter_Sprachen_Name"));
        auto* neu = d->findChild<QLineEdit*>(QStringLiteral("Neuer_Sprachen_Name"));
        QCOMPARE(alt->text(), QStringLiteral("French"));
        QVERIFY(alt->isReadOnly());
        QCOMPARE(neu->text(), QStringLiteral("French"));
        QCOMPARE(neu->selectedText(), QStringLiteral("French")); // typing replaces the whole name
        // This test sets no name limit, so 32 here and 64 for units are the fixture's defaults.
        QCOMPARE(neu->maxLength(), 32);
        QVERIFY(d->findChild<QPushButton*>(QStringLiteral("OK"))->isDefault());
        QCOMPARE(d->findChild<QPushButton*>(QStringLiteral("Exit"))->text(), QStringLiteral("C&ancel"));
        // Escape cancels.
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
    });
    fenster().menues()->aktion(QStringLiteral("Sprache_bearbeiten"))->trigger();
    QVERIFY(wache->gekommen());
    // After Escape the language folder is still there under its old name.
    QVERIFY(QFileInfo(pfad(QStringLiteral("French.spr"))).isDir());

    auto wache2 = beimDialog(QStringLiteral("frmLektionBearbeiten"), [](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Rename the unit"));
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Alter_Lektions_Name"))->text(),
                 QStringLiteral("Lesson 2"));
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Neuer_Lektions_Name"))->maxLength(), 64);
    });
    fenster().menues()->aktion(QStringLiteral("Lek_umb_PM"))->trigger();
    QVERIFY(wache2->gekommen());
}

// The expected lists come back sorted, so "Old French" stays before Spanish and the long name
// moves after it. The last row's 251 'x' plus ".spr" make 255 bytes, the most a name may have. The
// 252 'x' in spracheAbgelehnt make 256 bytes and are refused.
void TstUmbenennen::spracheUmbenennen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("liste");
    QTest::newRow("new name") << "Old French" << QStringList{"Old French", "Spanish"};
    QTest::newRow("letter case only") << "FRENCH" << QStringList{"FRENCH", "Spanish"};
    QTest::newRow("blanks kept") << " French " << QStringList{" French ", "Spanish"};
    QTest::newRow("255 bytes with the ending")
        << QString(251, u'x') << QStringList{"Spanish", QString(251, u'x')};
}

void TstUmbenennen::spracheUmbenennen() {
    QFETCH(QString, name);
    // A limit of 0 lifts the field's limit so the 251-character row can be typed in full.
    f_->app.MaxLenLanguageName = 0; // no limit
    FrmVokabelTrainer& f = fenster();
    const Ergebnis e = umbenennen("Sprache_bearbeiten", QStringLiteral("frmSpracheBearbeiten"),
                                  QStringLiteral("Neuer_Sprachen_Name"), name);
    QVERIFY(!e.offen);
    QVERIFY(f_->ui.meldungen.isEmpty());
    QTEST(listenEintraege(f.sprachen()), "liste");
    QCOMPARE(f.sprachen()->currentText(), name);
    QCOMPARE(f_->app.LetzteSprache, name);
    QCOMPARE(ordnerInhalt(pfad(name + QStringLiteral(".spr"))),
             (QStringList{"Lesson 1.lek", "Lesson 2.lek", "Lesson 3.lek"}));
    // The renamed language shows its last unit.
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("Lesson 3"));
    // The selected unit is loaded from the renamed folder.
    QCOMPARE(f_->app.LektionPfad, pfad(name + QStringLiteral(".spr/Lesson 3.lek")));
}

void TstUmbenennen::spracheAbgelehnt_data() {
    QTest::addColumn<QString>("name");
    // "schutz" write-protects French.spr, a value ending in '/' becomes a folder, any other
    // non-empty value becomes a file, and an empty value prepares nothing.
    QTest::addColumn<QString>("aufPlatte"); // made before the window lists
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stil");
    QTest::newRow("write-protected")
        << "Old French"
        << "schutz"
        << "The language is write-protected and becuse of that it can't be renamed." << 16;
    QTest::newRow("listed, other case") << "SPANISH"
                                        << "" << sprachDoppelt << 48;
    QTest::newRow("a file of that name") << "Greek"
                                         << "Greek.spr" << sprachDoppelt << 48;
    QTest::newRow("a folder in other case") << "Greek"
                                            << "GREEK.SPR/" << sprachDoppelt << 48;
    // A change of letter case alone is refused when a folder with exactly that spelling already
    // exists beside the language.
    QTest::newRow("only case, exact name beside") << "FRENCH"
                                                  << "FRENCH.spr/" << sprachDoppelt << 48;
    QTest::newRow("leading dot")
        << ".French"
        << ""
        << "The language couldn't be renamed. In a langauge's name the following chars "
           "may not occur: \\/:*?\"<>|"
        << 48;
    QTest::newRow("more than 255 bytes") << QString(252, u'x') << ""
                                         << "Language couldn't be renamed." << 48;
}

// Every refusal keeps the dialog open with the typed name; nothing on disk or in the lists changes.
void TstUmbenennen::spracheAbgelehnt() {
    QFETCH(QString, name);
    QFETCH(QString, aufPlatte);
    f_->app.MaxLenLanguageName = 0;
    if (aufPlatte == u"schutz")
        DateiattributSetzen(f_->app, pfad(QStringLiteral("French.spr")), Schreibgeschuetzt);
    else if (aufPlatte.endsWith(u'/'))
        QDir().mkpath(pfad(aufPlatte));
    else if (!aufPlatte.isEmpty())
        f_->daten.datei(aufPlatte);
    FrmVokabelTrainer& f = fenster();
    // The remembered name picks the first entry in any case; this test wants exactly "French".
    f.sprachen()->setCurrentIndex(f.sprachen()->findText(QStringLiteral("French"), Qt::MatchCaseSensitive));
    // Snapshots are taken after selecting, so the comparison shows that the refusal changed
    // nothing.
    const QStringList vorher = ordnerInhalt(f_->daten.pfad());
    const QStringList liste = listenEintraege(f.sprachen());
    const Ergebnis e = umbenennen("Sprache_bearbeiten", QStringLiteral("frmSpracheBearbeiten"),
                                  QStringLiteral("Neuer_Sprachen_Name"), name);
    QVERIFY(e.offen);
    QCOMPARE(e.feld, name);
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QTEST(f_->ui.letzterText(), "text");
    QTEST(f_->ui.meldungen.last().stil, "stil");
    QCOMPARE(f_->ui.meldungen.last().titel, QStringLiteral("Rename language"));
    QCOMPARE(ordnerInhalt(f_->daten.pfad()), vorher);
    QCOMPARE(listenEintraege(f.sprachen()), liste);
    QCOMPARE(f_->app.LetzteSprache, QStringLiteral("French"));
}

// An unchanged name closes the dialog without touching the disk or refreshing the window.
void TstUmbenennen::gleicherName() {
    FrmVokabelTrainer& f = fenster();
    // Lesson 1 is chosen so that a refresh, which selects the last unit, could be seen afterwards.
    f.lektionen()->setCurrentIndex(0);
    for (const char* eintrag : {"Sprache_bearbeiten", "Lektion_bearbeiten"}) {
        // The two menu names differ in their first letter, and that letter picks the dialog and
        // field to use.
        const bool sprache = eintrag[0] == 'S';
        const Ergebnis e = umbenennen(
            eintrag,
            sprache ? QStringLiteral("frmSpracheBearbeiten") : QStringLiteral("frmLektionBearbeiten"),
            sprache ? QStringLiteral("Neuer_Sprachen_Name") : QStringLiteral("Neuer_Lektions_Name"),
            sprache ? QStringLiteral("French") : QStringLiteral("Lesson 1"));
        QVERIFY(!e.offen);
    }
    QVERIFY(f_->ui.meldungen.isEmpty());
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("Lesson 1")); // a refresh would pick the last
}

// Each row's list is sorted and no longer holds Lesson 2. For example, "Aaa" moves to the top.
void TstUmbenennen::lektionUmbenennen_data() {
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("liste");
    QTest::newRow("unit menu") << "Lektion_bearbeiten"
                               << "Vocabulary" << QStringList{"Lesson 1", "Lesson 3", "Vocabulary"};
    QTest::newRow("popup menu") << "Lek_umb_PM"
                                << "Aaa" << QStringList{"Aaa", "Lesson 1", "Lesson 3"};
    QTest::newRow("letter case only") << "Lektion_bearbeiten"
                                      << "LESSON 2" << QStringList{"Lesson 1", "LESSON 2", "Lesson 3"};
}

void TstUmbenennen::lektionUmbenennen() {
    QFETCH(QString, eintrag);
    QFETCH(QString, name);
    FrmVokabelTrainer& f = fenster();
    // The old file's bytes are read first, to prove the rename moves the content unchanged.
    const QByteArray vorher = dateiInhalt(pfad(QStringLiteral("French.spr/Lesson 2.lek")));
    // The temporary QByteArray lives until the end of the full expression, so the pointer stays
    // valid for the whole call.
    const Ergebnis e = umbenennen(eintrag.toUtf8().constData(), QStringLiteral("frmLektionBearbeiten"),
                                  QStringLiteral("Neuer_Lektions_Name"), name);
    QVERIFY(!e.offen);
    QVERIFY(f_->ui.meldungen.isEmpty());
    QTEST(listenEintraege(f.lektionen()), "liste");
    // The unit is selected under its new name and loaded from its new path.
    QCOMPARE(f.lektionen()->currentText(), name);
    QCOMPARE(f_->app.LetzteLektion, name);
    const QString neu = pfad(QStringLiteral("French.spr/") + name + QStringLiteral(".lek"));
    QCOMPARE(f_->app.LektionPfad, neu);
    // The count of 4 comes from init(), where Lesson 2 was made with four entries.
    QCOMPARE(f_->app.VokabelAnzahl, 4);
    QCOMPARE(dateiInhalt(neu), vorher);
}

// "L:" draws the length message rather than the forbidden-character one, so length is checked
// first. The last row repeats a character outside the Basic Multilingual Plane 63 times, at 4
// UTF-8 bytes each. That gives 252 bytes, which with ".lek" come to 256, one over 255.
void TstUmbenennen::lektionAbgelehnt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("aufPlatte");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stil");
    QTest::newRow("write-protected, name unchanged")
        << "Lesson 2"
        << "schutz"
        << "The unit is write-protected and therefore it can't be renamed." << 16;
    QTest::newRow("two characters with a colon")
        << "L:"
        << ""
        << "The name of the unit has to have at least three chars!" << 64;
    QTest::newRow("forbidden character")
        << "Lesson*"
        << ""
        << "The unit couldn't be renamed. In its name following symbols are not allowed: \\/:*?\"<>|" << 48;
    QTest::newRow("listed, other case") << "lesson 3"
                                        << "" << lektionDoppelt << 48;
    QTest::newRow("hidden file of that name") << "Lesson 9"
                                              << ".x" << lektionDoppelt << 48;
    QTest::newRow("a folder of that name") << "Lesson 9"
                                           << "Lesson 9.lek/" << lektionDoppelt << 48;
    QTest::newRow("only case, exact name beside") << "LESSON 2"
                                                  << "LESSON 2.lek" << lektionDoppelt << 48;
    QTest::newRow("more than 255 bytes") << QStringLiteral(u"\U0001F600").repeated(63) << ""
                                         << "The unit could't be renamed." << 48;
}

void TstUmbenennen::lektionAbgelehnt() {
    QFETCH(QString, name);
    QFETCH(QString, aufPlatte);
    // A limit of 0 keeps the field from cutting the long row's name.
    f_->app.MaxLenUnitName = 0;
    const QString ordner = pfad(QStringLiteral("French.spr"));
    if (aufPlatte == u"schutz") {
        // Write protection goes on the unit file itself, while the language rows protect the
        // folder.
        DateiattributSetzen(f_->app, ordner + QStringLiteral("/Lesson 2.lek"), Schreibgeschuetzt);
    } else if (aufPlatte == u".x") {
        // The file is made under the typed name and then renamed to lower case, so that only a
        // check ignoring letter case can find it.
        f_->daten.datei(QStringLiteral("French.spr/") + name + QStringLiteral(".lek"));
        QVERIFY(QFile::rename(ordner + u'/' + name + QStringLiteral(".lek"),
                              ordner + u'/' + name.toLower() + QStringLiteral(".lek")));
    } else if (aufPlatte.endsWith(u'/')) {
        QDir().mkpath(ordner + u'/' + aufPlatte);
    } else if (!aufPlatte.isEmpty()) {
        f_->daten.datei(QStringLiteral("French.spr/") + aufPlatte);
    }
    FrmVokabelTrainer& f = fenster();
    // Lesson 2 is selected with its exact spelling, because a row may add "LESSON 2.lek" beside
    // it.
    f.lektionen()->setCurrentIndex(
        f.lektionen()->findText(QStringLiteral("Lesson 2"), Qt::MatchCaseSensitive));
    const QStringList vorher = ordnerInhalt(ordner);
    const QStringList liste = listenEintraege(f.lektionen());
    const Ergebnis e = umbenennen("Lektion_bearbeiten", QStringLiteral("frmLektionBearbeiten"),
                                  QStringLiteral("Neuer_Lektions_Name"), name);
    QVERIFY(e.offen);
    QCOMPARE(e.feld, name);
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QTEST(f_->ui.letzterText(), "text");
    QTEST(f_->ui.meldungen.last().stil, "stil");
    QCOMPARE(f_->ui.meldungen.last().titel, QStringLiteral("Rename the unit"));
    QCOMPARE(ordnerInhalt(ordner), vorher);
    QCOMPARE(listenEintraege(f.lektionen()), liste);
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("Lesson 2"));
    QCOMPARE(f_->app.LetzteLektion, QStringLiteral("Lesson 2"));
}

// Exit with a new name typed leaves the files and the selection as they were.
void TstUmbenennen::abbrechen() {
    FrmVokabelTrainer& f = fenster();
    auto wache = beimDialog(QStringLiteral("frmLektionBearbeiten"), [](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("Neuer_Lektions_Name"))->setText(QStringLiteral("Other"));
        d->findChild<QPushButton*>(QStringLiteral("Exit"))->click();
    });
    f.menues()->aktion(QStringLiteral("Lektion_bearbeiten"))->trigger();
    QVERIFY(wache->gekommen());
    QCOMPARE(ordnerInhalt(pfad(QStringLiteral("French.spr"))),
             (QStringList{"Lesson 1.lek", "Lesson 2.lek", "Lesson 3.lek"}));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("Lesson 2"));
}

QTEST_MAIN(TstUmbenennen)
#include "tst_umbenennen.moc"
