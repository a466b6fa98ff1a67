#include "core/appstate.h"
#include "datenordner.h"
#include "scriptedui.h"
#include "shell/fensteroeffner.h"
#include "shell/frmvokabeltrainer.h"
#include "shell/hauptmenue.h"
#include "testenv.h"
#include "widgets/masse.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <memory>

// Listing, selection and enabling of the main window over a temporary data folder.
class TstHauptfenster : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void leererOrdner();
    void listetUndWaehltGemerkteAus();
    void gemerkteFehlt();
    void spracheOhneLektionen();
    void freigabeNachWortzahl_data();
    void freigabeNachWortzahl();
    void blaettern();
    void geloeschteLektion();
    void geloeschteSprache();
    void aktualisieren();
    void statuszeile();
    void lektionsstatus();
    void anordnung();

private:
    FrmVokabelTrainer& fenster();
    QStringList eintraege(QComboBox* c) const;

    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<Datenordner> daten_;
    std::unique_ptr<AppState> app_;
    ScriptedUi ui_;
    std::unique_ptr<FrmVokabelTrainer> fenster_;
};

void TstHauptfenster::init() {
    env_ = std::make_unique<TestEnv>();
    daten_ = std::make_unique<Datenordner>(env_->pfad(QStringLiteral("daten")));
    app_ = std::make_unique<AppState>();
    app_->BenutzerPfad = daten_->pfad();
    app_->AppInfoDuration = 0;
    ui_ = ScriptedUi();
    setzeFensterOeffner([](Fenster) { return true; });
}

void TstHauptfenster::cleanup() {
    fenster_.reset();
    setzeFensterOeffner({});
}

FrmVokabelTrainer& TstHauptfenster::fenster() {
    if (!fenster_) {
        fenster_ = std::make_unique<FrmVokabelTrainer>(*app_, &ui_);
    }
    return *fenster_;
}

QStringList TstHauptfenster::eintraege(QComboBox* c) const {
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l.append(c->itemText(i));
    return l;
}

void TstHauptfenster::leererOrdner() {
    FrmVokabelTrainer& f = fenster();
    QCOMPARE(f.sprachen()->count(), 0);
    QCOMPARE(f.lektionen()->count(), 0);
    QVERIFY(!f.sprachen()->isEnabled());
    QVERIFY(!f.lektionen()->isEnabled());
    QVERIFY(!f.IstSpracheGewaehlt());
    QVERIFY(!f.IstLektionGewaehlt());
    for (const char* k : {"Abfragen", "Vokabeln_Editieren", "Vokabel_Anzeige", "Vokabel_Suchen"})
        QVERIFY2(!f.findChild<QPushButton*>(QLatin1String(k))->isEnabled(), k);
    for (int i : {1, 2, 4, 5, 6, 7})
        QVERIFY(!f.menues()->toolbarKnopf(i)->isEnabled());
    QVERIFY(f.menues()->toolbarKnopf(9)->isEnabled());
    QVERIFY(f.menues()->toolbarKnopf(10)->isEnabled());
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Vokabelanzahl"))->text(), QStringLiteral("0"));
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("lblLektion"))->text(),
             QStringLiteral("No unit available."));
    QVERIFY(f.findChild<QLabel*>(QStringLiteral("lblSprache"))->isHidden());
    QCOMPARE(app_->SprachePfad, QString());
    QCOMPARE(app_->LektionPfad, QString());
    QVERIFY(ui_.meldungen.isEmpty());
}

void TstHauptfenster::listetUndWaehltGemerkteAus() {
    daten_->lektion(QStringLiteral("English.spr"), QStringLiteral("a.lek"), 3);
    daten_->lektion(QStringLiteral("English.spr"), QStringLiteral("B unit.lek"), 3);
    daten_->lektion(QStringLiteral("English.spr"), QStringLiteral("c.lek"), 3);
    daten_->sprache(QStringLiteral("English.spr/folder.lek"));
    daten_->datei(QStringLiteral("English.spr/.hidden.lek"));
    daten_->datei(QStringLiteral("English.spr/notes.txt"));
    daten_->lektion(QStringLiteral(u"Fran\u00E7ais.spr"), QStringLiteral("x.lek"), 1);
    daten_->lektion(QStringLiteral("a.b.spr"), QStringLiteral("x.lek"), 1);
    daten_->datei(QStringLiteral("plain.spr"));
    daten_->sprache(QStringLiteral(".hidden.spr"));
    daten_->sprache(QStringLiteral("Upper.SPR"));
    app_->LetzteSprache = QStringLiteral("english");
    app_->LetzteLektion = QStringLiteral("b UNIT");

    FrmVokabelTrainer& f = fenster();
    QCOMPARE(eintraege(f.sprachen()), (QStringList{"a.b", "English", u"Fran\u00E7ais"_qs}));
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("English"));
    QCOMPARE(eintraege(f.lektionen()), (QStringList{"a", "B unit", "c"}));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("B unit"));
    QCOMPARE(app_->SprachePfad, daten_->pfad() + QStringLiteral("/English.spr/"));
    QCOMPARE(app_->LektionPfad, daten_->pfad() + QStringLiteral("/English.spr/B unit.lek"));
    QVERIFY(f.IstSpracheGewaehlt());
    QVERIFY(f.IstLektionGewaehlt());
    QVERIFY(f.sprachen()->isEnabled());
    QVERIFY(f.lektionen()->isEnabled());
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("lblSprache"))->text(), QStringLiteral("English"));
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("lblLektion"))->text(), QStringLiteral("B unit"));
    QCOMPARE(f.gewaehlteSprache(), QStringLiteral("English"));
    QCOMPARE(f.gewaehlteLektion(), QStringLiteral("B unit"));

    // A language chosen by the user selects its last unit.
    f.sprachen()->setCurrentIndex(0);
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("x"));
    QCOMPARE(app_->LektionPfad, daten_->pfad() + QStringLiteral("/a.b.spr/x.lek"));
    QVERIFY(ui_.meldungen.isEmpty());
}

void TstHauptfenster::gemerkteFehlt() {
    daten_->lektion(QStringLiteral("Alpha.spr"), QStringLiteral("one.lek"), 0);
    daten_->lektion(QStringLiteral("beta.spr"), QStringLiteral("one.lek"), 0);
    daten_->lektion(QStringLiteral("beta.spr"), QStringLiteral("Two.lek"), 0);
    app_->LetzteSprache = QStringLiteral("Gone");
    app_->LetzteLektion = QStringLiteral("one");
    FrmVokabelTrainer& f = fenster();
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("beta"));
    // The unit is remembered although the language was not.
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("one"));
}

void TstHauptfenster::spracheOhneLektionen() {
    daten_->sprache(QStringLiteral("Empty.spr"));
    FrmVokabelTrainer& f = fenster();
    QCOMPARE(f.sprachen()->count(), 1);
    QVERIFY(f.sprachen()->isEnabled());
    QVERIFY(f.IstSpracheGewaehlt());
    QCOMPARE(f.lektionen()->count(), 0);
    QVERIFY(!f.lektionen()->isEnabled());
    QVERIFY(!f.IstLektionGewaehlt());
    QCOMPARE(app_->LektionPfad, QString());
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("lblLektion"))->text(),
             QStringLiteral("No unit available."));
    QVERIFY(!f.findChild<QPushButton*>(QStringLiteral("Vokabeln_Editieren"))->isEnabled());
}

void TstHauptfenster::blaettern() {
    for (const char* n : {"a.lek", "b.lek", "c.lek"})
        daten_->lektion(QStringLiteral("L.spr"), QLatin1String(n), 1);
    app_->LetzteLektion = QStringLiteral("a");
    FrmVokabelTrainer& f = fenster();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("a"));
    QTest::keyClick(&f, Qt::Key_PageUp); // first: a beep, nothing else
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("a"));
    f.lektionen()->setFocus();
    QTest::keyClick(f.lektionen(), Qt::Key_PageDown);
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("b"));
    QCOMPARE(app_->LektionPfad, daten_->pfad() + QStringLiteral("/L.spr/b.lek"));
    QTest::keyClick(f.lektionen(), Qt::Key_PageDown);
    QTest::keyClick(f.lektionen(), Qt::Key_PageDown); // last: stays
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("c"));
    QTest::keyClick(&f, Qt::Key_PageUp);
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("b"));
    QVERIFY(ui_.meldungen.isEmpty());
}

void TstHauptfenster::geloeschteLektion() {
    daten_->lektion(QStringLiteral("A.spr"), QStringLiteral("a1.lek"), 1);
    daten_->lektion(QStringLiteral("B.spr"), QStringLiteral("b1.lek"), 1);
    daten_->lektion(QStringLiteral("B.spr"), QStringLiteral("b2.lek"), 1);
    app_->LetzteSprache = QStringLiteral("B");
    app_->LetzteLektion = QStringLiteral("b2");
    FrmVokabelTrainer& f = fenster();
    QVERIFY(daten_->entfernen(QStringLiteral("B.spr/b1.lek")));
    f.lektionen()->setCurrentIndex(0); // b1, gone behind the program's back
    QCOMPARE(ui_.meldungen.size(), 1);
    QCOMPARE(ui_.meldungen.first().titel, QStringLiteral("Unit is not selectable"));
    QCOMPARE(ui_.meldungen.first().stil, 16);
    QCOMPARE(ui_.letzterText(),
             QStringLiteral("This unit can't be selected.\r\nIt is no more existing and has "
                            "probably been deleted, removed or renamed. Because of that all "
                            "languages and units will be actualized now."));
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("B"));
    QCOMPARE(eintraege(f.lektionen()), QStringList{"b2"});
    QCOMPARE(app_->LektionPfad, daten_->pfad() + QStringLiteral("/B.spr/b2.lek"));
    QVERIFY(f.IstLektionGewaehlt());
}

void TstHauptfenster::geloeschteSprache() {
    daten_->lektion(QStringLiteral("A.spr"), QStringLiteral("a1.lek"), 1);
    daten_->lektion(QStringLiteral("B.spr"), QStringLiteral("b1.lek"), 1);
    daten_->lektion(QStringLiteral("C.spr"), QStringLiteral("c1.lek"), 1);
    app_->LetzteSprache = QStringLiteral("B");
    FrmVokabelTrainer& f = fenster();
    QVERIFY(daten_->entfernen(QStringLiteral("A.spr")));
    f.sprachen()->setCurrentIndex(0);
    QVERIFY(ui_.meldungen.isEmpty()); // no message for a language
    QCOMPARE(eintraege(f.sprachen()), (QStringList{"B", "C"}));
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("C"));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("c1"));

    // Every language gone: the window falls back to its empty state without looping.
    QVERIFY(daten_->entfernen(QStringLiteral("B.spr")));
    QVERIFY(daten_->entfernen(QStringLiteral("C.spr")));
    f.Aktualisiere_Sprachen(true, true);
    QCOMPARE(f.sprachen()->count(), 0);
    QVERIFY(!f.IstSpracheGewaehlt());
}

void TstHauptfenster::freigabeNachWortzahl_data() {
    QTest::addColumn<int>("woerter");
    QTest::addColumn<bool>("quiz");
    QTest::newRow("0 words") << 0 << false;
    QTest::newRow("2 words") << 2 << false;
    QTest::newRow("3 words") << 3 << true;
}

void TstHauptfenster::freigabeNachWortzahl() {
    QFETCH(int, woerter);
    QFETCH(bool, quiz);
    daten_->lektion(QStringLiteral("L.spr"), QStringLiteral("u.lek"), woerter);
    FrmVokabelTrainer& f = fenster();
    QCOMPARE(app_->VokabelAnzahl, woerter);
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Vokabelanzahl"))->text(), QString::number(woerter));
    QCOMPARE(f.findChild<QPushButton*>(QStringLiteral("Abfragen"))->isEnabled(), quiz);
    QCOMPARE(f.menues()->toolbarKnopf(1)->isEnabled(), quiz);
    for (const char* k : {"Vokabeln_Editieren", "Vokabel_Anzeige", "Vokabel_Suchen"})
        QVERIFY(f.findChild<QPushButton*>(QLatin1String(k))->isEnabled());
    for (int i : {2, 4, 5, 6, 7})
        QVERIFY(f.menues()->toolbarKnopf(i)->isEnabled());
    f.menues()->freigeben(QStringLiteral("mnu_Vokabeln"));
    QCOMPARE(f.menues()->aktion(QStringLiteral("Abfragen1"))->isEnabled(), quiz);
    QCOMPARE(f.menues()->aktion(QStringLiteral("Exportieren"))->isEnabled(), woerter > 0);
    QVERIFY(f.menues()->aktion(QStringLiteral("Editieren"))->isEnabled());
    f.menues()->freigeben(QStringLiteral("Vokabeln_PM"));
    QCOMPARE(f.menues()->aktion(QStringLiteral("Abfragen_PM"))->isEnabled(), quiz);
}

void TstHauptfenster::aktualisieren() {
    daten_->lektion(QStringLiteral("L.spr"), QStringLiteral("m.lek"), 1);
    daten_->lektion(QStringLiteral("L.spr"), QStringLiteral("z.lek"), 1);
    app_->LetzteLektion = QStringLiteral("m");
    FrmVokabelTrainer& f = fenster();
    daten_->lektion(QStringLiteral("L.spr"), QStringLiteral("n.lek"), 4);
    daten_->lektion(QStringLiteral("L.spr"), QStringLiteral("m.lek"), 5); // changed outside
    f.menues()->aktion(QStringLiteral("mnu_LekAkt"))->trigger();
    QCOMPARE(eintraege(f.lektionen()), (QStringList{"m", "n", "z"}));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("m"));
    QCOMPARE(app_->VokabelAnzahl, 5); // reloaded from its file
    daten_->lektion(QStringLiteral("K.spr"), QStringLiteral("k.lek"), 1);
    f.menues()->aktion(QStringLiteral("mnu_SprAkt"))->trigger();
    QCOMPARE(eintraege(f.sprachen()), (QStringList{"K", "L"}));
    QCOMPARE(f.sprachen()->currentText(), QStringLiteral("L"));
    QCOMPARE(f.lektionen()->currentText(), QStringLiteral("m"));
}

void TstHauptfenster::statuszeile() {
    auto panel = [&] { return fenster().findChild<QLabel*>(QStringLiteral("StatusBar1_Panel1")); };
    fenster();
    QCOMPARE(panel()->text(), QStringLiteral("No unit available."));
    fenster_.reset();
    daten_->lektion(QStringLiteral("L.spr"), QStringLiteral("empty.lek"), 0);
    QCOMPARE(panel()->text(), QStringLiteral("The unit includes no words."));
    fenster_.reset();
    daten_->lektion(QStringLiteral("L.spr"), QStringLiteral("one.lek"), 1);
    app_->LetzteLektion = QStringLiteral("one");
    QVERIFY(panel()->text().endsWith(QStringLiteral(" (1 word)")));
    QVERIFY(panel()->text().contains(QStringLiteral("  -  ")));
    QVERIFY(panel()->text().startsWith(QStringLiteral("FL: ")));

    // Mode 1 alternates every three ticks.
    app_->StatusBarMode = 1;
    const QString zeile = panel()->text();
    fenster().MainTimer_Timer();
    fenster().MainTimer_Timer();
    QCOMPARE(panel()->text(), zeile);
    fenster().MainTimer_Timer();
    QCOMPARE(panel()->text(), Copyrightzeile());
    for (int i = 0; i < 3; ++i)
        fenster().MainTimer_Timer();
    QCOMPARE(panel()->text(), zeile);
}

void TstHauptfenster::lektionsstatus() {
    env_->setzeJetzt(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    daten_->lektion(QStringLiteral("L.spr"), QStringLiteral("leer.lek"), 0);
    daten_->lektion(QStringLiteral("L.spr"), QStringLiteral("neu.lek"), 4);
    daten_->lektion(QStringLiteral("L.spr"), QStringLiteral("heute.lek"), 4, "2026-03-10 09:30:00");
    app_->LetzteLektion = QStringLiteral("leer");
    FrmVokabelTrainer& f = fenster();
    auto* feld = f.findChild<QWidget*>(QStringLiteral("InfoArea"));
    auto* letzte = f.findChild<QLabel*>(QStringLiteral("lblLetzteAbfrage"));
    auto* lernstatus = f.findChild<QLabel*>(QStringLiteral("lblLernstatusDes"));
    auto* dnf = f.findChild<QWidget*>(QStringLiteral("DNFState"));
    // No words: the block is hidden and the panel ends above it.
    QVERIFY(dnf->isHidden());
    QVERIFY(letzte->isHidden());
    QCOMPARE(feld->height(), lernstatus->y());

    f.lektionen()->setCurrentIndex(f.lektionen()->findText(QStringLiteral("neu")));
    QVERIFY(!dnf->isHidden());
    QCOMPARE(letzte->text(), QStringLiteral("-"));
    QCOMPARE(letzte->toolTip(), QStringLiteral("The unit wasn't quizzed yet"));
    QCOMPARE(feld->height(), letzte->y() + letzte->height());
    // Never asked: the lowest grade, dark red, one sixth of the bar.
    QCOMPARE(app_->LektionNoteFL, 6);
    QCOMPARE(dnf->palette().color(QPalette::Window), QColor(128, 0, 0));
    QCOMPARE(dnf->toolTip(), app_->LektionNoteTextFL);

    f.lektionen()->setCurrentIndex(f.lektionen()->findText(QStringLiteral("heute")));
    QCOMPARE(letzte->text(), QLocale().toString(QDate(2026, 3, 10), QLocale::ShortFormat));
    QCOMPARE(letzte->toolTip(), QStringLiteral("Last quiz was today"));

    // The unit caption moves up when there is no language caption.
    auto* lektion = f.findChild<QLabel*>(QStringLiteral("lblLektion"));
    const int mitSprache = lektion->y();
    QVERIFY(daten_->entfernen(QStringLiteral("L.spr")));
    f.Aktualisiere_Sprachen(true, true);
    QVERIFY(lektion->y() < mitSprache);
    QVERIFY(f.findChild<QLabel*>(QStringLiteral("lblSprache"))->isHidden());
}

void TstHauptfenster::anordnung() {
    daten_->lektion(QStringLiteral("L.spr"), QStringLiteral("u.lek"), 1);
    FrmVokabelTrainer& f = fenster();
    f.resize(1200, 600);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto* zeile = f.findChild<QWidget*>(QStringLiteral("Listenzeile"));
    const int x = zeile->mapTo(&f, QPoint(0, 0)).x();
    const int links = twipsZuPixelX(20);
    // A wide window: a third of the room right of the buttons, the unit list the rest.
    QTRY_COMPARE(f.sprachen()->width(), (1200 - (x + links)) / 3);
    QCOMPARE(f.lektionen()->x(), links + f.sprachen()->width() + twipsZuPixelX(70));
    QCOMPARE(x + f.lektionen()->x() + f.lektionen()->width(), 1200 - twipsZuPixelX(20));
    // A narrow one: the language list keeps its least width.
    f.resize(420, 600);
    QTRY_COMPARE(f.sprachen()->width(), twipsZuPixelX(2500));

    // A unit name that reaches the header icon hides it; a short one brings it back.
    f.resize(500, 600);
    auto* symbol = f.findChild<QLabel*>(QStringLiteral("imgIcon"));
    QTRY_VERIFY(!symbol->isHidden());
    daten_->lektion(QStringLiteral("L.spr"),
                    QStringLiteral("A very long unit name that runs far over the header icon.lek"), 1);
    app_->LetzteLektion = QStringLiteral("A very long unit name that runs far over the header icon");
    f.Aktualisiere_Sprachen(true, true);
    QVERIFY(symbol->isHidden());
    f.lektionen()->setCurrentIndex(f.lektionen()->findText(QStringLiteral("u")));
    QVERIFY(!symbol->isHidden());
}

QTEST_MAIN(TstHauptfenster)
#include "tst_hauptfenster.moc"
