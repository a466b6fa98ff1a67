/*
 * Tests the language backup dialog, opened by the main window's SprSafe menu action, over a data
 * folder with two languages: French with two lessons and Spanish with one. Nearly every test goes
 * through sichern(ziel, vorher). It arranges for a script to run when the dialog appears, fills
 * the path box, presses OK, records whether the dialog stayed open and what the box held, and
 * cancels the dialog if it is still open. The checks cover the copy on disk, the remembered folder
 * in the settings (read raw, with - for none), the scripted messages and answers, and the help
 * link. init() builds a fresh main-window fixture and backup folder for each test, and cleanup()
 * resets the file-chooser and help-opener hooks.
 */
#include "../quiz/quiztest.h"
#include "core/dateitests.h"
#include "core/einstellungstabelle.h"
#include "hauptfenstertest.h"
#include "shell/hauptmenue.h"
#include "testausgang.h"
#include "testplatte.h"
#include "widgets/desktop.h"
#include "widgets/hilfe.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <optional>

namespace {

const QString titel = QStringLiteral("Save language");
// Shared by several rows of the refusal and failure tests, which compare the whole message text.
const QString zugriff =
    QStringLiteral("Access denied! Perhaps in the selected path one or more write-protected files exist.");
const QString inSichSelbst = QStringLiteral("The language can't be saved into its own directory or one of "
                                            "its sub-directories. Choose an other path!");

QLineEdit* ort(QDialog* d) {
    return d->findChild<QLineEdit*>(QStringLiteral("SicherungsOrt"));
}

} // namespace

// The language backup dialog, opened from the File menu over a temporary data folder.
class TstSpracheSichern : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialog();
    void sichern();
    void relativGemerkt();
    void gemerkterOrdnerFehlt();
    void abgelehnt_data();
    void abgelehnt();
    void bestehendeKopie_data();
    void bestehendeKopie();
    void fehlschlag_data();
    void fehlschlag();
    void hilfe();

private:
    // What sichern() saw right after OK, read before an open dialog is cancelled.
    struct Lauf {
        bool offen = false; // still open after OK
        QString ort;        // the path box after OK
    };
    // Opens the dialog from the File menu, puts the path into its box (unless null) and presses OK.
    Lauf sichern(const QString& ziel, const std::function<void(QDialog*)>& vorher = {});
    // Absolute path below the fixture's user data folder.
    QString pfad(const QString& relativ) const { return f_->daten.pfad() + u'/' + relativ; }
    // The raw stored LetzterSpeicherort, or - when none is stored, so that an empty stored value
    // can still be told apart from no value.
    QString gespeichert() const {
        return Einstellungsspeicher()
            .roh(Einstellung::Einstellungen, u"LetzterSpeicherort")
            .value_or(u"-"_qs);
    }

    std::optional<HauptfensterFixture> f_;
    // An existing, empty folder outside the data folder, used as the usual backup target.
    QString sicherung_;
};

void TstSpracheSichern::init() {
    f_.emplace(std::function<bool(Fenster)>()); // the real windows
    // ProgrammPfad is created, so relativGemerkt can back up below it.
    f_->app.ProgrammPfad = f_->env.pfad(QStringLiteral("programm"));
    QDir().mkpath(f_->app.ProgrammPfad);
    // French gets two lessons and Spanish one; LetzteSprache makes French the language the dialog
    // offers.
    f_->daten.lektion(QStringLiteral("French.spr"), QStringLiteral("Lesson 1.lek"), 3);
    f_->daten.lektion(QStringLiteral("French.spr"), QStringLiteral("Lesson 2.lek"), 4);
    f_->daten.lektion(QStringLiteral("Spanish.spr"), QStringLiteral("Unidad.lek"), 1);
    f_->app.LetzteSprache = QStringLiteral("French");
    sicherung_ = f_->env.pfad(QStringLiteral("sicherung"));
    QDir().mkpath(sicherung_);
}

void TstSpracheSichern::cleanup() {
    // The hooks are reset before the fixture goes, so no lambda from a test, with its captured
    // locals, outlives that test.
    setzeDateiAuswahl({});
    setzeHilfeOeffner({});
    f_.reset();
}

TstSpracheSichern::Lauf TstSpracheSichern::sichern(const QString& ziel,
                                                   const std::function<void(QDialog*)>& vorher) {
    Lauf l;
    // The script is registered before trigger(), since the dialog appears as a result of it; l is
    // captured by reference and filled by the script.
    auto wache = beimDialog(QStringLiteral("frmSpracheSichern"), [&](QDialog* d) {
        if (vorher)
            vorher(d);
        // A null ziel keeps the path the dialog proposed, while an empty but non-null one clears
        // the box.
        if (!ziel.isNull())
            ort(d)->setText(ziel);
        d->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        l.offen = d->isVisible();
        l.ort = ort(d)->text();
        // A dialog left open after a refusal is cancelled, so it does not stay open past this run.
        if (d->isVisible())
            d->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
    });
    f_->fenster().menues()->aktion(QStringLiteral("SprSafe"))->trigger();
    // Only a warning: if the dialog never came, l keeps its defaults, closed with an empty box,
    // and the caller's checks fail on those.
    if (!wache->gekommen())
        qWarning("the dialog did not come");
    return l;
}

void TstSpracheSichern::dialog() {
    f_->fenster();
    auto wache = beimDialog(QStringLiteral("frmSpracheSichern"), [this](QDialog* d) {
        QCOMPARE(d->windowTitle(), titel);
        QCOMPARE(d->findChild<QWidget*>(QStringLiteral("lblInfo"))->property("text").toString(),
                 QStringLiteral("Save language, units and words"));
        auto* sprache = d->findChild<QLineEdit*>(QStringLiteral("SprachenName"));
        QCOMPARE(sprache->text(), QStringLiteral("French"));
        QVERIFY(sprache->isReadOnly());
        // Nothing remembered yet: the user path.
        QCOMPARE(ort(d)->text(), f_->daten.pfad() + u'/');
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("OKButton"));
        QVERIFY(ok->isDefault());
        // The dialog may be up before the window system made it active (a slow, sanitized build).
        QTRY_VERIFY(ok->hasFocus());
        QCOMPARE(d->findChild<QToolButton*>(QStringLiteral("OrdnerWaehlen"))->toolTip(),
                 QStringLiteral("Choose path"));
        // The folder chooser: a folder that exists is taken with a trailing separator, a cancel changes
        // nothing.
        QStringList antworten{sicherung_, QString(), f_->env.pfad(QStringLiteral("weg"))};
        setzeDateiAuswahl([&](const QString& t, const QString&) {
            // Any other title gets ?, so a chooser opened with another title would show up as a
            // wrong path.
            return t == u"Select a path" ? antworten.takeFirst() : QStringLiteral("?");
        });
        auto* waehlen = d->findChild<QToolButton*>(QStringLiteral("OrdnerWaehlen"));
        for (int i = 0; i < 3; ++i) {
            waehlen->click();
            QCOMPARE(ort(d)->text(), sicherung_ + u'/');
        }
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
    });
    f_->fenster().menues()->aktion(QStringLiteral("SprSafe"))->trigger();
    QVERIFY(wache->gekommen());
    // Escape leaves no copy behind and stores no folder.
    QVERIFY(ordnerInhalt(sicherung_).isEmpty());
    QCOMPARE(gespeichert(), QStringLiteral("-"));
}

void TstSpracheSichern::sichern() {
    // A loose file and a subfolder with audio show that the copy includes files other than lessons
    // and goes into subfolders.
    f_->daten.datei(QStringLiteral("French.spr/notes.txt"));
    QDir().mkpath(pfad(QStringLiteral("French.spr/Audio")));
    f_->daten.datei(QStringLiteral("French.spr/Audio/a.mp3"));
    const Lauf l = sichern(sicherung_); // typed without a trailing separator
    QVERIFY(!l.offen);
    QVERIFY(f_->ui.meldungen.isEmpty());
    const QString kopie = sicherung_ + QStringLiteral("/French.spr");
    QCOMPARE(ordnerInhalt(kopie), (QStringList{"Audio", "Lesson 1.lek", "Lesson 2.lek", "notes.txt"}));
    QCOMPARE(ordnerInhalt(kopie + QStringLiteral("/Audio")), QStringList{"a.mp3"});
    QCOMPARE(dateiInhalt(kopie + QStringLiteral("/Lesson 2.lek")),
             dateiInhalt(pfad(QStringLiteral("French.spr/Lesson 2.lek"))));
    // The folder is remembered as typed, without a trailing separator.
    QCOMPARE(gespeichert(), sicherung_);
}

// Below the program folder the folder is kept relative to it and found there again.
void TstSpracheSichern::relativGemerkt() {
    const QString ziel = f_->app.ProgrammPfad + QStringLiteral("/backup");
    QDir().mkpath(ziel);
    QVERIFY(!sichern(ziel + u'/').offen);
    // ProgrammPfad/backup/ is remembered as just backup.
    QCOMPARE(gespeichert(), QStringLiteral("backup"));
    QVERIFY(QFileInfo(ziel + QStringLiteral("/French.spr/Lesson 1.lek")).exists());
    // The second run keeps the proposed path, which must be the remembered folder made absolute
    // again, with a trailing separator.
    const Lauf l = sichern(QString(), [&](QDialog* d) { QCOMPARE(ort(d)->text(), ziel + u'/'); });
    QVERIFY(!l.offen); // the existing copy, overwritten after the (scripted) Yes
    QCOMPARE(f_->ui.letzterText(), QStringLiteral("Should the existing copy be overwritten?"));
    // The overwrite question defaults to No.
    QVERIFY(f_->ui.meldungen.last().neinVorgabe);
}

void TstSpracheSichern::gemerkterOrdnerFehlt() {
    // Remembers a folder that does not exist; the dialog falls back to the user data path, and OK
    // there is refused because that folder holds French.spr itself.
    Einstellungsspeicher().schreibe(Einstellung::LetzterSpeicherort, f_->env.pfad(QStringLiteral("weg")));
    const Lauf l = sichern(QString(), [&](QDialog* d) { QCOMPARE(ort(d)->text(), f_->daten.pfad() + u'/'); });
    QVERIFY(l.offen); // the user path holds the language itself
    QCOMPARE(f_->ui.letzterText(), inSichSelbst);
}

void TstSpracheSichern::abgelehnt_data() {
    // The paths are relative to the test environment and made absolute in abgelehnt(); keine marks
    // the case of a language folder with no lessons.
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << ""
                           << "No valid/existing path selected.";
    QTest::newRow("missing folder") << "weg/"
                                    << "No valid/existing path selected.";
    QTest::newRow("the user path") << "daten/" << inSichSelbst;
    // The .. leads back to the user data folder, so this path must be refused like the plain one.
    QTest::newRow("the user path, written otherwise") << "daten/Spanish.spr/../" << inSichSelbst;
    QTest::newRow("inside the language") << "daten/French.spr" << inSichSelbst;
    QTest::newRow("no units") << "keine"
                              << "No unit is existing!";
}

// Every refusal leaves the dialog open with its text, the disk and the setting as they were.
void TstSpracheSichern::abgelehnt() {
    QFETCH(QString, ziel);
    // Latin.spr exists but is empty, and the target is a valid backup folder, so only the missing
    // units cause the refusal.
    if (ziel == u"keine") {
        f_->app.LetzteSprache = QStringLiteral("Latin");
        QDir().mkpath(pfad(QStringLiteral("Latin.spr")));
        ziel = sicherung_;
    } else if (!ziel.isEmpty()) {
        ziel = f_->env.pfad(ziel);
    }
    const QStringList vorher = ordnerInhalt(f_->daten.pfad());
    const Lauf l = sichern(ziel);
    QVERIFY(l.offen);
    // The box keeps exactly what was typed.
    QCOMPARE(l.ort, ziel);
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QTEST(f_->ui.letzterText(), "text");
    QCOMPARE(f_->ui.meldungen.last().stil, 16);
    QCOMPARE(f_->ui.meldungen.last().titel, titel);
    QCOMPARE(ordnerInhalt(f_->daten.pfad()), vorher);
    QVERIFY(ordnerInhalt(sicherung_).isEmpty());
    QCOMPARE(gespeichert(), QStringLiteral("-"));
}

void TstSpracheSichern::bestehendeKopie_data() {
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("schutz"); // "copy": the copy's folder; "file": one file in it
    QTest::addColumn<bool>("offen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("lesson1"); // Lesson 1.lek of the copy afterwards: "alt" or "neu"
    QTest::newRow("Yes") << int(UserInterface::Yes) << "" << false
                         << "Should the existing copy be overwritten?" << QByteArray("neu");
    QTest::newRow("No") << int(UserInterface::No) << "" << true << "Should the existing copy be overwritten?"
                        << QByteArray("alt");
    QTest::newRow("write-protected copy")
        << int(UserInterface::Yes) << "copy" << true
        << "The existing copy of this language is write-protcted and because of that it can't be overwritten."
        << QByteArray("alt");
    QTest::newRow("write-protected file in the copy")
        << int(UserInterface::Yes) << "file" << true << zugriff << QByteArray("alt");
}

// An existing copy is updated after a Yes: its files are replaced, files only in it stay.
void TstSpracheSichern::bestehendeKopie() {
    QFETCH(int, antwort);
    QFETCH(QString, schutz);
    const QString kopie = sicherung_ + QStringLiteral("/French.spr");
    // The earlier copy holds an old Lesson 1.lek and Old.lek, a file that exists only in the copy;
    // both contain alt.
    QDir().mkpath(kopie);
    for (const char* n : {"Lesson 1.lek", "Old.lek"}) {
        QFile f(kopie + u'/' + QLatin1String(n));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    // Write protection goes either on the copy's folder, passed with a trailing separator, or on
    // one file in it.
    if (schutz == u"copy")
        DateiattributSetzen(f_->app, kopie + u'/', Schreibgeschuetzt);
    else if (schutz == u"file")
        DateiattributSetzen(f_->app, kopie + QStringLiteral("/Lesson 1.lek"), Schreibgeschuetzt);
    f_->ui.antworten = {antwort};
    // A path with a trailing separator is accepted as well.
    const Lauf l = sichern(sicherung_ + u'/');
    QTEST(l.offen, "offen");
    QTEST(f_->ui.letzterText(), "text");
    QFETCH(QByteArray, lesson1);
    if (lesson1 == "neu")
        QCOMPARE(dateiInhalt(kopie + QStringLiteral("/Lesson 1.lek")),
                 dateiInhalt(pfad(QStringLiteral("French.spr/Lesson 1.lek"))));
    else
        QCOMPARE(dateiInhalt(kopie + QStringLiteral("/Lesson 1.lek")), QByteArray("alt"));
    QCOMPARE(dateiInhalt(kopie + QStringLiteral("/Old.lek")), QByteArray("alt"));
    // The folder is remembered only when the copy succeeded and the dialog closed.
    QCOMPARE(gespeichert(), l.offen ? QStringLiteral("-") : sicherung_);
}

void TstSpracheSichern::fehlschlag_data() {
    QTest::addColumn<bool>("nurLesen");
    QTest::addColumn<QString>("text");
    QTest::newRow("no write access") << true << zugriff;
    QTest::newRow("full disk") << false << "The language couldn't be saved.";
}

void TstSpracheSichern::fehlschlag() {
    QFETCH(bool, nurLesen);
    // Testplatte sets up a small file system at the backup folder; setting it up needs root, as
    // the message says.
    Testplatte platte(sicherung_, Testplatte::Klein);
    if (!platte.bereit())
        MORV_NICHT_HIER("mounting a test file system needs root");
    if (nurLesen)
        QVERIFY(platte.nurLesen());
    else
        f_->daten.lektion(QStringLiteral("French.spr"), QStringLiteral("Lesson 3.lek"), 400);
    const Lauf l = sichern(sicherung_ + u'/');
    QVERIFY(l.offen);
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QTEST(f_->ui.letzterText(), "text");
    QCOMPARE(f_->ui.meldungen.last().stil, 48);
    QCOMPARE(gespeichert(), QStringLiteral("-"));
    if (!nurLesen) // what was copied stays, each file whole
        QVERIFY(!ordnerInhalt(sicherung_ + QStringLiteral("/French.spr"))
                     .contains(QStringLiteral("Lesson 3.lek")));
}

void TstSpracheSichern::hilfe() {
    f_->app.HilfePfad = f_->env.pfad(QStringLiteral("Help.html"));
    f_->daten.datei(QStringLiteral("../Help.html"));
    QList<QUrl> geoeffnet;
    // Records every URL the help opener receives instead of opening it.
    setzeHilfeOeffner([&](const QUrl& u) {
        geoeffnet.append(u);
        return true;
    });
    const Lauf l = sichern(QString(), [](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("cmdHelp"))->click();
        // Help leaves the dialog open, and sichern() then cancels it, so no copy is made.
        QVERIFY(d->isVisible());
    });
    QCOMPARE(geoeffnet.size(), 1);
    QCOMPARE(geoeffnet.first().fragment(), QStringLiteral("15"));
    QVERIFY(l.offen);
}

int main(int argc, char** argv) {
    return Testausgang::ausfuehren<QApplication, TstSpracheSichern>(argc, argv);
}
#include "tst_sprachesichern.moc"
