/*
 * Checks how the screensaver's settings are loaded, saved and shown. The helpers Speichern and
 * Gespeichert write and read the group "Einstellungen" of the saver's per-user QSettings store
 * directly. A test can therefore seed the store, run the loader, the saver or the settings dialog,
 * and then see exactly which strings ended up there. Each test builds a TestEnv before it touches
 * the store. Data-driven tests pair stored text with the field values or control states that
 * should result, and the last tests check labels, the password message, the window icon and the
 * title-width rule.
 */
#include "basegui/programmsymbol.h"
#include "saver/frmschonereinstellungen.h"
#include "saver/kennworthinweis.h"
#include "saver/schonereinstellungen.h"
#include "testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

namespace {

// Writes each pair as a string into the saver's store; the tests rely on the loader and the dialog
// reading this same organization, application and group. The QSettings object is destroyed on
// return, which writes the values out before the caller goes on.
void Speichern(const QMap<QString, QString>& werte) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Morvellanquist"),
                QStringLiteral("Morvellanquist ScreenSaver"));
    s.beginGroup(QStringLiteral("Einstellungen"));
    for (auto it = werte.begin(); it != werte.end(); ++it)
        s.setValue(it.key(), it.value());
}

// Reads every key of the group back as text, so comparing with a Werte map checks the exact
// strings written, for example "-1" for a ticked box.
QMap<QString, QString> Gespeichert() {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Morvellanquist"),
                QStringLiteral("Morvellanquist ScreenSaver"));
    s.beginGroup(QStringLiteral("Einstellungen"));
    QMap<QString, QString> werte;
    for (const QString& k : s.allKeys())
        werte.insert(k, s.value(k).toString());
    return werte;
}

struct Anzeige {
    int geschwindigkeit;
    bool anmerkungen;
    bool nutzer;
    int reihenfolge; // index of the set option button, -1 for none
};

// Reads the controls by object name. The order buttons are checked from index 0 to 2; if none is
// set, reihenfolge stays -1, which is what a stored order of 7 yields.
Anzeige Angezeigt(const FrmSchonerEinstellungen& d) {
    Anzeige a{d.findChild<QComboBox*>(QStringLiteral("Geschwindigkeit"))->currentIndex(),
              d.findChild<QCheckBox*>(QStringLiteral("AnmerkungenAnz"))->isChecked(),
              d.findChild<QCheckBox*>(QStringLiteral("LNutzerAnzeigen"))->isChecked(), -1};
    for (int i = 0; i < 3; ++i) {
        if (d.findChild<QRadioButton*>(QStringLiteral("Anzeigereihenfolge_%1").arg(i))->isChecked())
            a.reihenfolge = i;
    }
    return a;
}

} // namespace

using Werte = QMap<QString, QString>;

class TestEinstellungen : public QObject {
    Q_OBJECT

private slots:
    // With nothing stored the loader gives order 3, speed 1 and both flags true. A value that
    // cannot be converted falls back to its own default, field by field.
    void laden_data() {
        QTest::addColumn<Werte>("gespeichert");
        QTest::addColumn<QList<int>>("erwartet"); // order, speed, annotations, user
        QTest::newRow("nothing stored") << Werte{} << QList<int>{3, 1, 1, 1};
        QTest::newRow("stored values") << Werte{{"Anzeigereihenfolge", "2"},
                                                {"AnzeigeGeschwindigkeit", "0"},
                                                {"AnmerkungenAnzeigen", "0"},
                                                {"LetztenNutzerAnzeigen", "0"}}
                                       << QList<int>{2, 0, 0, 0};
        // A number such as "5" counts as true, while the word "False" is read as false; order and
        // speed keep their defaults because they are not stored.
        QTest::newRow("other truths")
            << Werte{{"AnmerkungenAnzeigen", "5"}, {"LetztenNutzerAnzeigen", "False"}}
            << QList<int>{3, 1, 1, 0};
        QTest::newRow("values that do not convert keep the defaults")
            << Werte{{"Anzeigereihenfolge", "two"},
                     {"AnzeigeGeschwindigkeit", "fast"},
                     {"AnmerkungenAnzeigen", "yes"},
                     {"LetztenNutzerAnzeigen", ""}}
            << QList<int>{3, 1, 1, 1};
        // The loader does not clamp: order 7 and speed 5 come through unchanged, and the blanks
        // around " 5 " are accepted.
        QTest::newRow("out of range kept")
            << Werte{{"Anzeigereihenfolge", "7"}, {"AnzeigeGeschwindigkeit", " 5 "}}
            << QList<int>{7, 5, 1, 1};
        QTest::newRow("short number limits kept")
            << Werte{{"Anzeigereihenfolge", "32767"}, {"AnzeigeGeschwindigkeit", "-32768"}}
            << QList<int>{32767, -32768, 1, 1};
        // Numbers must fit a signed 16-bit value: 32767 and -32768 are kept, but 32768 and -40000
        // each fall back to their defaults, 3 and 1.
        QTest::newRow("beyond a short number gives the defaults")
            << Werte{{"Anzeigereihenfolge", "32768"}, {"AnzeigeGeschwindigkeit", "-40000"}}
            << QList<int>{3, 1, 1, 1};
    }
    void laden() {
        QFETCH(Werte, gespeichert);
        QFETCH(QList<int>, erwartet);
        TestEnv env;
        Speichern(gespeichert);
        SchonerEinstellungen e;
        SchonerEinstellungenLaden(e);
        // The list is wrapped in parentheses so its commas do not split the QCOMPARE arguments;
        // the two flags enter it as 0 or 1.
        QCOMPARE((QList<int>{e.Anzeigereihenfolge, e.AnzeigeGeschwindigkeit, e.AnmerkungenAnzeigen,
                             e.LetztenNutzerAnzeigen}),
                 erwartet);
    }

    // Font and user name come from the main program's store, whose application name lacks
    // "ScreenSaver". A missing or uninstalled font gives "Liberation Sans", and a missing user
    // gives "User"; the installed-font row needs DejaVu Serif on the test machine.
    void hauptprogramm_data() {
        QTest::addColumn<Werte>("werte");
        QTest::addColumn<QString>("schrift");
        QTest::addColumn<QString>("benutzer");
        QTest::newRow("nothing stored") << Werte{} << "Liberation Sans"
                                        << "User";
        QTest::newRow("installed font")
            << Werte{{"MorvquilFont", "DejaVu Serif"}, {"Benutzer", "Anna"}} << "DejaVu Serif"
            << "Anna";
        QTest::newRow("font not installed")
            << Werte{{"MorvquilFont", "No Such Font 123"}} << "Liberation Sans"
            << "User";
    }
    void hauptprogramm() {
        QFETCH(Werte, werte);
        QFETCH(QString, schrift);
        QFETCH(QString, benutzer);
        TestEnv env;
        {
            // Kept in its own block so the QSettings object is destroyed, and its values written,
            // before the loader opens the store.
            QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Morvellanquist"),
                        QStringLiteral("Morvellanquist"));
            s.beginGroup(QStringLiteral("Einstellungen"));
            for (auto it = werte.begin(); it != werte.end(); ++it)
                s.setValue(it.key(), it.value());
        }
        SchonerEinstellungen e;
        SchonerEinstellungenLaden(e);
        QCOMPARE(e.SchonerSchriftart, schrift);
        QCOMPARE(e.SchonerBenutzer, benutzer);
    }

    // Only three fields are set, and the user flag left at its initial value is written as "-1".
    // The exact comparison also shows that saving writes these four keys and nothing else.
    void speichernAlsText() {
        TestEnv env;
        SchonerEinstellungen e;
        e.Anzeigereihenfolge = 2;
        e.AnzeigeGeschwindigkeit = 0;
        e.AnmerkungenAnzeigen = false;
        SchonerEinstellungenSpeichern(e);
        QCOMPARE(Gespeichert(), (Werte{{"Anzeigereihenfolge", "2"},
                                       {"AnzeigeGeschwindigkeit", "0"},
                                       {"AnmerkungenAnzeigen", "0"},
                                       {"LetztenNutzerAnzeigen", "-1"}}));
    }

    void dialogZeigt_data() {
        QTest::addColumn<Werte>("gespeichert");
        QTest::addColumn<QList<int>>("anzeige"); // speed index, annotations, user, option index
        // The speed index equals the stored speed, and the option index is the stored order minus
        // one: the default order 3 selects button 2, and the stored order 1 in the next row
        // selects button 0.
        QTest::newRow("defaults: Medium, both ticked, Random") << Werte{} << QList<int>{1, 1, 1, 2};
        QTest::newRow("stored") << Werte{{"Anzeigereihenfolge", "1"},
                                         {"AnzeigeGeschwindigkeit", "2"},
                                         {"AnmerkungenAnzeigen", "0"},
                                         {"LetztenNutzerAnzeigen", "-1"}}
                                << QList<int>{2, 0, 1, 0};
        // Order 7 has no button, so Angezeigt reports -1; speed 5 has no combo item, so
        // currentIndex is -1.
        QTest::newRow("order 7 sets no option, speed 5 no item")
            << Werte{{"Anzeigereihenfolge", "7"}, {"AnzeigeGeschwindigkeit", "5"}}
            << QList<int>{-1, 1, 1, -1};
    }
    // The dialog is built after seeding and read straight away, so its constructor fills the
    // controls. Item 0 of the speed box must read "Fast", which ties index 0 to a stored speed of
    // 0.
    void dialogZeigt() {
        QFETCH(Werte, gespeichert);
        QFETCH(QList<int>, anzeige);
        TestEnv env;
        Speichern(gespeichert);
        FrmSchonerEinstellungen d;
        const Anzeige a = Angezeigt(d);
        QCOMPARE((QList<int>{a.geschwindigkeit, a.anmerkungen, a.nutzer, a.reihenfolge}), anzeige);
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("Geschwindigkeit"))->itemText(0),
                 QStringLiteral("Fast"));
    }

    // Button index 1 is saved as order 2, and the user box, left ticked, gives "-1". The dialog is
    // shown first so that the later isVisible check proves the OK click closed it.
    void okSpeichert() {
        TestEnv env;
        FrmSchonerEinstellungen d;
        d.findChild<QComboBox*>(QStringLiteral("Geschwindigkeit"))->setCurrentIndex(0);
        d.findChild<QCheckBox*>(QStringLiteral("AnmerkungenAnz"))->setChecked(false);
        d.findChild<QRadioButton*>(QStringLiteral("Anzeigereihenfolge_1"))->setChecked(true);
        d.show();
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(Gespeichert(), (Werte{{"Anzeigereihenfolge", "2"},
                                       {"AnzeigeGeschwindigkeit", "0"},
                                       {"AnmerkungenAnzeigen", "0"},
                                       {"LetztenNutzerAnzeigen", "-1"}}));
    }

    // With order 7 and speed 5 stored, no button and no combo item is selected; OK then keeps the
    // stored 7 and 5 rather than writing something new.
    void okOhneWahlBehaeltDenWert() {
        TestEnv env;
        Speichern({{"Anzeigereihenfolge", "7"}, {"AnzeigeGeschwindigkeit", "5"}});
        FrmSchonerEinstellungen d;
        d.OK_Click();
        QCOMPARE(Gespeichert().value("Anzeigereihenfolge"), QStringLiteral("7"));
        QCOMPARE(Gespeichert().value("AnzeigeGeschwindigkeit"), QStringLiteral("5"));
    }

    // On Cancel the changes made in the dialog are dropped, and the store still holds only the one
    // seeded key.
    void abbrechenSpeichertNichts() {
        TestEnv env;
        Speichern({{"Anzeigereihenfolge", "1"}});
        FrmSchonerEinstellungen d;
        d.findChild<QRadioButton*>(QStringLiteral("Anzeigereihenfolge_2"))->setChecked(true);
        d.findChild<QCheckBox*>(QStringLiteral("LNutzerAnzeigen"))->setChecked(false);
        d.show();
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Abbrechen")), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(Gespeichert(), (Werte{{"Anzeigereihenfolge", "1"}}));
    }

    void beschriftungen() {
        TestEnv env;
        FrmSchonerEinstellungen d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Morvellanquist Word-Screensaver"));
        QCOMPARE(d.findChild<QRadioButton*>(QStringLiteral("Anzeigereihenfolge_0"))->text(),
                 QStringLiteral("English, foreign language"));
        // The info label is read through its "text" property, so the check does not depend on the
        // label's class.
        QVERIFY(d.findChild<QObject*>(QStringLiteral("lblInfo"))
                    ->property("text")
                    .toString()
                    .startsWith(QStringLiteral("Version 2.6b (Build ")));
    }

    // The settings window and the password message carry the program's icon and are wide enough for their
    // whole title.
    void symbolUndTitelbreite() {
        TestEnv env;
        FrmSchonerEinstellungen d;
        const std::unique_ptr<QMessageBox> hinweis = KennwortHinweisErzeugen();
        QCOMPARE(hinweis->windowTitle(), QStringLiteral("Morvellanquist Screensaver"));
        QCOMPARE(hinweis->text(), QStringLiteral("It is not possible to set a password."));
        QCOMPARE(hinweis->icon(), QMessageBox::Information);
        // The same checks run on the dialog and on the message box, each shown until exposed so
        // that its real width can be measured.
        for (QWidget* w : {static_cast<QWidget*>(&d), static_cast<QWidget*>(hinweis.get())}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY(!w->windowIcon().isNull());
            QCOMPARE(w->windowIcon().cacheKey(), ProgrammSymbol().cacheKey());
            QFont fett = w->font();
            fett.setBold(true);
            // The width must leave room for the title in bold plus 120 pixels.
            QVERIFY(w->width() >= QFontMetrics(fett).horizontalAdvance(w->windowTitle()) + 120);
            // The width is exactly the larger of the size hint and TitelBreite: with a hint of 300
            // and a title width of 350, the window is 350 wide.
            QCOMPARE(w->width(), std::max(w->sizeHint().width(), TitelBreite(w->windowTitle())));
            w->close();
        }
    }
};

QTEST_MAIN(TestEinstellungen)
#include "tst_einstellungen.moc"
