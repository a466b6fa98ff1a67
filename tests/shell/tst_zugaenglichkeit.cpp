#include "../quiz/quiztest.h"
#include "../widgets/menuetaste.h"
#include "base/einstellungsspeicher.h"
#include "core/einstellungstabelle.h"
#include "hauptfenstertest.h"
#include "widgets/hilfefenster.h"
#include "widgets/infofenster.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>

// Every window as a screen reader meets it: each control the user works with has a name, the one of the
// caption beside it, and the pictures of the unit table say in words what they show.
namespace {

// Part of another control (the list and the box of a combo box, a spin box's text, a view's corner
// button), or one of Qt's own pieces, such as the arrow of a toolbar that is too narrow.
bool teilEinesAnderen(const QWidget* w) {
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return true;
    }
    return false;
}

// Push buttons, check boxes, radio buttons, combo boxes, lists, tables and the text boxes that can be
// typed into or focused.
bool brauchtNamen(const QWidget* w) {
    if (teilEinesAnderen(w))
        return false;
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return true;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly() || e->focusPolicy() != Qt::NoFocus;
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->isReadOnly() || t->focusPolicy() != Qt::NoFocus;
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->isReadOnly() || t->focusPolicy() != Qt::NoFocus;
    return false;
}

QString zugangsname(QObject* o) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Name) : QString();
}

// The controls of the window, as far as it shows them, that a screen reader has no name for.
QStringList unbenannt(QWidget* fenster) {
    QStringList fehlt;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->isVisibleTo(fenster) && brauchtNamen(w) && zugangsname(w).trimmed().isEmpty())
            fehlt.append(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                   : w->objectName());
    }
    return fehlt;
}

// "Objekt=Name" for each control named: the name its window gives it; "Objekt=@Beschriftung" stands
// for the current text of that caption.
QStringList namenNach(QWidget* fenster, const QStringList& erwartet) {
    QStringList falsch;
    for (const QString& paar : erwartet) {
        const QString objekt = paar.section(u'=', 0, 0);
        QString name = paar.section(u'=', 1);
        if (name.startsWith(u'@')) {
            QObject* beschriftung = fenster->findChild<QObject*>(name.mid(1));
            name = beschriftung ? beschriftung->property("text").toString() : QString();
        }
        QWidget* w = fenster->findChild<QWidget*>(objekt);
        const QString gegeben = w ? zugangsname(w) : QStringLiteral("<missing>");
        if (name.isEmpty() || gegeben != name)
            falsch.append(objekt + QStringLiteral(": ") + gegeben + QStringLiteral(" / ") + name);
    }
    return falsch;
}

// What a screen reader on Linux makes of the window's combo boxes, given as "Objekt=Beschriftung": each is
// called by its caption, by its own name and by the label it is labelled by, if any, and tells its current
// item as its value and as its text (where the screen reader reads it). Answers what falls short.
QStringList listenFehler(QWidget* fenster, const QStringList& erwartet) {
    QMap<QString, QString> beschriftungen;
    for (const QString& paar : erwartet)
        beschriftungen.insert(paar.section(u'=', 0, 0), paar.section(u'=', 1));
    QStringList falsch;
    for (QComboBox* c : fenster->findChildren<QComboBox*>()) {
        if (teilEinesAnderen(c))
            continue;
        const QString objekt = c->objectName();
        const QString beschriftung = beschriftungen.take(objekt);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c);
        QStringList namen{i->text(QAccessible::Name)};
        for (const auto& [label, art] : i->relations(QAccessible::Label))
            namen << label->text(QAccessible::Name);
        for (const QString& name : std::as_const(namen)) {
            if (beschriftung.isEmpty() || name != beschriftung)
                falsch << objekt + QStringLiteral(": ") + name + QStringLiteral(" / ") + beschriftung;
        }
        QAccessibleTextInterface* t = i->textInterface();
        const QString text = t ? t->text(0, t->characterCount()) : QStringLiteral("<no text>");
        for (const QString& wert : {i->text(QAccessible::Value), text}) {
            if (wert != c->currentText())
                falsch << objekt + QStringLiteral(": ") + wert + QStringLiteral(" / ") + c->currentText();
        }
    }
    for (const QString& objekt : beschriftungen.keys())
        falsch << objekt + QStringLiteral(": <missing>");
    return falsch;
}

// What a screen reader reads of a notification: "its name | the texts of its children".
QString mitteilung(QAccessibleInterface* i) {
    QStringList texte;
    for (int k = 0; k < i->childCount(); ++k) {
        const QString t = i->child(k)->text(QAccessible::Name);
        if (!t.isEmpty() && t != i->text(QAccessible::Name))
            texte << t;
    }
    return i->text(QAccessible::Name) + QStringLiteral(" | ") + texte.join(u' ');
}

// The notifications shown that a screen reader finds as it walks the tree down from the interface, each
// where it is its parent's child by index too (as a screen reader asks for it).
QStringList mitteilungenUnter(QAccessibleInterface* i) {
    QStringList gefunden;
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* kind = i->child(k);
        if (!kind)
            continue;
        if (kind->role() == QAccessible::Notification && !kind->state().invisible)
            gefunden << (i->indexOfChild(kind) == k && kind->parent() == i ? QString()
                                                                           : QStringLiteral("(astray) ")) +
                            mitteilung(kind);
        gefunden << mitteilungenUnter(kind);
    }
    return gefunden;
}

// The main window on a unit of the language "Suomi", with the special-character bar shown (with
// characters to be named) and the annotations shown in the quiz.
struct Umgebung {
    HauptfensterFixture f;
    FrmVokabelTrainer& haupt;

    Umgebung()
        : haupt(anlegen(f)) {
        haupt.show();
        setzeFensterOeffner({});
    }

    static FrmVokabelTrainer& anlegen(HauptfensterFixture& f) {
        f.daten.lektion(QStringLiteral("Suomi.spr"), QStringLiteral("Animals.lek"), 4);
        Einstellungsspeicher().schreibe(Einstellung::SonderzeichenStatus, true);
        f.app.Sonderzeichen = QStringLiteral("\u00E4\u00F6&");
        f.app.BeiAbfrageAnmerkungenAnzeigen = true;
        f.app.Ergebnisfenster = false; // a quiz with an answer ends without the results
        return f.fenster();
    }

    // Opens the window and hands it to `pruefen` while it is the active modal one; false when it never was.
    bool imFenster(Fenster fenster, const std::function<void(QWidget*)>& pruefen) {
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            gesehen = true;
            pruefen(w);
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                d->done(QDialog::Rejected);
        });
        return FensterOeffnen(fenster, f.app, &haupt) && gesehen;
    }
};

} // namespace

class TstZugaenglichkeit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }

    void fenster_data() {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QStringList>("namen");
        const std::initializer_list<std::tuple<const char*, Fenster, QStringList>> alle{
            {"login", Fenster::Login, {}},
            {"tips", Fenster::Tip, {}},
            {"new language", Fenster::NeueSprache, {}},
            {"rename language", Fenster::SpracheBearbeiten, {"Alter_Sprachen_Name=Old Name:"}},
            {"language properties", Fenster::SprEigenschaften, {}},
            {"new unit", Fenster::NeueLektion, {}},
            {"rename unit", Fenster::LektionBearbeiten, {"Alter_Lektions_Name=Old Name:"}},
            {"unit properties", Fenster::LekEigenschaften, {"LI_Sprache=Language:"}},
            {"language backup", Fenster::SpracheSichern, {"SprachenName=Language:"}},
            {"peculiars", Fenster::SonderzeichenEditor, {}},
            {"font", Fenster::Font, {}},
            {"settings", Fenster::Einstellungen, {}},
            {"update", Fenster::Update, {"txtUUrl=Download-URL:", "txtUVerbesserungen=Improvements:"}},
            {"about", Fenster::PInfo, {}},
            {"acknowledgements", Fenster::Danksagungen, {}},
            {"protocol", Fenster::Protokoll, {"Protokoll_Grid=Protocol"}},
            {"quiz settings", Fenster::AbfrageEinstellungen, {}},
            {"typed quiz",
             Fenster::Abfrage,
             {"AngabeK=@Angabe", "AntwortK=@Antwort", "AntwortKX=Quiz help:", "AnmerkungK=Annotations",
              "AbfrageStatus=Correct in percent", "Sonderzeichen=Hide peculiars"}},
            {"multiple-choice quiz",
             Fenster::MCAbfrage,
             {"AngabeK=@Angabe", QString::fromUtf8("Antwortmöglichkeiten=@Antwort"),
              "AbfrageStatus=Correct in percent"}},
            {"multi-unit selection",
             Fenster::MultiUnit,
             {"VorhandeneLektionen=Available Units:",
              QString::fromUtf8("AusgewählteLektionen=Selected Units:"), QString::fromUtf8("Hinzufügen=Add"),
              "cmdAlleHin=Add all", "Entfernen=Remove", "cmdAlleEnt=Remove all"}},
            {"word show", Fenster::VokabelShow, {}},
            {"word editor",
             Fenster::Editor,
             {QString::fromUtf8("Eingabe_Zurück=Previous word"), "Eingabe_Vor=Next word",
              "Sonderzeichen=Hide peculiars"}},
            {"unit table", Fenster::VokabelDisplay, {"VokabelAnzeige=Words"}},
            {"word search",
             Fenster::VokabelSuche,
             {"Suchergebnis=Search results", "Sonderzeichen=Hide peculiars"}},
            {"export", Fenster::Export, {"DateiWaehlen=Select file name"}},
            {"import", Fenster::Import, {"DateiWaehlen=Select file name"}},
        };
        for (const auto& [name, fenster, namen] : alle)
            QTest::newRow(name) << int(fenster) << namen;
    }
    void fenster() {
        QFETCH(int, fenster);
        QFETCH(QStringList, namen);
        Umgebung u;
        QStringList fehlt;
        QStringList falsch;
        QVERIFY(u.imFenster(Fenster(fenster), [&](QWidget* w) {
            fehlt = unbenannt(w);
            falsch = namenNach(w, namen);
        }));
        QCOMPARE(fehlt.join(u','), QString());
        QCOMPARE(falsch.join(u','), QString());
    }

    // The quiz's captions are "English:" and the language's name, the other way round for the other
    // direction; the fields they stand beside carry them as they change.
    void quizRichtung() {
        Umgebung u;
        QStringList namen;
        QVERIFY(u.imFenster(Fenster::Abfrage, [&](QWidget* w) {
            auto* antwort = w->findChild<QLineEdit*>(QStringLiteral("Antwort"));
            auto* feld = w->findChild<QLineEdit*>(QStringLiteral("AntwortK"));
            for (const QString& text : {QStringLiteral("English:"), QStringLiteral("Suomi:")}) {
                antwort->setText(text);
                namen << zugangsname(feld);
            }
        }));
        QCOMPARE(namen, (QStringList{"English:", "Suomi:"}));
    }

    // A wrong answer's correction names the question, the correct answer and what the user typed.
    void korrektur() {
        Umgebung u;
        QStringList fehlt{QStringLiteral("<not shown>")};
        QStringList falsch;
        QVERIFY(u.imFenster(Fenster::Abfrage, [&](QWidget* quiz) {
            quiz->findChild<QLineEdit*>(QStringLiteral("AntwortK"))->setText(QStringLiteral("?"));
            const auto wache = beimDialog(QStringLiteral("frmCorrect"), [&](QDialog* k) {
                fehlt = unbenannt(k);
                falsch = namenNach(k, {"Bedeutung=@txtSprachenname", "CE=Correct Input:", "ICE=Your Input:"});
            });
            quiz->findChild<QPushButton*>(QStringLiteral("TEST"))->click();
        }));
        QCOMPARE(fehlt.join(u','), QString());
        QCOMPARE(falsch.join(u','), QString());
    }

    // Each learning-status picture of the unit table says what it shows.
    void lernstatusZellen() {
        Umgebung u;
        QStringList texte;
        QVERIFY(u.imFenster(Fenster::VokabelDisplay, [&](QWidget* w) {
            QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(
                w->findChild<QWidget*>(QStringLiteral("VokabelAnzeige")));
            QAccessibleTableInterface* zellen = tabelle ? tabelle->tableInterface() : nullptr;
            if (!zellen)
                return;
            for (int r = 0; r < zellen->rowCount(); ++r) {
                QAccessibleInterface* zelle = zellen->cellAt(r, 1);
                texte << (zelle ? zelle->text(QAccessible::Name) : QString());
            }
        }));
        QCOMPARE(texte, QStringList(4, QStringLiteral("Learning Progress: poor")));
    }

    // The two lists are called "Language" and "Unit", while empty too, and tell the chosen language and unit.
    void hauptfenster_data() {
        QTest::addColumn<bool>("mitDaten");
        QTest::addColumn<QStringList>("werte");
        QTest::newRow("with a unit") << true << QStringList{"Suomi", "Animals"};
        QTest::newRow("empty data folder") << false << QStringList{"", ""};
    }
    void hauptfenster() {
        QFETCH(bool, mitDaten);
        HauptfensterFixture f;
        if (mitDaten)
            f.daten.lektion(QStringLiteral("Suomi.spr"), QStringLiteral("Animals.lek"), 4);
        FrmVokabelTrainer& w = f.fenster();
        w.show();
        QCOMPARE(unbenannt(&w).join(u','), QString());
        QCOMPARE(listenFehler(&w, {"Sprachen=Language", "Lektionen=Unit"}).join(u','), QString());
        QStringList werte;
        for (QComboBox* c : {w.sprachen(), w.lektionen()})
            werte << QAccessible::queryAccessibleInterface(c)->text(QAccessible::Value);
        QTEST(werte, "werte");
    }

    // Every other window with a combo box: each is called by the caption beside it.
    void listen_data() {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QStringList>("beschriftungen");
        const QStringList spalten{
            "DeuSpalte=English meaning:", "FreSpalte=Foreign language meaning:", "AnmSpalte=Annotations:"};
        QTest::newRow("font") << int(Fenster::Font) << QStringList{"FontsList=Font:"};
        QTest::newRow("settings") << int(Fenster::Einstellungen)
                                  << QStringList{"Anzeigereihenfolge=Display order:"};
        QTest::newRow("word show") << int(Fenster::VokabelShow)
                                   << QStringList{"Anzeigereihenfolge=Display order:"};
        QTest::newRow("unit table") << int(Fenster::VokabelDisplay)
                                    << QStringList{"Anzeigereihenfolge=Display order:"};
        QTest::newRow("export") << int(Fenster::Export) << spalten;
        QTest::newRow("import") << int(Fenster::Import) << spalten + QStringList{"TabellenBlatt=Worksheet:"};
    }
    void listen() {
        QFETCH(int, fenster);
        QFETCH(QStringList, beschriftungen);
        Umgebung u;
        QStringList falsch{QStringLiteral("<not shown>")};
        QVERIFY(u.imFenster(Fenster(fenster), [&](QWidget* w) { falsch = listenFehler(w, beschriftungen); }));
        QCOMPARE(falsch.join(u','), QString());
    }

    // A big button tells its explanation as its description, and the explanation the Menu key shows is a
    // notification called by its title that holds its text, which a screen reader reads as it appears and
    // finds among the application's children while it is shown, and no more once it has closed (Qt lists no
    // popup there by itself).
    void erklaerungen_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        QTest::newRow("quiz") << "Abfragen"
                              << "Quiz words"
                              << "Here you can have quizzed the words of the choosen unit.";
        QTest::newRow("edit")
            << "Vokabeln_Editieren"
            << "Edit words"
            << "Here you can change the words of the selected unit, enter new words and delete them.";
        QTest::newRow("show") << "Vokabel_Anzeige"
                              << "Show words"
                              << "Here you can have the words of the selected unit enlisted and printed.";
        QTest::newRow("search") << "Vokabel_Suchen"
                                << "Word Search"
                                << "Here you can search words and use your vocabulary as a dictionary.";
    }
    void erklaerungen() {
        QFETCH(QString, knopf);
        QFETCH(QString, titel);
        QFETCH(QString, text);
        HauptfensterFixture f;
        f.daten.lektion(QStringLiteral("Suomi.spr"), QStringLiteral("Animals.lek"), 4);
        FrmVokabelTrainer& w = f.fenster();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* k = w.findChild<QPushButton*>(knopf);
        QVERIFY(k);
        QCOMPARE(QAccessible::queryAccessibleInterface(k)->text(QAccessible::Description), text);

        k->setFocus();
        menueTaste(k);
        FrmInformation* info = InfoFensterOffen();
        QVERIFY(info);
        const QStringList gelesen = mitteilungenUnter(QAccessible::queryAccessibleInterface(qApp));
        info->close();
        QCOMPARE(gelesen, QStringList{titel + QStringLiteral(" | ") + text});
        QCOMPARE(mitteilungenUnter(QAccessible::queryAccessibleInterface(qApp)), QStringList());
    }

    // The boxes that serve as captions in the quizzes and the correction are static text that reads as shown.
    void beschriftungsfelder_data() {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QStringList>("felder");
        QTest::newRow("typed quiz") << int(Fenster::Abfrage) << QStringList{"Angabe", "Antwort", "AHLabel"};
        QTest::newRow("multiple-choice quiz") << int(Fenster::MCAbfrage) << QStringList{"Angabe", "Antwort"};
        QTest::newRow("correction") << -1
                                    << QStringList{"txtSprachenname", "txtRichtigeEingabe", "txtVorgabe"};
    }
    void beschriftungsfelder() {
        QFETCH(int, fenster);
        QFETCH(QStringList, felder);
        Umgebung u;
        QStringList gelesen;
        const auto lesen = [&](QWidget* w) {
            for (const QString& name : felder) {
                auto* feld = w->findChild<QLineEdit*>(name);
                QAccessibleInterface* i = feld ? QAccessible::queryAccessibleInterface(feld) : nullptr;
                if (!i || i->role() != QAccessible::StaticText ||
                    i->text(QAccessible::Name) != feld->text() || feld->text().isEmpty())
                    gelesen << name;
            }
        };
        QVERIFY(u.imFenster(fenster < 0 ? Fenster::Abfrage : Fenster(fenster), [&](QWidget* quiz) {
            if (fenster >= 0)
                return lesen(quiz);
            quiz->findChild<QLineEdit*>(QStringLiteral("AntwortK"))->setText(QStringLiteral("?"));
            const auto wache = beimDialog(QStringLiteral("frmCorrect"), [&](QDialog* k) { lesen(k); });
            quiz->findChild<QPushButton*>(QStringLiteral("TEST"))->click();
        }));
        QCOMPARE(gelesen.join(u','), QString());
    }

    // In a group of options the focus goes to the checked one: the quiz settings open on it, and Tab and
    // Shift+Tab enter the group there and leave it from there.
    void optionenFokus_data() {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<bool>("zweiteGewaehlt");
        QTest::addColumn<QString>("von"); // empty: where the window opens
        QTest::addColumn<int>("taste");
        QTest::addColumn<QStringList>("fokus");
        const int quiz = int(Fenster::AbfrageEinstellungen);
        const int suche = int(Fenster::VokabelSuche);
        QTest::newRow("quiz settings, multiple choice")
            << quiz << true << "" << 0 << QStringList{"Abfrageart"};
        QTest::newRow("quiz settings, ordinary quiz")
            << quiz << false << "" << 0 << QStringList{"Abfrageart"};
        QTest::newRow("settings, multiple choice") << int(Fenster::Einstellungen) << true << "Resultanzeigen"
                                                   << int(Qt::Key_Tab) << QStringList{"Abfrageart"};
        QTest::newRow("search, selected unit, Tab")
            << suche << true << "Suchen_in_Anmerkung" << int(Qt::Key_Tab)
            << QStringList{"Wo_Suchen", "Suchen_Print"};
        QTest::newRow("search, all units, Tab") << suche << false << "Suchen_in_Anmerkung" << int(Qt::Key_Tab)
                                                << QStringList{"Wo_Suchen", "Suchen_Print"};
        QTest::newRow("search, selected unit, Shift+Tab")
            << suche << true << "Suchen_Print" << int(Qt::Key_Backtab)
            << QStringList{"Wo_Suchen", "Suchen_in_Anmerkung"};
    }
    void optionenFokus() {
        QFETCH(int, fenster);
        QFETCH(bool, zweiteGewaehlt);
        QFETCH(QString, von);
        QFETCH(int, taste);
        QFETCH(QStringList, fokus);
        Umgebung u;
        u.f.app.MChoiceAbfrage = zweiteGewaehlt;
        Einstellungsspeicher().schreibe(Einstellung::Suchort, !zweiteGewaehlt);
        QStringList gefunden;
        QVERIFY(u.imFenster(Fenster(fenster), [&](QWidget* w) {
            if (!QTest::qWaitForWindowActive(w))
                return;
            if (!von.isEmpty())
                w->findChild<QWidget*>(von)->setFocus();
            for (int i = 0; i < fokus.size(); ++i) {
                if (taste)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));
                QWidget* f = QApplication::focusWidget();
                QString name = f ? f->objectName() : QString();
                // An option is told by whether it is the checked one.
                if (auto* o = qobject_cast<QRadioButton*>(f); o && !o->isChecked())
                    name += QStringLiteral(" (not checked)");
                gefunden << name;
            }
        }));
        QCOMPARE(gefunden, fokus);
    }

    // The help is a window of its own to a screen reader, not a part of the window it belongs to.
    void hilfefenster() {
        AppState app;
        HilfeFenster h(app, nullptr);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&h);
        QVERIFY(i);
        QCOMPARE(i->role(), QAccessible::Window);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Morvellanquist Help"));
        QCOMPARE(unbenannt(&h).join(u','), QString());
    }
};

QTEST_MAIN(TstZugaenglichkeit)
#include "tst_zugaenglichkeit.moc"
