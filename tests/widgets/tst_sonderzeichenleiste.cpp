/*
 * Tests the special-character bar: first the pure layout computation in twips, then the bar that
 * SonderzeichenleisteAufbauen builds into a form, checked through the frame's buttons, label and
 * tooltips and the switch that shows or hides it. Each build reads its characters from
 * AppState.Sonderzeichen and reuses the frame's buttons, hiding any it does not need. Further
 * tests cover click and edit signals, keyboard use of the switch, characters made of several
 * UTF-16 units, and the shown state kept in QSettings.
 */
#include "core/appstate.h"
#include "testenv.h"
#include "widgets/klickbild.h"
#include "widgets/masse.h"
#include "widgets/sonderzeichenlayout.h"
#include "widgets/sonderzeichenleiste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

class TstSonderzeichenleiste : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void schmalerRahmenEinKnopfProZeile();
    void baut();
    void wiederverwendetKnoepfe();
    void leereListe();
    void verbergen();
    void klick();
    void schalterTastatur();
    void ganzeZeichen();
    void status();

private:
    // Builds the bar on a 700 by 300 form and gives the frame a width of 9000 twips, the width
    // used in the first layout rows.
    struct Fenster {
        QWidget form;
        Sonderzeichenleiste leiste;
        Fenster() {
            leiste = SonderzeichenleisteErzeugen(&form);
            form.resize(700, 300);
            leiste.rahmen->setGeometry(10, 10, twipsZuPixelX(9000), 40);
        }
        // Counts only buttons not hidden, since reused buttons past the current characters stay in
        // knoepfe, hidden.
        QList<QPushButton*> sichtbar() const {
            QList<QPushButton*> s;
            for (QPushButton* k : leiste.rahmen->knoepfe())
                if (!k->isHidden())
                    s.append(k);
            return s;
        }
    };
    TestEnv env_;
};

void TstSonderzeichenleiste::layout_data() {
    QTest::addColumn<double>("breite");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("spalten");
    QTest::addColumn<int>("ersterLinks");
    QTest::addColumn<int>("letzterRechts");
    QTest::addColumn<int>("hoehe");
    // Buttons are 375 twips wide on a 475 step, so the last right edge is the first left plus (n −
    // 1) × 475 + 375, e.g. 260 + 17 × 475 + 375 = 8710. A 19th character wraps to a second row,
    // 200 + 2 × 475 = 1150 high. The rows fit a first left of 100 plus whatever half the spare
    // width exceeds 15: at 1080 the spare is 1080 − 200 − 850 = 30 and half is 15, giving 100; at
    // 1112 half is 31, giving 116; at 9000 half is 175, giving 260.
    QTest::newRow("9000 wide, 18 chars: one full row") << 9000.0 << 18 << 18 << 260 << 8710 << 675;
    QTest::newRow("9000 wide, default 8") << 9000.0 << 8 << 18 << 260 << 260 + 7 * 475 + 375 << 675;
    QTest::newRow("19 chars wrap to a second row") << 9000.0 << 19 << 18 << 260 << 260 + 375 << 1150;
    QTest::newRow("half spare of one pixel: no margin") << 1080.0 << 2 << 2 << 100 << 100 + 475 + 375 << 675;
    QTest::newRow("half spare just over a pixel") << 1112.0 << 1 << 2 << 116 << 116 + 375 << 675;
}

void TstSonderzeichenleiste::layout() {
    QFETCH(double, breite);
    QFETCH(int, anzahl);
    QFETCH(int, spalten);
    QFETCH(int, ersterLinks);
    QFETCH(int, letzterRechts);
    QFETCH(int, hoehe);
    const SonderzeichenLayout l = SonderzeichenLayoutBerechnen(breite, anzahl, 15.0);
    QCOMPARE(l.spalten, spalten);
    QCOMPARE(l.knoepfe.size(), anzahl);
    QCOMPARE(l.knoepfe.first().left(), ersterLinks);
    QCOMPARE(l.knoepfe.first().top(), 200);
    QCOMPARE(l.knoepfe.last().left() + l.knoepfe.last().width(), letzterRechts);
    QCOMPARE(l.rahmenHoehe, hoehe);
}

void TstSonderzeichenleiste::schmalerRahmenEinKnopfProZeile() {
    // At 500 and 50 twips not even one column fits, yet the three buttons still stack in one
    // column, each 475 lower, and the frame is 200 + 3 × 475 = 1625 high.
    for (double breite : {500.0, 50.0}) {
        const SonderzeichenLayout l = SonderzeichenLayoutBerechnen(breite, 3, 15.0);
        QVERIFY(l.spalten <= 0);
        QCOMPARE(l.knoepfe.at(1).left(), l.knoepfe.at(0).left());
        QCOMPARE(l.knoepfe.at(1).top(), 200 + 475);
        QCOMPARE(l.knoepfe.at(2).top(), 200 + 2 * 475);
        QCOMPARE(l.rahmenHoehe, 200 + 3 * 475);
    }
}

void TstSonderzeichenleiste::baut() {
    AppState app;
    app.Sonderzeichen = app.DefaultPeculiars;
    Fenster f;
    SonderzeichenleisteAufbauen(app, &f.form, true);
    QVERIFY(!f.leiste.rahmen->isHidden());
    const QList<QPushButton*> k = f.sichtbar();
    // The default set has 8 characters; each button shows its character, carries its position as
    // the "index" property and sits in the first row, 200 twips down.
    QCOMPARE(k.size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(k.at(i)->text(), QString(app.Sonderzeichen.at(i)));
        QCOMPARE(k.at(i)->property("index").toInt(), i);
        QCOMPARE(k.at(i)->y(), twipsZuPixelY(200));
        QCOMPARE(k.at(i)->width(), twipsZuPixelX(375));
        QCOMPARE(k.at(i)->font().pointSizeF(), 8.0);
    }
    QVERIFY(k.at(1)->x() > k.at(0)->x());
    QCOMPARE(f.leiste.rahmen->height(), twipsZuPixelY(675));
    QCOMPARE(f.leiste.rahmen->toolTip(), QStringLiteral("Adjust by double click"));
    QVERIFY(f.leiste.rahmen->label()->isHidden());
    QCOMPARE(f.leiste.schalter->toolTip(), QStringLiteral("Hide peculiars"));
}

void TstSonderzeichenleiste::wiederverwendetKnoepfe() {
    AppState app;
    Fenster f;
    app.Sonderzeichen = QStringLiteral("abcdefghijklmnopqrst");
    SonderzeichenleisteAufbauen(app, &f.form, true);
    QCOMPARE(f.leiste.rahmen->knoepfe().size(), 20);
    QCOMPARE(f.sichtbar().size(), 20);
    // 20 characters fill 18 columns and wrap 2 into a second row, so the frame is 200 + 2 × 475
    // twips high.
    QCOMPARE(f.leiste.rahmen->height(), twipsZuPixelY(200 + 2 * 475));

    app.Sonderzeichen = QStringLiteral("abcdefgh");
    SonderzeichenleisteAufbauen(app, &f.form, true);
    QCOMPARE(f.leiste.rahmen->knoepfe().size(), 20);
    // Shrinking to 8 keeps all 20 buttons and hides 12.
    QCOMPARE(f.sichtbar().size(), 8);

    const QList<QPushButton*> vorher = f.leiste.rahmen->knoepfe();
    app.Sonderzeichen = QStringLiteral("abcdefghijklmnopqrst");
    SonderzeichenleisteAufbauen(app, &f.form, true);
    // Growing back must reuse the same button objects rather than create new ones.
    QCOMPARE(f.leiste.rahmen->knoepfe(), vorher);
    QCOMPARE(f.sichtbar().size(), 20);
}

void TstSonderzeichenleiste::leereListe() {
    AppState app;
    app.Sonderzeichen.clear();
    Fenster f;
    SonderzeichenleisteAufbauen(app, &f.form, true);
    const QList<QPushButton*> k = f.sichtbar();
    // With no characters, one button for adjusting them is shown instead, 2500 by 375 twips, below
    // a visible label.
    QCOMPARE(k.size(), 1);
    QCOMPARE(k.first()->text(), QStringLiteral("Adjust peculiars..."));
    QCOMPARE(k.first()->size(), QSize(twipsZuPixelX(2500), twipsZuPixelY(375)));
    QLabel* l = f.leiste.rahmen->label();
    QVERIFY(!l->isHidden());
    QCOMPARE(l->text(), QStringLiteral("No peculiars available"));
    const int mitte = f.leiste.rahmen->width() / 2;
    // Label and button are centred within one pixel, the rounding that halving integer widths can
    // cost.
    QVERIFY(qAbs(l->x() + l->width() / 2 - mitte) <= 1);
    QVERIFY(qAbs(k.first()->x() + k.first()->width() / 2 - mitte) <= 1);
    QVERIFY(k.first()->y() > l->y());
    QVERIFY(qAbs(f.leiste.rahmen->height() - (twipsZuPixelY(375 + 400) + l->height())) <= 1);
    QCOMPARE(l->toolTip(), QStringLiteral("Adjust by double click"));
}

void TstSonderzeichenleiste::verbergen() {
    AppState app;
    app.Sonderzeichen = QStringLiteral("abc");
    Fenster f;
    SonderzeichenleisteAufbauen(app, &f.form, true);
    // A second build with false hides the bar and gives the switch the tooltip for showing it.
    SonderzeichenleisteAufbauen(app, &f.form, false);
    QVERIFY(f.leiste.rahmen->isHidden());
    QCOMPARE(f.leiste.schalter->toolTip(), QStringLiteral("Show peculiars"));
    // Element 0 keeps its state, the others are hidden.
    QVERIFY(!f.leiste.rahmen->knopf(0)->isHidden());
    QVERIFY(f.leiste.rahmen->knopf(1)->isHidden());
}

void TstSonderzeichenleiste::klick() {
    AppState app;
    app.Sonderzeichen = QStringLiteral(u"\u00E7\u00C7\u00EB");
    Fenster f;
    f.form.show();
    SonderzeichenleisteAufbauen(app, &f.form, true);
    QSignalSpy klicks(f.leiste.rahmen, &SonderzeichenRahmen::knopfGeklickt);
    // The form is shown so the click reaches the button; the signal carries index 2 and its
    // character.
    QTest::mouseClick(f.leiste.rahmen->knopf(2), Qt::LeftButton);
    QCOMPARE(klicks.size(), 1);
    QCOMPARE(klicks.first().at(0).toInt(), 2);
    QCOMPARE(klicks.first().at(1).toString(), QStringLiteral(u"\u00EB"));
    QSignalSpy bearbeiten(f.leiste.rahmen, &SonderzeichenRahmen::bearbeitenGewuenscht);
    // A double click at (2, 2) falls on the frame itself, above the first button row, and asks for
    // editing.
    QTest::mouseDClick(f.leiste.rahmen, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(bearbeiten.size(), 1);
}

// Tab reaches the switch, Enter and Space switch it; a click on it leaves the caret where it is.
void TstSonderzeichenleiste::schalterTastatur() {
    Fenster f;
    auto* feld = new QLineEdit(&f.form);
    QWidget::setTabOrder(feld, f.leiste.schalter);
    f.form.show();
    QApplication::setActiveWindow(&f.form);
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    feld->setFocus();
    QSignalSpy klicks(f.leiste.schalter, &KlickBild::geklickt);
    // A mouse click on the switch counts once but must not take focus from the line edit, so the
    // caret stays where it was.
    QTest::mouseClick(f.leiste.schalter, Qt::LeftButton);
    QCOMPARE(klicks.size(), 1);
    QVERIFY(feld->hasFocus());
    QTest::keyClick(feld, Qt::Key_Tab);
    QVERIFY(f.leiste.schalter->hasFocus());
    QTest::keyClick(f.leiste.schalter, Qt::Key_Return);
    QTest::keyClick(f.leiste.schalter, Qt::Key_Space);
    // Return and Space each add one click, three in all.
    QCOMPARE(klicks.size(), 3);
}

// One button per character as the user sees it, never half of one; "&" shows as itself.
void TstSonderzeichenleiste::ganzeZeichen() {
    AppState app;
    // Characters of differing UTF-16 length: two surrogate pairs, a letter with a combining
    // accent, an ampersand and a flag of two pairs; each must get exactly one button.
    const QStringList zeichen{QString::fromUtf8("😀"), QStringLiteral(u"e\u0301"), QString::fromUtf8("𝔸"),
                              QStringLiteral("&"), QString::fromUtf8("🇩🇪")};
    app.Sonderzeichen = zeichen.join(QString());
    Fenster f;
    f.form.show();
    SonderzeichenleisteAufbauen(app, &f.form, true);
    const QList<QPushButton*> k = f.sichtbar();
    QCOMPARE(k.size(), zeichen.size());
    QSignalSpy klicks(f.leiste.rahmen, &SonderzeichenRahmen::knopfGeklickt);
    for (int i = 0; i < k.size(); ++i) {
        // QPushButton takes a lone & as a mnemonic mark, so the button shows it doubled while the
        // click signal still carries the single &.
        QCOMPARE(k.at(i)->text(), i == 3 ? QStringLiteral("&&") : zeichen.at(i));
        k.at(i)->click();
        QCOMPARE(klicks.last().at(1).toString(), zeichen.at(i));
    }
}

void TstSonderzeichenleiste::status() {
    QWidget w;
    QSettings s(AppState::AppName, AppState::AppName);
    // With no stored state, loading gives false.
    s.remove(QStringLiteral("Einstellungen/SonderzeichenStatus"));
    QVERIFY(!SonderzeichenStatusLaden(&w));
    SonderzeichenStatusSpeichern(&w, true);
    // sync makes this settings object re-read what the save function stored.
    s.sync();
    QCOMPARE(s.value(QStringLiteral("Einstellungen/SonderzeichenStatus")).toString(), QStringLiteral("-1"));
    // Loading works without a parent widget too.
    QVERIFY(SonderzeichenStatusLaden(nullptr));
    SonderzeichenStatusSpeichern(&w, false);
    s.sync();
    QCOMPARE(s.value(QStringLiteral("Einstellungen/SonderzeichenStatus")).toString(), QStringLiteral("0"));
    QVERIFY(!SonderzeichenStatusLaden(&w));
}

QTEST_MAIN(TstSonderzeichenleiste)
#include "tst_sonderzeichenleiste.moc"
