/*
 * Drives the special-character editor dialog through its named child widgets and checks both what
 * the user sees and what ends up in QSettings. Each test gets a fresh QuizFixture in init(). Its
 * AppState holds the character list, the default list and the limit, and its scripted UI records
 * every message and hands out queued answers. The dialog is only built on first access, so a test
 * can set AppState first and the dialog then loads that state. cleanup() resets the dialog before
 * the fixture, so the dialog never outlives the AppState it was built with. The closing paths, the
 * callback to the calling window and the quiz bar are run with real windows.
 */
#include "../quiz/quiztest.h"
#include "core/einstellungen.h"
#include "core/einstellungstabelle.h"
#include "quiz/frmabfrage.h"
#include "shell/fensteroeffner.h"
#include "shell/frmsonderzeicheneditor.h"
#include "widgets/hilfe.h"
#include "widgets/sonderzeichenleiste.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QUrl>
#include <optional>

namespace {

// Splits a space-separated UTF-8 literal into list entries, so a multi-code-point character such
// as a flag or a letter with a combining accent stays one entry. Runs of spaces give no empty
// entries.
QStringList zeichen(const char* utf8) {
    return QString::fromUtf8(utf8).split(u' ', Qt::SkipEmptyParts);
}

// Builds n distinct entries of one QChar each, consecutive code points from 0x4E00, for filling
// the list up to a limit; viele(3), for example, gives three single-code-unit entries.
QStringList viele(int n) {
    QStringList l;
    for (int i = 0; i < n; ++i)
        l.append(QString(QChar(0x4E00 + i)));
    return l;
}

} // namespace

// A window with a character bar, as the editor expects of whoever opens it from a bar.
class BarFenster : public QWidget {
    Q_OBJECT
public:
    // Gives the window a child named SZFrame; aufrufer() hides or shows it and expects its
    // visibility passed back through ShowSZeichen.
    BarFenster() {
        auto* rahmen = new QWidget(this);
        rahmen->setObjectName(QStringLiteral("SZFrame"));
    }
    // Q_INVOKABLE makes it callable by name through the meta-object system. Each call's argument
    // is appended to aufrufe, so a test can count the calls and see the state passed.
    Q_INVOKABLE void ShowSZeichen(bool show) { aufrufe.append(show); }
    QList<bool> aufrufe;
};

// The special-character editor: the list as the user sees it, its limits and refusals, saving, the close
// questions, and the bar it was opened from.
class TstSonderzeichenEditor : public QObject {
    Q_OBJECT

    std::optional<QuizFixture> f_;
    // Built on first use by dialog(), not in init(), so each test can set AppState before the
    // dialog loads from it.
    std::optional<FrmSonderzeichenEditor> d_;

    AppState& app() { return f_->st; }
    ScriptedUi& ui() { return f_->ui; }
    // Creates the dialog without a parent on the first call; every later call returns the same
    // instance, so all widgets found within one test belong to one dialog.
    FrmSonderzeichenEditor& dialog() {
        if (!d_)
            d_.emplace(app(), nullptr);
        return *d_;
    }
    // Looked up by object name on each call; like knopf(), these helpers also create the dialog if
    // it does not exist yet.
    QListWidget* liste() { return dialog().findChild<QListWidget*>(QStringLiteral("SZListe")); }
    QLineEdit* neu() { return dialog().findChild<QLineEdit*>(QStringLiteral("txtNew")); }
    QPushButton* knopf(const char* name) { return dialog().findChild<QPushButton*>(QLatin1String(name)); }
    // Reads the stored list from the settings under the application's organisation and name, so it
    // shows what was written rather than AppState's in-memory copy.
    QString gespeichert() const {
        return QSettings(AppState::AppName, AppState::AppName)
            .value("Einstellungen/Sonderzeichen")
            .toString();
    }

private slots:
    // The default list has 8 characters and the limit is 75. Sonderzeichen starts equal to the
    // defaults, so a test that resets must first set a different list to see any effect.
    void init() {
        f_.emplace();
        app().DefaultPeculiars = QString::fromUtf8("çÇëËïÏœŒ");
        app().Sonderzeichen = app().DefaultPeculiars;
        app().MaxPeculiars = 75;
    }
    void cleanup() {
        d_.reset();
        f_.reset();
    }

    void laden() {
        // Five whole characters: a letter, an emoji, e with a combining accent, a two-code-point
        // flag and an ampersand. Each must become one list entry and must not be split by code
        // unit.
        app().Sonderzeichen = QString::fromUtf8("a😀e\u0301🇩🇪&");
        QCOMPARE(dialog().eintraege(), zeichen("a 😀 e\u0301 🇩🇪 &"));
        // Loading alone must not count as a change, since a changed list makes closing ask to
        // save.
        QVERIFY(!dialog().listeGeaendert());
        QCOMPARE(dialog().windowTitle(), QStringLiteral("Adjust peculiars"));
        QCOMPARE(dialog().findChild<QLabel*>("lblInfo")->text(),
                 QStringLiteral("Here you can add or remove peculiars"));
        QCOMPARE(liste()->selectionMode(), QAbstractItemView::ExtendedSelection);
    }

    // vorher is the list before, max the limit, eingabe the text in the box, dazu the entries
    // expected to be appended, and meldung and titel the expected error text and title, empty when
    // none is expected.
    void hinzufuegen_data() {
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QStringList>("dazu");
        QTest::addColumn<QString>("bleibt"); // in the box afterwards
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("titel");
        const QString voll = QStringLiteral("Too much peculiars!");
        QTest::newRow("nothing typed") << zeichen("a") << 75 << "" << QStringList() << ""
                                       << "You haven't entered any new peculiars in the textbox!"
                                       << "Add peculiars";
        // 73 entries and a limit of 75 leave room for 2. a and b are added, c is refused, and the
        // box keeps the whole text abc, not just the remainder.
        QTest::newRow("two of three fit") << viele(73) << 75 << "abc" << zeichen("a b") << "abc"
                                          << "You can maximally create 75 peculiars!" << voll;
        // A character already in the list is not refused: ç ends up twice, and no message appears.
        QTest::newRow("a duplicate is added again")
            << zeichen("ç") << 75 << QString::fromUtf8("ç") << zeichen("ç") << ""
            << ""
            << "";
        QTest::newRow("whole characters")
            << zeichen("a") << 75 << QString::fromUtf8("😀e\u0301🇩🇪") << zeichen("😀 e\u0301 🇩🇪") << ""
            << ""
            << "";
        // The count goes by whole character: the emoji and the emoji with a skin-tone modifier
        // take the two free places, and x overflows.
        QTest::newRow("an emoji counts once")
            << viele(73) << 75 << QString::fromUtf8("😀👍🏽x") << zeichen("😀 👍🏽")
            << QString::fromUtf8("😀👍🏽x") << "You can maximally create 75 peculiars!" << voll;
        // With the list already at its limit of 3, nothing is added and the box keeps z.
        QTest::newRow("full already") << viele(3) << 3 << "z" << QStringList() << "z"
                                      << "You can maximally create 3 peculiars!" << voll;
        // A limit of 0 means no limit: z is appended to a list of 100.
        QTest::newRow("a limit of 0 limits nothing") << viele(100) << 0 << "z" << zeichen("z") << ""
                                                     << ""
                                                     << "";
    }
    void hinzufuegen() {
        QFETCH(QStringList, vorher);
        QFETCH(int, max);
        QFETCH(QString, eingabe);
        QFETCH(QStringList, dazu);
        QFETCH(QString, bleibt);
        QFETCH(QString, meldung);
        QFETCH(QString, titel);
        app().Sonderzeichen = vorher.join(QString());
        app().MaxPeculiars = max;
        // neu() creates the dialog only now, after AppState was set, so the dialog starts from
        // vorher.
        neu()->setText(eingabe);
        knopf("cmdAdd")->click();
        QCOMPARE(dialog().eintraege(), vorher + dazu);
        QCOMPARE(neu()->text(), bleibt);
        QCOMPARE(dialog().listeGeaendert(), !dazu.isEmpty());
        QCOMPARE(ui().letzterText(), meldung);
        if (!meldung.isEmpty()) {
            // A refusal shows exactly one message, in the critical style.
            QCOMPARE(ui().meldungen.size(), 1);
            QCOMPARE(ui().meldungen.first().titel, titel);
            QCOMPARE(ui().meldungen.first().stil, int(UserInterface::Critical));
        }
    }

    // The box takes at most MaxPeculiars characters, whatever their encoding.
    void eingabeBegrenzt() {
        // With a limit of 3, the box keeps a, the emoji and e with its accent, which are 5 UTF-16
        // code units but 3 characters, and cuts off xyz.
        app().MaxPeculiars = 3;
        neu()->setText(QString::fromUtf8("a😀e\u0301xyz"));
        QCOMPARE(neu()->text(), QString::fromUtf8("a😀e\u0301"));
    }

    void entfernen() {
        app().Sonderzeichen = QStringLiteral("abcd");
        // Remove with nothing selected only warns and leaves the list unchanged.
        knopf("cmdRemove")->click();
        QCOMPARE(ui().letzterText(),
                 QStringLiteral("You have to select peculiars first to remove them then."));
        QCOMPARE(ui().meldungen.last().titel, QStringLiteral("Remove peculiars"));
        QVERIFY(!dialog().listeGeaendert());
        // Selecting rows 1 and 3, b and d, leaves a and c, and the earlier warning stays the only
        // message.
        liste()->item(1)->setSelected(true);
        liste()->item(3)->setSelected(true);
        knopf("cmdRemove")->click();
        QCOMPARE(dialog().eintraege(), zeichen("a c"));
        QVERIFY(dialog().listeGeaendert());
        QCOMPARE(ui().meldungen.size(), 1);
        // Ctrl+A selects every entry, Delete removes what is selected.
        QTest::keyClick(liste(), Qt::Key_A, Qt::ControlModifier);
        // Only a and c remain, so select-all covers 2 items.
        QCOMPARE(liste()->selectedItems().size(), 2);
        QTest::keyClick(liste(), Qt::Key_Delete);
        QCOMPARE(dialog().eintraege(), QStringList());
        // Delete on the now empty list counts as removing with no selection and adds the second
        // warning.
        QTest::keyClick(liste(), Qt::Key_Delete);
        QCOMPARE(ui().meldungen.size(), 2);
    }

    void zuruecksetzen() {
        app().Sonderzeichen = QStringLiteral("xy");
        // xy is stored first, so gespeichert() can show that neither the reset nor a declined save
        // writes anything.
        EinstellungenSpeichern(app());
        // The next question is answered with No, so the list stays x y; the question must default
        // to No.
        ui().antworten = {UserInterface::No};
        knopf("cmdReset")->click();
        QCOMPARE(ui().letzterText(), QStringLiteral("Do you really want to reset the peculiars?"));
        QCOMPARE(ui().meldungen.last().titel, QStringLiteral("Reset?"));
        QCOMPARE(ui().meldungen.last().stil, int(UserInterface::YesNo | UserInterface::Question));
        QVERIFY(ui().meldungen.last().neinVorgabe);
        QCOMPARE(dialog().eintraege(), zeichen("x y"));
        // After Yes the list equals the 8 defaults and counts as changed, although nothing is
        // saved yet.
        ui().antworten = {UserInterface::Yes};
        knopf("cmdReset")->click();
        QCOMPARE(dialog().eintraege().join(QString()), app().DefaultPeculiars);
        QVERIFY(dialog().listeGeaendert());
        // Cancel, then No to saving: nothing is stored.
        ui().antworten = {UserInterface::No};
        // Exit with a changed list asks to save; No closes the dialog, and both AppState and the
        // settings keep xy.
        knopf("cmdExit")->click();
        QVERIFY(!dialog().isVisible());
        QCOMPARE(ui().letzterText(), QStringLiteral("Do you want to save your changes before you exit?"));
        QCOMPARE(app().Sonderzeichen, QStringLiteral("xy"));
        QCOMPARE(gespeichert(), QStringLiteral("xy"));
    }

    // OK stores the list as the user sees it, in UTF-8.
    void speichern() {
        app().Sonderzeichen = QString::fromUtf8("ç");
        neu()->setText(QString::fromUtf8("😀e\u0301"));
        knopf("cmdAdd")->click();
        // Shown so that the isVisible check after OK proves the dialog closed.
        dialog().show();
        knopf("cmdOK")->click();
        QVERIFY(!dialog().isVisible());
        QVERIFY(ui().meldungen.isEmpty());
        const QString liste = QString::fromUtf8("ç😀e\u0301");
        QCOMPARE(app().Sonderzeichen, liste);
        QCOMPARE(gespeichert(), liste);
        // Reads the raw settings file: the value must appear as literal UTF-8 bytes after
        // Sonderzeichen=, not escaped.
        QFile datei(QSettings(AppState::AppName, AppState::AppName).fileName());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QVERIFY(datei.readAll().contains("Sonderzeichen=" + liste.toUtf8()));
    }

    // An empty list is a list: it stays empty after the next start.
    void leereListe() {
        // The list is cleared by select-all and Delete and then saved with OK.
        app().Sonderzeichen = QStringLiteral("ab");
        QTest::keyClick(liste(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(liste(), Qt::Key_Delete);
        knopf("cmdOK")->click();
        QCOMPARE(app().Sonderzeichen, QString());
        // A fresh AppState with the same defaults loads the settings; an empty result rather than
        // the defaults shows that the empty value was stored and taken as it is.
        AppState neu;
        neu.setUi(&ui());
        neu.DefaultPeculiars = app().DefaultPeculiars;
        EinstellungenLaden(neu);
        QCOMPARE(neu.Sonderzeichen, QString());
    }

    // geaendert removes c before closing, eingabe is text left in the box, antwort the scripted
    // reply, offen whether the dialog stays open, and gespeichert the stored list afterwards.
    void schliessen_data() {
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("frage"); // "" for none
        QTest::addColumn<bool>("offen");
        QTest::addColumn<QString>("gespeichert");
        const QString sichern = QStringLiteral("Do you want to save your changes before you exit?");
        const QString dazu = QStringLiteral("Should the entered peculiars be added and saved?");
        QTest::newRow("changed: Yes saves")
            << true << "" << int(UserInterface::Yes) << sichern << false << "ab";
        QTest::newRow("changed: No drops")
            << true << "" << int(UserInterface::No) << sichern << false << "abc";
        QTest::newRow("changed: Cancel stays")
            << true << "" << int(UserInterface::Cancel) << sichern << true << "abc";
        // Text left in the box with an unchanged list asks whether to add it; Yes appends x and
        // saves abcx.
        QTest::newRow("typed: Yes adds and saves")
            << false << "x" << int(UserInterface::Yes) << dazu << false << "abcx";
        QTest::newRow("typed: No closes") << false << "x" << int(UserInterface::No) << dazu << false << "abc";
        QTest::newRow("typed: Cancel stays")
            << false << "x" << int(UserInterface::Cancel) << dazu << true << "abc";
        // Nothing changed and nothing typed: Escape closes without a question, and the stored abc
        // stays.
        QTest::newRow("nothing: no question") << false << "" << 0 << "" << false << "abc";
    }
    void schliessen() {
        QFETCH(bool, geaendert);
        QFETCH(QString, eingabe);
        QFETCH(int, antwort);
        QFETCH(QString, frage);
        QFETCH(bool, offen);
        QFETCH(QString, gespeichert);
        app().Sonderzeichen = QStringLiteral("abc");
        // abc is stored first, so each row's expected value tells whether a save happened.
        EinstellungenSpeichern(app());
        BarFenster aufrufer;
        // Marks the editor as opened from the bar of aufrufer, the link the checks below follow.
        app().SZEditorAufruf = true;
        app().SZAufruferForm = &aufrufer;
        dialog().show();
        if (geaendert) {
            // Row 2 is c, so the changed list is ab.
            liste()->item(2)->setSelected(true);
            knopf("cmdRemove")->click();
        }
        neu()->setText(eingabe);
        ui().antworten = {antwort};
        QTest::keyClick(liste(), Qt::Key_Escape); // Escape is Cancel
        QCOMPARE(dialog().isVisible(), offen);
        QCOMPARE(ui().letzterText(), frage);
        if (!frage.isEmpty()) {
            QCOMPARE(ui().meldungen.size(), 1);
            QCOMPARE(ui().meldungen.first().titel,
                     geaendert ? QStringLiteral("Save Modifications?") : QStringLiteral("Add Peculiars?"));
            QCOMPARE(ui().meldungen.first().stil, int(UserInterface::YesNoCancel | UserInterface::Question));
        }
        QCOMPARE(this->gespeichert(), gespeichert);
        // The link to the calling window lasts until the dialog really closes.
        QCOMPARE(app().SZEditorAufruf, offen);
        QCOMPARE(app().SZAufruferForm, offen ? &aufrufer : nullptr);
        // The calling window is called back only when something was saved, recognised here by a
        // stored value other than abc.
        QCOMPARE(aufrufer.aufrufe.size(), gespeichert != u"abc" ? 1 : 0);
    }

    // OK with text the user chose not to add asks again when closing.
    void okMitEingabe() {
        neu()->setText(QStringLiteral("q"));
        dialog().show();
        // Two answers: the first declines adding the typed q before saving, the second answers the
        // question asked when closing. The list stays at its defaults.
        ui().antworten = {UserInterface::No, UserInterface::No};
        knopf("cmdOK")->click();
        QVERIFY(!dialog().isVisible());
        QCOMPARE(ui().meldungen.size(), 2);
        QCOMPARE(ui().meldungen.at(0).text,
                 QStringLiteral("Should the entered peculiars be added before saving?"));
        QCOMPARE(ui().meldungen.at(0).stil, int(UserInterface::YesNo | UserInterface::Question));
        QCOMPARE(ui().meldungen.at(1).text,
                 QStringLiteral("Should the entered peculiars be added and saved?"));
        QCOMPARE(app().Sonderzeichen, app().DefaultPeculiars);
    }

    // Saving calls back the window that opened the editor from its bar, with the bar's present state; opened
    // from the menu, nobody is called.
    void aufrufer_data() {
        QTest::addColumn<bool>("vonLeiste");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("bar shown") << true << true;
        QTest::newRow("bar hidden") << true << false;
        QTest::newRow("from the menu") << false << true;
    }
    void aufrufer() {
        QFETCH(bool, vonLeiste);
        QFETCH(bool, sichtbar);
        BarFenster fenster;
        // The bar's visibility is set before saving, so the callback can be checked to carry that
        // state.
        fenster.findChild<QWidget*>(QStringLiteral("SZFrame"))->setVisible(sichtbar);
        app().SZEditorAufruf = vonLeiste;
        app().SZAufruferForm = vonLeiste ? &fenster : nullptr;
        neu()->setText(QStringLiteral("z"));
        knopf("cmdAdd")->click();
        knopf("cmdOK")->click();
        // Exactly one callback with the bar's visibility when opened from a bar, none from the
        // menu; either way the link is cleared after saving.
        QCOMPARE(fenster.aufrufe, vonLeiste ? QList<bool>{sichtbar} : QList<bool>{});
        QVERIFY(!app().SZEditorAufruf);
        QCOMPARE(app().SZAufruferForm, nullptr);
    }
    // A caller without a bar is left alone.
    void aufruferOhneLeiste() {
        // A plain QObject has neither an SZFrame child nor a ShowSZeichen method, yet OK must
        // still save and clear the flag.
        QObject fremd;
        app().SZEditorAufruf = true;
        app().SZAufruferForm = &fremd;
        knopf("cmdOK")->click();
        QVERIFY(!app().SZEditorAufruf);
    }

    // The quiz's bar opens the real editor by its button and by a double click; its save rebuilds the bar.
    void ausDerAbfrage() {
        // Starts from an empty list, so the bar's visible buttons show exactly what the editor
        // saved.
        app().Sonderzeichen.clear();
        FrmAbfrage quiz(app());
        // The quiz only signals the request; this connection opens the editor through
        // FensterOeffnen, without a parent.
        connect(&quiz, &FrmAbfrage::sonderzeichenEditorGewuenscht, &quiz,
                [this] { FensterOeffnen(Fenster::SonderzeichenEditor, app(), nullptr); });
        quiz.show();
        quiz.ShowSZeichen(true);
        auto* rahmen = quiz.findChild<SonderzeichenRahmen*>(QStringLiteral("SZFrame"));
        // Collects the zeichen property of each bar button that is not hidden, in button order.
        const auto sichtbareZeichen = [rahmen] {
            QStringList l;
            for (QPushButton* k : rahmen->knoepfe())
                if (!k->isHidden())
                    l.append(k->property("zeichen").toString());
            return l;
        };
        // beimDialog runs the script once a dialog named frmSonderzeichenEditor appears, which
        // lets the test act inside the dialog opened by the click; gekommen() tells whether it
        // ran.
        auto wache = beimDialog(QStringLiteral("frmSonderzeichenEditor"), [](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("txtNew"))->setText(QString::fromUtf8("ñ😀ß"));
            d->findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
            d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        rahmen->knopf(0)->click(); // "Adjust peculiars..."
        QVERIFY(wache->gekommen());
        QCOMPARE(sichtbareZeichen(), zeichen("ñ 😀 ß"));
        QVERIFY(!rahmen->isHidden());
        // Saving has ended the link to the calling bar.
        QVERIFY(!app().SZEditorAufruf);

        auto wieder = beimDialog(QStringLiteral("frmSonderzeichenEditor"), [](QDialog* d) {
            auto* l = d->findChild<QListWidget*>(QStringLiteral("SZListe"));
            l->item(0)->setSelected(true);
            d->findChild<QPushButton*>(QStringLiteral("cmdRemove"))->click();
            d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        // A double click on the bar itself, near its top-left corner, opens the editor too; the
        // script removes row 0, which is ñ.
        QTest::mouseDClick(rahmen, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(wieder->gekommen());
        QCOMPARE(sichtbareZeichen(), zeichen("😀 ß"));
    }

    void hilfe() {
        // HilfePfad must name an existing file, created empty here; the opener is replaced so that
        // nothing really opens, and it is reset at once so later tests get the default.
        app().HilfePfad = f_->env.pfad(QStringLiteral("Help.html"));
        QFile h(app().HilfePfad);
        QVERIFY(h.open(QIODevice::WriteOnly));
        QUrl geoeffnet;
        setzeHilfeOeffner([&geoeffnet](const QUrl& u) {
            geoeffnet = u;
            return true;
        });
        knopf("cmdHelp")->click();
        setzeHilfeOeffner({});
        // Only the URL's fragment is checked, the anchor the help button adds to the help file's
        // address.
        QCOMPARE(geoeffnet.fragment(), QStringLiteral("24"));
    }
};

// Creates the QApplication the widgets need and runs every private slot in order, with init()
// before and cleanup() after each one.
QTEST_MAIN(TstSonderzeichenEditor)
#include "tst_sonderzeicheneditor.moc"
