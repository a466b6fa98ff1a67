/*
 * Tests the unit and language property dialogs as opened from the real main window. The data
 * folder is temporary and holds two French units and one Spanish unit, and the clock is fixed at
 * 10:00 on one day. Each test writes or marks Lesson 2's file as needed and then goes through
 * oeffnen. oeffnen arms a handler for the named dialog, triggers the menu item or status-bar
 * panel, lets the handler check the controls, and closes the dialog by Exit if it is still open.
 * Results are read from the dialog's children by object name, from the file system, and from the
 * messages the fixture's user interface collected.
 */
#include "../quiz/quiztest.h"
#include "../widgets/xdgattrappe.h"
#include "core/allgemeinesdatum.h"
#include "core/dateitests.h"
#include "core/zahlformat.h"
#include "hauptfenstertest.h"
#include "shell/hauptmenue.h"
#include "testausgang.h"
#include "testplatte.h"
#include "widgets/desktop.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <optional>

namespace {

// Reads the generic text property, so labels and line edits are read the same way. The named child
// must exist.
QString text(QDialog* d, const char* name) {
    return d->findChild<QWidget*>(QString::fromUtf8(name))->property("text").toString();
}

QString tipp(QDialog* d, const char* name) {
    return d->findChild<QWidget*>(QString::fromUtf8(name))->toolTip();
}

// The unit dialog and the language dialog name their protection check box differently, so the
// dialog's object name chooses which one to look up.
QCheckBox* kasten(QDialog* d) {
    return d->findChild<QCheckBox*>(d->objectName() == u"frmLekEigenschaften"
                                        ? QStringLiteral("SCHREIBGESCH\u00DCZTE_LEKTION")
                                        : QStringLiteral("S_SCHREIBGESCH\u00DCZTE_Sprache"));
}

// The dialogs' date text of a moment, to the second.
QString datumText(const QDateTime& t) {
    // Going through whole seconds since the epoch drops the milliseconds before datumAus sees the
    // moment.
    return AllgemeinesDatum(datumAus(QDateTime::fromSecsSinceEpoch(t.toSecsSinceEpoch())));
}

} // namespace

// The unit and language properties, opened from the main window over a temporary data folder.
class TstEigenschaften : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void lektion();
    void lektionOeffner_data();
    void lektionOeffner();
    void lektionZustaende_data();
    void lektionZustaende();
    void lektionSchutz_data();
    void lektionSchutz();
    void sprache();
    void spracheSchutz();
    void spracheOhneAttribute();
    void ordnerOeffnen();
    void ordnerOhneDateibrowser();

private:
    FrmVokabelTrainer& fenster() { return f_->fenster(); }
    QString pfad(const QString& relativ) const { return f_->daten.pfad() + u'/' + relativ; }
    // Opens the window through the menu item, runs the action on it, then closes it by Exit.
    bool oeffnen(const char* eintrag, const QString& dialog,
                 const std::function<void(QDialog*)>& aktion = {});
    void lektionSchreiben(const QByteArray& kopf, int woerter, const QByteArray& datum = "1986-02-13");

    // Optional, so init builds a fresh fixture and cleanup destroys it for every test function and
    // data row.
    std::optional<HauptfensterFixture> f_;
};

void TstEigenschaften::init() {
    f_.emplace(std::function<bool(Fenster)>()); // the real windows
    // The fixed clock is 10:00 on the day that the quiz times in the data rows are compared
    // against.
    f_->env.setzeJetzt(QDateTime(QDate(2024, 5, 17), QTime(10, 0)));
    f_->daten.lektion(QStringLiteral("French.spr"), QStringLiteral("Lesson 1.lek"), 3);
    f_->daten.lektion(QStringLiteral("French.spr"), QStringLiteral("Lesson 2.lek"), 4);
    f_->daten.lektion(QStringLiteral("Spanish.spr"), QStringLiteral("Unidad.lek"), 1);
    // The window opens on French. The tests expect its Lesson 2, the file lektionSchreiben
    // rewrites, to be the selected unit.
    f_->app.LetzteSprache = QStringLiteral("French");
}

void TstEigenschaften::cleanup() {
    // Resets the desktop opener that ordnerOeffnen replaces, then drops the fixture.
    setzeDesktopOeffner({});
    f_.reset();
}

bool TstEigenschaften::oeffnen(const char* eintrag, const QString& dialog,
                               const std::function<void(QDialog*)>& aktion) {
    // Armed before the menu item fires, so the handler is in place when the dialog appears. The
    // handler clicks the dialog's own Exit button only when the action left the dialog open.
    auto wache = beimDialog(dialog, [&](QDialog* d) {
        if (aktion)
            aktion(d);
        if (d->isVisible())
            d->findChild<QPushButton*>(dialog == u"frmLekEigenschaften" ? QStringLiteral("LI_Exit")
                                                                        : QStringLiteral("SI_Exit"))
                ->click();
    });
    // The text "panel 1" is not a menu name. It clicks the status bar panel with index 1 instead.
    if (QString::fromUtf8(eintrag) == u"panel 1")
        fenster().StatusBar_PanelClick(1);
    else
        fenster().menues()->aktion(QString::fromUtf8(eintrag))->trigger();
    // Callers wrap this in QVERIFY, so what gekommen reports decides whether the dialog counted as
    // opened.
    return wache->gekommen();
}

// Rewrites Lesson 2 with a version header holding kopf, followed by woerter word lines, each ended
// by CRLF. Each word line holds a "1" field, the word, a meaning and an empty field, then two
// blocks of a 10, four zeros, datum and four copies of the fixed default date. With woerter 2 the
// file has three lines in all.
void TstEigenschaften::lektionSchreiben(const QByteArray& kopf, int woerter, const QByteArray& datum) {
    QFile f(pfad(QStringLiteral("French.spr/Lesson 2.lek")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("\"V 3.0\" \"" + kopf + "\"\r\n");
    for (int i = 1; i <= woerter; ++i) {
        QByteArray z = "\"1\" \"wort" + QByteArray::number(i) + "\" \"word\" \"\"";
        for (int r = 0; r < 2; ++r) {
            z += " \"10\"";
            for (int k = 0; k < 4; ++k)
                z += " \"0\"";
            z += " \"" + datum + "\"";
            for (int k = 0; k < 4; ++k)
                z += " \"1986-02-13\"";
        }
        f.write(z + "\r\n");
    }
}

void TstEigenschaften::lektion() {
    // The header holds three moments joined by <<>>. The checks below read them as created, last
    // edited and last quizzed. Every word carries the fixed day as its date.
    lektionSchreiben("2024-01-01 00:00:00<<>>2024-02-03 04:05:06<<>>2024-05-17 08:30:00", 4, "2024-05-17");
    FrmVokabelTrainer& f = fenster();
    QVERIFY(oeffnen("Lek_Info", QStringLiteral("frmLekEigenschaften"), [&](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Properties of the unit"));
        QCOMPARE(text(d, "LI_Lektionsname"), QStringLiteral("Lesson 2"));
        QCOMPARE(text(d, "LI_Sprache"), QStringLiteral("French"));
        QCOMPARE(text(d, "LI_Lernstatus"),
                 f_->app.LektionNoteTextFL + QStringLiteral("  -  ") + f_->app.LektionNoteTextEN);
        QVERIFY(text(d, "LI_Lernstatus").startsWith(QStringLiteral("FL: ")));
        QCOMPARE(text(d, "L_VOKABELANZAHL"), QStringLiteral("4"));
        QCOMPARE(text(d, "L_ERSTELLT"), datumText(QDateTime(QDate(2024, 1, 1), QTime(0, 0))));
        QCOMPARE(text(d, "L_LETZTESEDITIEREN"), datumText(QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6))));
        QCOMPARE(text(d, "L_LETZTEABFRAGE"), datumText(QDateTime(QDate(2024, 5, 17), QTime(8, 30))));
        // A last quiz at 08:30 on the same day as the fixed clock's 10:00 reads as today.
        QCOMPARE(tipp(d, "L_LETZTEABFRAGE"), QStringLiteral("Last quiz was today"));
        QCOMPARE(text(d, "L_Version"), QStringLiteral("V 3.0"));
        QCOMPARE(text(d, "L_DateiGroesse"), DateigroesseText(f_->app.LektionPfad, 2, false));
        QCOMPARE(text(d, "L_ORT"), pfad(QStringLiteral("French.spr/Lesson 2.lek")));
        // The location's tooltip repeats its full path text.
        QCOMPARE(tipp(d, "L_ORT"), text(d, "L_ORT"));
        QVERIFY(!kasten(d)->isChecked());
        auto* exit = d->findChild<QPushButton*>(QStringLiteral("LI_Exit"));
        QVERIFY(exit->isDefault());
        QCOMPARE(tipp(d, "OrdnerOeffnen"), QStringLiteral("Open language directory"));
    }));
    QVERIFY(f_->ui.meldungen.isEmpty());
    // Opening and closing the dialog leaves the unit selection as it was.
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("Lesson 2"));
}

void TstEigenschaften::lektionOeffner_data() {
    QTest::addColumn<QString>("eintrag");
    QTest::newRow("unit menu") << "Lek_Info";
    QTest::newRow("popup menu") << "Lek_Eigenschaften_PM";
    QTest::newRow("status bar") << "panel 1";
}

void TstEigenschaften::lektionOeffner() {
    QFETCH(QString, eintrag);
    fenster();
    QVERIFY(oeffnen(eintrag.toUtf8().constData(), QStringLiteral("frmLekEigenschaften")));
}

void TstEigenschaften::lektionZustaende_data() {
    QTest::addColumn<int>("woerter");
    QTest::addColumn<QByteArray>("abgefragt");
    QTest::addColumn<QString>("lernstand");
    QTest::addColumn<QString>("letzte");
    QTest::addColumn<QString>("letzteTipp");
    const QString keinWort = QStringLiteral("<No word available>");
    // With no words, all three fields show the no-word text, even though the quiz time falls on
    // the fixed day.
    QTest::newRow("no words") << 0 << QByteArray("2024-05-17 08:30:00") << keinWort << keinWort << keinWort;
    // A quiz time on the same fixed default date that lektionSchreiben uses for the word fields
    // reads as never quizzed.
    QTest::newRow("never quizzed") << 2 << QByteArray("1986-02-13 00:00:00") << "FL: F  -  EN: F"
                                   << "<Unknown>"
                                   << "The unit wasn't quizzed yet";
    // Only 46 hours lie between this quiz time and the fixed clock, yet the expected text says 2
    // days.
    QTest::newRow("quizzed two days ago")
        << 2 << QByteArray("2024-05-15 12:00:00") << "FL: F  -  EN: F"
        << datumText(QDateTime(QDate(2024, 5, 15), QTime(12, 0))) << "Last quiz was 2 days ago";
}

void TstEigenschaften::lektionZustaende() {
    QFETCH(int, woerter);
    QFETCH(QByteArray, abgefragt);
    // Created and last edited both hold the fixed default date, which every row expects to show as
    // <Unknown>.
    lektionSchreiben("1986-02-13 00:00:00<<>>1986-02-13 00:00:00<<>>" + abgefragt, woerter);
    fenster();
    QVERIFY(oeffnen("Lek_Info", QStringLiteral("frmLekEigenschaften"), [](QDialog* d) {
        QTEST(text(d, "LI_Lernstatus"), "lernstand");
        QTEST(text(d, "L_LETZTEABFRAGE"), "letzte");
        QTEST(tipp(d, "L_LETZTEABFRAGE"), "letzteTipp");
        QCOMPARE(text(d, "L_ERSTELLT"), QStringLiteral("<Unknown>"));
        QCOMPARE(text(d, "L_LETZTESEDITIEREN"), QStringLiteral("<Unknown>"));
    }));
}

void TstEigenschaften::lektionSchutz_data() {
    QTest::addColumn<bool>("vorher");
    QTest::addColumn<int>("klick");      // 0 untouched, 1 toggled
    QTest::addColumn<int>("schliessen"); // 0 Exit, 1 Escape, 2 close box
    QTest::newRow("tick, Exit") << false << 1 << 0;
    QTest::newRow("tick, Escape") << false << 1 << 1;
    QTest::newRow("tick, close box") << false << 1 << 2;
    QTest::newRow("untick") << true << 1 << 0;
    QTest::newRow("untouched, protected") << true << 0 << 0;
    QTest::newRow("untouched, open") << false << 0 << 1;
}

// Every way of closing applies the box; the file's owner write bit is what the program then reads.
void TstEigenschaften::lektionSchutz() {
    QFETCH(bool, vorher);
    QFETCH(int, klick);
    QFETCH(int, schliessen);
    const QString datei = pfad(QStringLiteral("French.spr/Lesson 2.lek"));
    DateiattributSetzen(f_->app, datei, vorher ? Schreibgeschuetzt : Normal);
    fenster();
    QVERIFY(oeffnen("Lek_Info", QStringLiteral("frmLekEigenschaften"), [&](QDialog* d) {
        QCOMPARE(kasten(d)->isChecked(), vorher);
        if (klick)
            kasten(d)->click();
        if (schliessen == 1)
            QTest::keyClick(d, Qt::Key_Escape);
        else if (schliessen == 2)
            d->close();
    }));
    // The result is vorher flipped by a click. Protected and clicked gives false; unprotected and
    // untouched stays false.
    const bool nachher = vorher != bool(klick);
    QCOMPARE(IstSchreibgeschuetzt(datei), nachher);
    // Checks the file's owner write bit directly, as well as through IstSchreibgeschuetzt.
    QCOMPARE(bool(QFileInfo(datei).permissions() & QFileDevice::WriteOwner), !nachher);
    QVERIFY(f_->ui.meldungen.isEmpty());
    // The delete command respects it.
    f_->ui.antworten = {UserInterface::No};
    fenster().menues()->aktion(QStringLiteral("Lektion_l\u00F6schen"))->trigger();
    QCOMPARE(
        f_->ui.letzterText().startsWith(QStringLiteral("The unit which is to be deleted is write-protected")),
        nachher);
}

void TstEigenschaften::sprache() {
    FrmVokabelTrainer& f = fenster();
    QVERIFY(oeffnen("Spr_Info", QStringLiteral("frmSprEigenschaften"), [&](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Properties of the language"));
        QCOMPARE(text(d, "SI_Sprachenname"), QStringLiteral("French"));
        QCOMPARE(text(d, "S_Lektionen"), QStringLiteral("2"));
        QCOMPARE(text(d, "S_ORT"), f_->daten.pfad() + u'/'); // the user path, not the language folder
        QCOMPARE(tipp(d, "S_ORT"), f_->daten.pfad() + u'/');
        // The created field shows the language folder's modification time, to the second.
        QCOMPARE(text(d, "S_Erstellt"),
                 datumText(QFileInfo(pfad(QStringLiteral("French.spr"))).lastModified()));
        QVERIFY(!kasten(d)->isChecked());
        QCOMPARE(tipp(d, "OrdnerOeffnen"), QStringLiteral("Open user path"));
    }));
    QVERIFY(f_->ui.meldungen.isEmpty());
    // The language selection is still French after the dialog closes.
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("French"));
}

// The language's mark guards it against rename and delete; its units stay writable.
void TstEigenschaften::spracheSchutz() {
    FrmVokabelTrainer& f = fenster();
    QVERIFY(
        oeffnen("Spr_Info", QStringLiteral("frmSprEigenschaften"), [](QDialog* d) { kasten(d)->click(); }));
    QVERIFY(IstSchreibgeschuetzt(f_->app.SprachePfad));
    QVERIFY(!IstSchreibgeschuetzt(f_->app.LektionPfad));
    // The rename dialog gets a new name and OK. If it is still open after OK, it is rejected so
    // the test can go on.
    auto wache = beimDialog(QStringLiteral("frmSpracheBearbeiten"), [](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("Neuer_Sprachen_Name"))->setText(QStringLiteral("Latin"));
        d->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        if (d->isVisible())
            d->reject();
    });
    f.menues()->aktion(QStringLiteral("Sprache_bearbeiten"))->trigger();
    QCOMPARE(f_->ui.letzterText(),
             QStringLiteral("The language is write-protected and becuse of that it can't be renamed."));
    // Delete is refused in the same way, and the unit file stays in place.
    f.menues()->aktion(QStringLiteral("Sprache_l\u00F6schen"))->trigger();
    QCOMPARE(f_->ui.letzterText(),
             QStringLiteral("The language is write-protected and therefore it can't be deleted."));
    QVERIFY(QFileInfo(pfad(QStringLiteral("French.spr/Lesson 2.lek"))).exists());
    // Shown ticked next time; clearing it lifts the guard.
    QVERIFY(oeffnen("Spr_Info", QStringLiteral("frmSprEigenschaften"), [](QDialog* d) {
        QVERIFY(kasten(d)->isChecked());
        kasten(d)->click();
    }));
    QVERIFY(!IstSchreibgeschuetzt(f_->app.SprachePfad));
}

// Where the file system can't hold the mark, setting it says so; leaving it clear says nothing.
void TstEigenschaften::spracheOhneAttribute() {
    // Mounts a file system without attribute support at a new language folder. If it can't be
    // mounted, the test is skipped.
    Testplatte platte(pfad(QStringLiteral("Latin.spr")), Testplatte::OhneAttribute);
    if (!platte.bereit())
        MORV_NICHT_HIER("mounting a test file system needs root");
    f_->daten.lektion(QStringLiteral("Latin.spr"), QStringLiteral("Lectio.lek"), 1);
    f_->app.LetzteSprache = QStringLiteral("Latin");
    fenster();
    // Opening and leaving with the box untouched raises no message.
    QVERIFY(oeffnen("Spr_Info", QStringLiteral("frmSprEigenschaften")));
    QVERIFY(f_->ui.meldungen.isEmpty());
    QVERIFY(
        oeffnen("Spr_Info", QStringLiteral("frmSprEigenschaften"), [](QDialog* d) { kasten(d)->click(); }));
    // Ticking the box brings exactly one error message, and the folder stays unmarked.
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QCOMPARE(f_->ui.letzterText(), QStringLiteral("The attribute couldn't be set!"));
    QCOMPARE(f_->ui.meldungen.last().stil, 48);
    QCOMPARE(f_->ui.meldungen.last().titel, QStringLiteral("Error"));
    QVERIFY(!IstSchreibgeschuetzt(f_->app.SprachePfad));
}

void TstEigenschaften::ordnerOeffnen() {
    QList<QUrl> geoeffnet;
    bool gelingt = true;
    // The replaced opener records each URL it gets and reports gelingt as its success.
    setzeDesktopOeffner([&](const QUrl& u) {
        geoeffnet.append(u);
        return gelingt;
    });
    fenster();
    // The unit dialog comes first, then the language dialog. The recorded order below follows this
    // loop.
    for (const char* eintrag : {"Lek_Info", "Spr_Info"}) {
        const QString dialog =
            eintrag[0] == 'L' ? QStringLiteral("frmLekEigenschaften") : QStringLiteral("frmSprEigenschaften");
        QVERIFY(oeffnen(eintrag, dialog, [](QDialog* d) {
            d->findChild<QToolButton*>(QStringLiteral("OrdnerOeffnen"))->click();
        }));
    }
    // The unit dialog opens its language folder and the language dialog opens the user path, both
    // with a trailing slash.
    QCOMPARE(geoeffnet, (QList<QUrl>{QUrl::fromLocalFile(pfad(QStringLiteral("French.spr/"))),
                                     QUrl::fromLocalFile(f_->daten.pfad() + u'/')}));
    QVERIFY(f_->ui.meldungen.isEmpty());
    gelingt = false;
    // With a failing opener, the dialog stays open and one message appears, titled like the
    // language dialog.
    QVERIFY(oeffnen("Spr_Info", QStringLiteral("frmSprEigenschaften"), [](QDialog* d) {
        d->findChild<QToolButton*>(QStringLiteral("OrdnerOeffnen"))->click();
        QVERIFY(d->isVisible());
    }));
    QCOMPARE(f_->ui.meldungen.size(), 1);
    QCOMPARE(f_->ui.letzterText(),
             QStringLiteral("The directory '") + f_->daten.pfad() + QStringLiteral("/' couldn't be opened."));
    QCOMPARE(f_->ui.meldungen.last().titel, QStringLiteral("Properties of the language"));
}

// The desktop's opener says only after it started that no program opens the folder; the user hears it,
// also when the dialog has closed meanwhile.
void TstEigenschaften::ordnerOhneDateibrowser() {
    XdgAttrappe xdg;
    // The helper must be ready before the click, or the opener has nothing to call.
    QVERIFY(xdg.bereit());
    xdg.antworten(3);
    fenster();
    QVERIFY(oeffnen("Spr_Info", QStringLiteral("frmSprEigenschaften"), [](QDialog* d) {
        d->findChild<QToolButton*>(QStringLiteral("OrdnerOeffnen"))->click();
    }));
    // QTRY_COMPARE keeps the event loop turning until the message appears or its timeout ends.
    QTRY_COMPARE(f_->ui.meldungen.size(), 1);
    // The opener was given exactly the user path with its trailing slash, and nothing else.
    QCOMPARE(xdg.gegeben(), QStringList{f_->daten.pfad() + u'/'});
    QCOMPARE(f_->ui.letzterText(),
             QStringLiteral("The directory '") + f_->daten.pfad() + QStringLiteral("/' couldn't be opened."));
    QCOMPARE(f_->ui.meldungen.last().titel, QStringLiteral("Properties of the language"));
}

int main(int argc, char** argv) {
    // Uses QApplication rather than QCoreApplication, since the tests build widgets.
    return Testausgang::ausfuehren<QApplication, TstEigenschaften>(argc, argv);
}
#include "tst_eigenschaften.moc"
