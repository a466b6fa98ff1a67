/*
 * Runs each case of the table below against the main window with its real windows, and answers
 * every message box by pressing Return. The case's preparation runs first, then the data folder is
 * fingerprinted, then the case's action runs either inside its window or on the main window. The
 * test requires exactly one message with the case's text, whose default button is No, and an
 * unchanged data folder. A fingerprint pairs each path, relative to the folder, with a SHA-1 of
 * its bytes, so any file that is added, removed or altered changes the list.
 */
#include "../widgets/meldungsbeobachter.h"
#include "core/lektionsdatei.h"
#include "core/protokolldatei.h"
#include "hauptfenstertest.h"
#include "shell/datenbefehle.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Every question that deletes or resets data, shown as the program shows it and answered by a user who only
// presses Return: the safe answer is the default, and nothing is gone.
namespace {

// One question to try. The name also names the data row, vorbereiten may be empty and runs before
// the snapshot, and frage is the one message text the action may raise.
struct Fall {
    const char* name;
    std::optional<Fenster> fenster; // none: a command of the main window
    std::function<void(HauptfensterFixture&)> vorbereiten;
    std::function<void(QWidget*, HauptfensterFixture&)> handeln; // in the window, or the main window
    QString frage;
};

// Absolute path under the fixture's data folder, e.g. "da.xlsx" becomes the data folder, a slash,
// then da.xlsx.
QString datei(HauptfensterFixture& f, const QString& relativ) {
    return f.daten.pfad() + u'/' + relativ;
}

// Searches every level below w for a push button with that object name, as findChild does by
// default.
QPushButton* knopf(QWidget* w, const char* name) {
    return w->findChild<QPushButton*>(QLatin1String(name));
}

// Every file under the data folder with what it holds.
QStringList bestand(const QString& ordner) {
    QStringList liste;
    // Hidden entries and those in subfolders count too, so a file written anywhere under the
    // folder is seen.
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        // An entry that can't be opened for reading hashes as empty content.
        const QByteArray inhalt = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        // Strips the folder prefix, so each entry reads as the relative path (leading slash kept),
        // a space and the hex SHA-1.
        liste.append(pfad.mid(ordner.size()) + u' ' +
                     QString::fromLatin1(QCryptographicHash::hash(inhalt, QCryptographicHash::Sha1).toHex()));
    }
    // Sorting makes the comparison independent of the iterator's order.
    liste.sort();
    return liste;
}

// Texts of the SZListe list in order, or an empty list if the window has none.
QStringList eintraege(QWidget* w) {
    QStringList texte;
    if (auto* liste = w->findChild<QListWidget*>(QStringLiteral("SZListe")))
        for (int i = 0; i < liste->count(); ++i)
            texte.append(liste->item(i)->text());
    return texte;
}

// Built on the first call and kept, so the row indices handed out by the data function still point
// at the same cases in the test function.
const QList<Fall>& faelle() {
    static const QList<Fall> alle{
        {"delete language",
         std::nullopt,
         {},
         [](QWidget*, HauptfensterFixture& f) { SpracheLoeschen(f.fenster()); },
         "Deleting the language 'French' you remove all the included units! Do you want to go on?"},
        {"delete unit",
         std::nullopt,
         {},
         [](QWidget*, HauptfensterFixture& f) { LektionLoeschen(f.fenster()); },
         "Should unit 'Lesson 1' really be deleted?"},
        {"reset unit",
         std::nullopt,
         {},
         [](QWidget*, HauptfensterFixture& f) { LektionZuruecksetzen(f.app); },
         "Should unit 'Lesson 1' really be reset and according to that all the previous files about the "
         "Learning Progress be deleted?"},
        {"delete words",
         Fenster::VokabelDisplay,
         {},
         [](QWidget* d, HauptfensterFixture&) {
             // Calls the slot by name through the meta-object system, so the dialog must expose it
             // as an invokable slot.
             QMetaObject::invokeMethod(d, "PMnu_Vokabeln_loeschen_Click");
         },
         "Should the selected word really be deleted?"},
        {"reset protocol", Fenster::Protokoll,
         [](HauptfensterFixture& f) {
             // Stores one protocol entry on disk, so a reset would have a file to change.
             f.app.ProtokollPfad = datei(f, QStringLiteral("Protocol.prk"));
             ProtokollEintrag& e = f.app.ProtokollEintraege[1];
             e.Benutzer = QStringLiteral("pupil");
             e.Sprache = QStringLiteral("French");
             e.Lektion = QStringLiteral("Lesson 1");
             f.app.ProtokollAnzahl = 1;
             // A failing QCOMPARE here only returns from this lambda, which is why nurEingabetaste
             // checks currentTestFailed afterwards.
             QCOMPARE(ProtokollSpeichern(f.app), 1);
         },
         [](QWidget* d, HauptfensterFixture&) { knopf(d, "Reset")->click(); },
         "Should the protocol be reset?"},
        {"language backup over an existing copy", Fenster::SpracheSichern,
         [](HauptfensterFixture& f) {
             // A language folder with one unit at the backup target gives the backup an existing
             // copy to meet.
             f.daten.lektion(QStringLiteral("kopie/French.spr"), QStringLiteral("Older.lek"), 1);
         },
         [](QWidget* d, HauptfensterFixture& f) {
             d->findChild<QLineEdit*>(QStringLiteral("SicherungsOrt"))
                 ->setText(datei(f, QStringLiteral("kopie/")));
             knopf(d, "OKButton")->click();
         },
         "Should the existing copy be overwritten?"},
        {"export over an existing file", Fenster::Export,
         [](HauptfensterFixture& f) { f.daten.datei(QStringLiteral("da.xlsx")); },
         [](QWidget* d, HauptfensterFixture& f) {
             d->findChild<QLineEdit*>(QStringLiteral("Dateiname"))
                 ->setText(datei(f, QStringLiteral("da.xlsx")));
             knopf(d, "cmdExportieren")->click();
         },
         "The file 'da.xlsx' yet exists. Should it be completly replaced by the new file?"},
        {"reset the peculiars", Fenster::SonderzeichenEditor,
         [](HauptfensterFixture& f) { f.app.Sonderzeichen = QStringLiteral("xyz"); },
         [](QWidget* d, HauptfensterFixture&) {
             // The list must look the same after the answer, so the peculiars were not reset.
             const QStringList vorher = eintraege(d);
             knopf(d, "cmdReset")->click();
             QCOMPARE(eintraege(d), vorher);
         },
         "Do you really want to reset the peculiars?"},
    };
    return alle;
}

} // namespace

class TstLoeschfragen : public QObject {
    Q_OBJECT
private slots:
    void nurEingabetaste_data() {
        QTest::addColumn<int>("fall");
        for (int i = 0; i < faelle().size(); ++i)
            QTest::newRow(faelle().at(i).name) << i;
    }
    void nurEingabetaste() {
        QFETCH(int, fall);
        const Fall& c = faelle().at(fall);
        // An empty predicate is passed to the fixture's constructor.
        HauptfensterFixture f(std::function<bool(Fenster)>{}); // the real windows
        FrmVokabelTrainer& haupt = MitEchtenMeldungen(f);
        QVERIFY(QTest::qWaitForWindowActive(&haupt));
        if (c.vorbereiten)
            c.vorbereiten(f);
        // A check that failed inside vorbereiten left only its lambda, so the test stops here
        // before taking the snapshot.
        if (QTest::currentTestFailed())
            return;
        const QStringList vorher = bestand(f.daten.pfad());

        // Every message box, whatever its text, is answered with Return, which takes its default
        // button.
        MeldungsBeobachter beobachter([](const QString&) { return MeldungsBeobachter::Eingabetaste; });
        if (c.fenster)
            QVERIFY(ImFenster(*c.fenster, f.app, &haupt, [&](QDialog* d) { c.handeln(d, f); }));
        else
            c.handeln(&haupt, f);
        QCOMPARE(beobachter.texte(), QStringList{c.frage});
        QCOMPARE(bestand(f.daten.pfad()), vorher);
        // Runs only after the check above found exactly one message, so first() has an element; No
        // as default is what made Return decline.
        QCOMPARE(beobachter.gesehen.first().vorgabe, QMessageBox::No);
    }
};

QTEST_MAIN(TstLoeschfragen)
#include "tst_loeschfragen.moc"
