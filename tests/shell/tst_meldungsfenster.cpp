/*
 * Runs each scenario in a table against the real main window and real message boxes, and checks
 * every message raised while the scenario's dialog is open. Each Fall names a window, an optional
 * setup step on the fixture and an action done inside the opened dialog. A MeldungsBeobachter
 * answers every question with Yes, so each scenario goes past its confirmation and on to the
 * follow-up message. The recorded texts are compared in order with the row's list. Each recorded
 * message must also have the dialog as its eltern and the dialog's window handle as its
 * vorgesetzt.
 */
#include "../widgets/meldungsbeobachter.h"
#include "core/dateitests.h"
#include "core/protokolldatei.h"
#include "hauptfenstertest.h"
#include "words/frmvokabelsuche.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <optional>

// The messages of the program's windows, shown as the program shows them: each stands in front of the window
// that asked, also when it follows another message at once and no window is active in between.
namespace {

// One scenario. An empty vorbereiten is skipped, handeln runs while the dialog is open, and texte
// lists the expected messages in the order they appear.
struct Fall {
    const char* name;
    Fenster fenster;
    std::function<void(HauptfensterFixture&)> vorbereiten;
    std::function<void(QDialog*, HauptfensterFixture&)> handeln;
    QStringList texte; // one ending in "…" stands for every text that begins so
};

// Finds a button by object name among the dialog's children, searching recursively as findChild
// does.
QPushButton* knopf(QDialog* d, const char* name) {
    return d->findChild<QPushButton*>(QLatin1String(name));
}

// Types "wort1" into the search field and starts the search, which fills the Suchergebnis table
// that springen reads.
void suchen(QDialog* d) {
    d->findChild<QLineEdit*>(QStringLiteral("Suchtext_Feld"))->setText(QStringLiteral("wort1"));
    knopf(d, "Suchen")->click();
}

// Jumps to the unit of the hit found in it.
void springen(QDialog* d, const QString& lektion) {
    // Column 4 holds the unit name, and column 1 of the matching row becomes current. The loop
    // doesn't stop early, so if several rows match, the last one is current when LektionAuswaehlen
    // runs.
    auto* treffer = d->findChild<QTableWidget*>(QStringLiteral("Suchergebnis"));
    for (int r = 0; r < treffer->rowCount(); ++r)
        if (treffer->item(r, 4)->text() == lektion)
            treffer->setCurrentCell(r, 1);
    qobject_cast<FrmVokabelSuche*>(d)->LektionAuswaehlen();
}

// Builds an absolute path under the fixture's data folder, e.g. "da.xlsx" becomes pfad() +
// "/da.xlsx".
QString datei(HauptfensterFixture& f, const QString& relativ) {
    return f.daten.pfad() + u'/' + relativ;
}

// Built once, as a function-local static. The test rows carry only an index into this list, so the
// lambdas never pass through QTest data columns.
const QList<Fall>& faelle() {
    static const QList<Fall> alle{
        {"protocol reset, write-protected",
         Fenster::Protokoll,
         [](HauptfensterFixture& f) {
             // Saves one entry, filled at index 1 with ProtokollAnzahl 1, and then leaves the file
             // readable by its owner only. The reset confirmed with Yes therefore runs into the
             // write-protected message.
             f.app.ProtokollPfad = datei(f, QStringLiteral("Protocol.prk"));
             ProtokollEintrag& e = f.app.ProtokollEintraege[1];
             e.Benutzer = QStringLiteral("pupil");
             e.Sprache = QStringLiteral("French");
             e.Lektion = QStringLiteral("Lesson 1");
             f.app.ProtokollAnzahl = 1;
             QCOMPARE(ProtokollSpeichern(f.app), 1);
             QVERIFY(QFile::setPermissions(f.app.ProtokollPfad, QFile::ReadOwner));
         },
         [](QDialog* d, HauptfensterFixture&) { knopf(d, "Reset")->click(); },
         {"Should the protocol be reset?",
          "Protocol is write-protected and because of that it can't be reset."}},
        {"word search, unit selected by now",
         Fenster::VokabelSuche,
         {},
         [](QDialog* d, HauptfensterFixture&) {
             suchen(d);
             springen(d, QStringLiteral("Lesson 1"));
         },
         {"Should unit 'Lesson 1' be selected?", "Unit is selected by now."}},
        {"word search, unit gone",
         Fenster::VokabelSuche,
         {},
         [](QDialog* d, HauptfensterFixture& f) {
             suchen(d);
             // Removing the file after the search but before the jump leaves a hit that points to
             // a unit that is gone.
             QVERIFY(QFile::remove(datei(f, QStringLiteral("French.spr/Lesson 2.lek"))));
             springen(d, QStringLiteral("Lesson 2"));
         },
         {"Should unit 'Lesson 2' be selected?", "Unit couldn't be found!"}},
        {"export over a write-protected file",
         Fenster::Export,
         [](HauptfensterFixture& f) {
             // The file exists and is write-protected, so the export first asks to replace it,
             // gets Yes, and then can't delete it.
             f.daten.datei(QStringLiteral("da.xlsx"));
             QCOMPARE(DateiattributSetzen(f.app, datei(f, QStringLiteral("da.xlsx")), Schreibgeschuetzt), 1);
         },
         [](QDialog* d, HauptfensterFixture& f) {
             d->findChild<QLineEdit*>(QStringLiteral("Dateiname"))
                 ->setText(datei(f, QStringLiteral("da.xlsx")));
             knopf(d, "cmdExportieren")->click();
         },
         {"The file 'da.xlsx' yet exists. Should it be completly replaced by the new file?",
          "The file 'da.xlsx' is write-protected and because of that it could not be deleted!"}},
        {"unit table, delete into a write-protected unit",
         Fenster::VokabelDisplay,
         [](HauptfensterFixture& f) {
             // Lesson 1 is made read-only, so saving after the delete fails. Three messages
             // follow, and the middle one is matched by prefix because it contains the path.
             QVERIFY(QFile::setPermissions(datei(f, QStringLiteral("French.spr/Lesson 1.lek")),
                                           QFile::ReadOwner));
         },
         [](QDialog* d, HauptfensterFixture&) {
             // The slot is called by name through the meta-object, so renaming it means renaming
             // this string too.
             QMetaObject::invokeMethod(d, "PMnu_Vokabeln_loeschen_Click");
         },
         {"Should the selected word really be deleted?", "Unit '…", // the save's own message, with the path
          "The unit couldn't be saved. Your change has been undone."}},
        {"language backup over a write-protected copy",
         Fenster::SpracheSichern,
         [](HauptfensterFixture& f) {
             // Creates a copy of the language with Lesson 1 under kopie and write-protects that
             // unit. This way the overwrite question comes first and the access error after it.
             f.daten.lektion(QStringLiteral("kopie/French.spr"), QStringLiteral("Lesson 1.lek"), 1);
             QCOMPARE(DateiattributSetzen(f.app, datei(f, QStringLiteral("kopie/French.spr/Lesson 1.lek")),
                                          Schreibgeschuetzt),
                      1);
         },
         [](QDialog* d, HauptfensterFixture& f) {
             d->findChild<QLineEdit*>(QStringLiteral("SicherungsOrt"))
                 ->setText(datei(f, QStringLiteral("kopie/")));
             knopf(d, "OKButton")->click();
         },
         {"Should the existing copy be overwritten?",
          "Access denied! Perhaps in the selected path one or more write-protected files exist."}},
        {"peculiars typed but not added",
         Fenster::SonderzeichenEditor,
         {},
         [](QDialog* d, HauptfensterFixture&) {
             d->findChild<QLineEdit*>(QStringLiteral("txtNew"))->setText(QStringLiteral("x"));
             knopf(d, "cmdExit")->click();
         },
         {"Should the entered peculiars be added and saved?"}},
    };
    return alle;
}

} // namespace

class TstMeldungsfenster : public QObject {
    Q_OBJECT
private slots:
    // One row per Fall, tagged with its name and carrying only its index.
    void meldungVorDemFenster_data() {
        QTest::addColumn<int>("fall");
        for (int i = 0; i < faelle().size(); ++i)
            QTest::newRow(faelle().at(i).name) << i;
    }
    void meldungVorDemFenster() {
        QFETCH(int, fall);
        const Fall& c = faelle().at(fall);
        HauptfensterFixture f(std::function<bool(Fenster)>{}); // the real windows
        FrmVokabelTrainer& haupt = MitEchtenMeldungen(f);
        QVERIFY(QTest::qWaitForWindowActive(&haupt));
        if (c.vorbereiten)
            c.vorbereiten(f);
        // A failed QVERIFY or QCOMPARE inside vorbereiten returns only from the lambda, so the
        // test stops here instead of opening the window after a broken setup.
        if (QTest::currentTestFailed())
            return;

        // Every question is answered Yes.
        MeldungsBeobachter beobachter([](const QString&) { return QMessageBox::Yes; });
        // Kept only for the pointer comparisons made after ImFenster returns. They are never
        // dereferenced.
        const QDialog* fenster = nullptr;
        const QWindow* fensterFenster = nullptr;
        QVERIFY(ImFenster(c.fenster, f.app, &haupt, [&](QDialog* d) {
            fenster = d;
            fensterFenster = d->windowHandle();
            c.handeln(d, f);
        }));
        QStringList texte = beobachter.texte();
        // A pattern ending in "…" is checked as a prefix after chopped(1) drops the ellipsis. A
        // recorded text starting with "Unit '" is replaced by "Unit '…", so the whole-list
        // QCOMPARE then passes. Only the common length is scanned, so extra or missing messages
        // still show up in the comparison.
        for (qsizetype i = 0; i < qMin(texte.size(), c.texte.size()); ++i)
            if (c.texte.at(i).endsWith(u'…') && texte.at(i).startsWith(c.texte.at(i).chopped(1)))
                texte[i] = c.texte.at(i);
        QCOMPARE(texte, c.texte);
        // Every recorded message is checked, not only those matched above. Its text is used as the
        // failure message.
        for (const auto& g : beobachter.gesehen) {
            QVERIFY2(g.eltern == fenster, qPrintable(g.text));
            QVERIFY2(g.vorgesetzt == fensterFenster, qPrintable(g.text));
        }
    }
};

QTEST_MAIN(TstMeldungsfenster)
#include "tst_meldungsfenster.moc"
