/*
 * Tests the about box: its texts and colours, the seven lamps, the links that open through the
 * desktop hook by mouse or keyboard, dragging the window from any part that is not a link or
 * button, closing by key, and the path from the menu on to the acknowledgements. PInfoFixture
 * replaces the desktop opener and the window-drag hook with recorders before it builds the dialog.
 * The tests therefore read opened URLs and dragged windows from its lists instead of touching the
 * system. Its destructor removes both hooks again.
 */
#include "core/statuszeile.h"
#include "shell/fensteroeffner.h"
#include "shell/frmpinfo.h"
#include "widgets/desktop.h"
#include "widgets/fensterposition.h"
#include "widgets/masse.h"

#include "../quiz/quiztest.h"
#include "appfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

// The about box over a state with its own addresses; the desktop and the window manager replaced.
struct PInfoFixture {
    AppFixture f;
    // Each URL the dialog asks the desktop to open, in order. The hook reports success every time.
    QList<QUrl> geoeffnet;
    QList<QWidget*> gezogen;
    std::unique_ptr<FrmPInfo> dlg;

    // The addresses are set and the hooks installed before the dialog is made, so the dialog reads
    // these values when it is built.
    PInfoFixture() {
        f.st.HomepageURL = QStringLiteral("https://www.morvellanquist.example/");
        f.st.SupportEmail = QStringLiteral("support@morvellanquist.example");
        setzeDesktopOeffner([this](const QUrl& u) {
            geoeffnet.append(u);
            return true;
        });
        setzeFensterZieher([this](QWidget* w) { gezogen.append(w); });
        dlg = std::make_unique<FrmPInfo>(f.st);
    }
    ~PInfoFixture() {
        setzeDesktopOeffner({});
        setzeFensterZieher({});
    }
    // Copying is deleted because both hooks capture this; a copy would still report into the
    // original's lists.
    PInfoFixture(const PInfoFixture&) = delete;
    PInfoFixture& operator=(const PInfoFixture&) = delete;

    // Defaults to QLabel, so text() and farbe() need only the object name; other widget types are
    // named explicitly.
    template <typename T = QLabel> T* c(const QString& name) const { return dlg->findChild<T*>(name); }
    QString text(const QString& name) const { return c(name)->text(); }
    QColor farbe(const QString& name) const { return c(name)->palette().color(QPalette::WindowText); }
};

} // namespace

class TestFrmPInfo : public QObject {
    Q_OBJECT

private slots:
    void texte() {
        PInfoFixture p;
        QCOMPARE(p.text("lblTitle"), "Morvellanquist");
        QCOMPARE(p.text("lblVersion"), "Version 2.6b");
        QCOMPARE(p.text("lblBuild"), "Build 5189");
        QCOMPARE(p.text("lblCompany"), "Palvoro");
        // The description label holds exactly two lines: the author line and the thanks line.
        const QStringList beschreibung = p.text("lblDescription").split('\n');
        QCOMPARE(beschreibung.size(), 2);
        QCOMPARE(beschreibung[0], FrmPInfo::Autorenzeile());
        QCOMPARE(beschreibung[1],
                 "Thanks to familiy, friends and teachers for their support developing this application.");
        QCOMPARE(p.text("lblHomepageInfo"), "For further information, updates and words to download look at: "
                                            "https://www.morvellanquist.example/");
        QCOMPARE(p.text("Beschreibung3"), "URL:");
        QCOMPARE(p.text("lblURL"), "https://www.morvellanquist.example/");
        QCOMPARE(p.text("Beschreibung4"), "Email:");
        QCOMPARE(p.text("lblEmail"), "support@morvellanquist.example");
        QCOMPARE(p.text("lblDisclaimer"), Copyrightzeile());
        QCOMPARE(p.c<QPushButton>("cmdOK")->text(), "&OK");
        QVERIFY(p.c<QPushButton>("cmdOK")->isDefault());
        QVERIFY(p.c<QPushButton>("cmdWeiteres"));
    }

    void farbenUndLampen() {
        PInfoFixture p;
        QCOMPARE(p.dlg->palette().color(QPalette::Window), QColor(181, 205, 251));
        QCOMPARE(p.c<QWidget>("Bottom")->palette().color(QPalette::Window), QColor(224, 224, 224));
        QCOMPARE(p.farbe("lblURL"), QColor(56, 98, 177));
        QCOMPARE(p.farbe("lblEmail"), QColor(56, 98, 177));
        QCOMPARE(p.farbe("lblBuild"), QColor(128, 128, 128));
        QCOMPARE(p.c<QWidget>("Linie1")->palette().color(QPalette::Window), QColor(255, 192, 128));
        QCOMPARE(p.c<QWidget>("Linie2")->palette().color(QPalette::Window), QColor(255, 128, 0));
        // Seven labels share the name Shape and are told apart by their index property. Lamp i
        // sits 240 twips to the right of lamp i minus one; for example, lamp 2 starts at 3760 plus
        // 480, which is 4240 twips.
        const auto lampen = p.dlg->findChildren<QLabel*>("Shape");
        QCOMPARE(lampen.size(), 7);
        for (QLabel* l : lampen) {
            const int i = l->property("index").toInt();
            QCOMPARE(l->geometry(), QRect(twipsZuPixelX(3760 + 240 * i), twipsZuPixelY(120),
                                          twipsZuPixelX(135), twipsZuPixelY(135)));
        }
        // Shown first so the layout has placed the icon. Its content centre must then lie within
        // one pixel of the dialog's horizontal middle.
        p.dlg->show();
        QWidget* icon = p.c<QWidget>("imgIcon");
        const QPixmap bild = p.c("imgIcon")->pixmap();
        QVERIFY(!bild.isNull());
        const int mitte = icon->mapTo(p.dlg.get(), icon->contentsRect().center()).x();
        QVERIFY(qAbs(mitte - p.dlg->width() / 2) <= 1);
    }

    // Addresses from the definitions file are text, never markup.
    void adressenAlsText() {
        AppFixture f;
        // Markup put into the homepage address must appear literally, because all four labels use
        // PlainText.
        f.st.HomepageURL = QStringLiteral("<b>x</b>");
        FrmPInfo dlg(f.st);
        for (const char* n : {"lblHomepageInfo", "lblURL", "lblEmail", "lblDescription"})
            QCOMPARE(dlg.findChild<QLabel*>(n)->textFormat(), Qt::PlainText);
    }

    void links() {
        PInfoFixture p;
        p.dlg->show();
        QTest::mouseClick(p.c<QWidget>("lblURL"), Qt::LeftButton);
        QTest::mouseClick(p.c<QWidget>("lblEmail"), Qt::LeftButton);
        QCOMPARE(p.geoeffnet.size(), 2);
        QCOMPARE(p.geoeffnet[0], QUrl("https://www.morvellanquist.example/"));
        // The e-mail address opens as a mailto URL that carries the address as its path.
        QCOMPARE(p.geoeffnet[1].scheme(), "mailto");
        QCOMPARE(p.geoeffnet[1].path(), "support@morvellanquist.example");
        // Clicking an address opens it and starts no drag, and the dialog stays open.
        QCOMPARE(p.gezogen.size(), 0); // the addresses answer clicks only
        QVERIFY(p.dlg->isVisible());
    }

    // Tab goes down the addresses to the buttons; Enter or Space on an address opens it, not the default
    // button.
    void linksMitDerTastatur() {
        PInfoFixture p;
        p.dlg->show();
        QVERIFY(QTest::qWaitForWindowActive(p.dlg.get()));
        // Focus starts on the default button, and Tab then goes URL, Email, cmdWeiteres.
        QCOMPARE(QApplication::focusWidget(), p.c<QWidget>("cmdOK"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.c<QWidget>("lblURL"));
        // Return on the focused URL opens the address. The visibility check at the end proves the
        // key did not also accept the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.c<QWidget>("lblEmail"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.c<QWidget>("cmdWeiteres"));
        QCOMPARE(p.geoeffnet.size(), 2);
        QCOMPARE(p.geoeffnet[0], QUrl("https://www.morvellanquist.example/"));
        QCOMPARE(p.geoeffnet[1].scheme(), "mailto");
        QVERIFY(p.dlg->isVisible());
    }

    void ziehen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("zieht");
        // Labels and the panel start a drag; links and buttons keep their clicks for themselves.
        for (const char* n :
             {"Bottom", "imgIcon", "lblTitle", "lblVersion", "lblBuild", "lblCompany", "lblDescription",
              "lblHomepageInfo", "lblDisclaimer", "Beschreibung3", "Beschreibung4"})
            QTest::newRow(n) << n << true;
        for (const char* n : {"lblURL", "lblEmail", "cmdOK", "cmdWeiteres"})
            QTest::newRow(n) << n << false;
    }
    void ziehen() {
        QFETCH(QString, name);
        QFETCH(bool, zieht);
        PInfoFixture p;
        p.dlg->show();
        QWidget* w = p.c<QWidget>(name);
        QVERIFY(w);
        // Every widget gets a left and a right press, so a dragging widget records two drags, each
        // for the dialog.
        for (Qt::MouseButton taste : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mousePress(w, taste, {}, QPoint(2, 2));
            QTest::mouseRelease(w, taste, {}, QPoint(2, 2));
        }
        QCOMPARE(p.gezogen.size(), zieht ? 2 : 0);
        if (zieht)
            QCOMPARE(p.gezogen[0], p.dlg.get());
    }

    void ziehenAmHintergrundMitJederTaste() {
        PInfoFixture p;
        p.dlg->show();
        // A press with any of the left, right or middle buttons starts a drag, so three presses
        // give three drags.
        QTest::mousePress(p.dlg.get(), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mousePress(p.c<QWidget>("lblDescription"), Qt::RightButton, {}, QPoint(2, 2));
        QTest::mousePress(p.c<QWidget>("lblTitle"), Qt::MiddleButton, {}, QPoint(2, 2));
        QCOMPARE(p.gezogen.size(), 3);
    }

    void schliessen_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("ergebnis");
        // Enter accepts and Escape rejects; QTEST compares result() with the ergebnis column.
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void schliessen() {
        QFETCH(int, taste);
        PInfoFixture p;
        p.dlg->show();
        QTest::keyClick(p.dlg.get(), Qt::Key(taste));
        QVERIFY(!p.dlg->isVisible());
        QTEST(p.dlg->result(), "ergebnis");
    }

    // From the menu, and on to the acknowledgements, which open above the about box.
    void ausDemMenueZuDenDanksagungen() {
        AppFixture f;
        bool infoOffen = false;
        // Runs when the acknowledgements appear and records whether the about box is visible at
        // that moment, which shows they open on top of it instead of replacing it.
        auto danksagungen = beimDialog("frmDanksagungen", [&](QDialog*) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "frmPInfo")
                    infoOffen = w->isVisible();
        });
        auto pinfo =
            beimDialog("frmPInfo", [](QDialog* d) { d->findChild<QPushButton*>("cmdWeiteres")->click(); });
        QWidget haupt;
        // haupt only serves as the parent for the opened window.
        QVERIFY(FensterOeffnen(Fenster::PInfo, f.st, &haupt));
        QVERIFY(pinfo->gekommen());
        QVERIFY(danksagungen->gekommen());
        QVERIFY(infoOffen);
    }
};

QTEST_MAIN(TestFrmPInfo)
#include "tst_frmpinfo.moc"
