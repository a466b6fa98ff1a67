/*
 * Tests the small window helpers as plain functions on fixed rectangles and numbers: placing the
 * info popup and the help beside its owner, keeping a stored window on a screen, the narrowest
 * width that fits, and the list height. Window positions are checked through the QSettings store
 * under AppState::AppName. The help tests drive HilfeThemaZeigen and HilfeInhaltZeigen with an
 * AppState wired to a ScriptedUi and read messages from ui.meldungen. The desktop and help openers
 * are swapped through setzeDesktopOeffner and setzeHilfeOeffner and reset afterwards.
 */
#include "core/appstate.h"
#include "offenehilfe.h"
#include "scriptedui.h"
#include "testenv.h"
#include "widgets/audio.h"
#include "widgets/desktop.h"
#include "widgets/fensterposition.h"
#include "widgets/hilfe.h"
#include "widgets/hilfefenster.h"
#include "widgets/infofenster.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

// Info popup, window positions and help: the small window helpers.
class TstFenster : public QObject {
    Q_OBJECT
private slots:
    void infoPlatz_data();
    void infoPlatz();
    void infoFensterEinesZurZeit();
    void infoFensterSchliesstBeiKlick();
    void platzNeben_data();
    void platzNeben();
    void aufBildschirm_data();
    void aufBildschirm();
    void schmalsteBreite_data();
    void schmalsteBreite();
    void positionErsterStart();
    void positionZurueck();
    void hilfe();
    void hilfeOhneBrowser();
    void hilfeAusDialog();
    void hilfeThemaOben_data();
    void hilfeThemaOben();
    void linksOhneBrowser_data();
    void linksOhneBrowser();
    void musik();
    void ordnerAuswahlGehoertZumFenster();
    void listenHoehe_data();
    void listenHoehe();

private:
    // Used through pfad() for the Help.html and Audio.mp3 files that the tests create.
    TestEnv env_;
};

void TstFenster::infoPlatz_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QPoint>("platz");
    // 1920 x 1080 screen, 15 twips per pixel, popup 4000 x 1300 twips.
    QTest::newRow("room right and below") << 100 << 100 << QPoint(1500, 1500);
    // 1900 px is 28500 twips, and 28500 + 4000 passes the 28800 edge, so the popup ends at the
    // point: 28500 − 4000 = 24500. In the same way 15000 − 1300 = 13700.
    QTest::newRow("flipped at both edges") << 1900 << 1000 << QPoint(24500, 13700);
    // 1652 × 15 = 24780, and 24780 + 4000 = 28780 is still below 28800, so the popup stays right
    // of the point.
    QTest::newRow("one pixel short of the right edge") << 1652 << 0 << QPoint(24780, 0);
    QTest::newRow("negative becomes 0") << -20 << -5 << QPoint(0, 0);
}

void TstFenster::infoPlatz() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QPoint, platz);
    QCOMPARE(InfoFensterPlatz(x, y, 4000, 1300, 1920 * 15, 1080 * 15, 15, 15), platz);
    // Ending exactly at the edge counts as not fitting.
    QCOMPARE(InfoFensterPlatz(1600, 0, 4000, 1300, 28000, 16200, 15, 15), QPoint(20000, 0));
}

void TstFenster::infoFensterEinesZurZeit() {
    InfoFensterDaten d;
    d.Titel = QStringLiteral("Learning Progress");
    // The CRLF and the tag check that the text is shown as plain text with its line break, not as
    // markup.
    d.Text = QStringLiteral("first line\r\nsecond line <b>not bold</b>");
    d.X = 10;
    d.Y = 10;
    FrmInformation* f = InfoFensterZeigen(d);
    QVERIFY(f);
    QCOMPARE(f->objectName(), QStringLiteral("frmInformation"));
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblHeader"))->text(), d.Titel);
    QLabel* text = f->findChild<QLabel*>(QStringLiteral("lblDescription"));
    QCOMPARE(text->textFormat(), Qt::PlainText);
    QVERIFY(text->text().contains(QLatin1Char('\n')));
    // The description label must end inside the popup, so longer text has room.
    QVERIFY(text->y() + text->height() < f->height());
    InfoFensterDaten anders = d;
    anders.Titel = QStringLiteral("Other");
    // A second popup is refused while one is open, and the first keeps its own title.
    QVERIFY(!InfoFensterZeigen(anders));
    QCOMPARE(InfoFensterOffen(), f);
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblHeader"))->text(), d.Titel);
    f->close();
    QVERIFY(!InfoFensterOffen());
}

void TstFenster::infoFensterSchliesstBeiKlick() {
    for (const char* ziel : {"frmInformation", "InfoImage", "lblHeader", "lblDescription"}) {
        InfoFensterDaten d;
        d.Titel = QStringLiteral("T");
        d.Text = QStringLiteral("Text");
        FrmInformation* f = InfoFensterZeigen(d);
        QVERIFY(f);
        // findChild searches only the children, so the popup itself is matched by its object name.
        QWidget* w = f->objectName() == QLatin1String(ziel) ? f : f->findChild<QWidget*>(QLatin1String(ziel));
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(!InfoFensterOffen());
    }
    // A popup with empty data also closes on any key.
    InfoFensterDaten d;
    FrmInformation* f = InfoFensterZeigen(d);
    QVERIFY(f);
    QTest::keyClick(f, Qt::Key_A);
    QVERIFY(!InfoFensterOffen());
}

void TstFenster::aufBildschirm_data() {
    QTest::addColumn<QRect>("gespeichert");
    QTest::addColumn<QRect>("ergebnis");
    // The first-start rectangle that positionErsterStart also expects.
    const QRect r(50, 50, 750, 550);
    QTest::newRow("on the first screen") << r << r;
    QTest::newRow("on the second screen") << QRect(2000, 100, 750, 550) << QRect(2000, 100, 750, 550);
    // A spot past both screens (they end at 3200) is pulled onto the first: 1170 + 750 = 1920, its
    // right edge.
    QTest::newRow("on a screen gone to the right")
        << QRect(4000, 100, 750, 550) << QRect(1170, 100, 750, 550);
    QTest::newRow("above every screen") << QRect(100, -900, 750, 550) << QRect(100, 0, 750, 550);
    // Larger than the screen, it is cut to the first screen and placed at its origin.
    QTest::newRow("larger than the screen") << QRect(-5000, 0, 3000, 2000) << QRect(0, 0, 1920, 1080);
}

void TstFenster::aufBildschirm() {
    QFETCH(QRect, gespeichert);
    QFETCH(QRect, ergebnis);
    const QList<QRect> schirme{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    QCOMPARE(FensterAufBildschirm(gespeichert, schirme), ergebnis);
}

void TstFenster::schmalsteBreite_data() {
    QTest::addColumn<int>("noetig"); // the width from which the content fits; 0: none
    QTest::addColumn<int>("breite");
    QTest::newRow("fits just above the narrow width") << 441 << 441;
    QTest::newRow("fits in between") << 777 << 777;
    QTest::newRow("fits only at the most") << 1280 << 1280;
    QTest::newRow("fits nowhere: the most") << 0 << 1280;
}

void TstFenster::schmalsteBreite() {
    QFETCH(int, noetig);
    QFETCH(int, breite);
    // The predicate holds from noetig up. With noetig 0 it never holds, and the result is the
    // upper bound 1280.
    QCOMPARE(SchmalsteBreite(440, 1280, [noetig](int b) { return noetig > 0 && b >= noetig; }), breite);
}

void TstFenster::positionErsterStart() {
    // Removing the empty key clears every stored value, so the load sees a first start.
    QSettings(AppState::AppName, AppState::AppName).remove(QString()); // nothing stored
    QWidget w;
    w.setObjectName(QStringLiteral("frmProbe"));
    FensterpositionLaden(&w);
    QCOMPARE(w.pos(), QPoint(50, 50));
    QCOMPARE(w.size(), QSize(750, 550));
    QVERIFY(!w.isMaximized());
}

void TstFenster::positionZurueck() {
    {
        QWidget w;
        w.setObjectName(QStringLiteral("frmZurueck"));
        w.move(60, 70);
        w.resize(400, 300);
        FensterpositionSpeichern(&w);
    }
    QSettings s(AppState::AppName, AppState::AppName);
    // Values are stored as strings under FensterPositionen/, keyed by object name followed by the
    // field; status "0" means not maximized.
    QCOMPARE(s.value(QStringLiteral("FensterPositionen/frmZurueckBreite")).toString(), QStringLiteral("400"));
    QCOMPARE(s.value(QStringLiteral("FensterPositionen/frmZurueckStatus")).toString(), QStringLiteral("0"));
    // The height key is spelled with "ö"; "kaputt" gives it a value that is not a number.
    s.setValue(QStringLiteral("FensterPositionen/frmZurueckH\u00F6he"), QStringLiteral("kaputt"));
    s.setValue(QStringLiteral("FensterPositionen/frmZurueckStatus"), QStringLiteral("2"));
    // Writes the changes out before FensterpositionLaden reads the store.
    s.sync();
    QWidget w;
    w.setObjectName(QStringLiteral("frmZurueck"));
    FensterpositionLaden(&w);
    QVERIFY(w.windowState() & Qt::WindowMaximized);
    // Clearing the maximized state makes width and height show the stored normal size.
    w.setWindowState(Qt::WindowNoState);
    QCOMPARE(w.width(), 400);
    QCOMPARE(w.height(), 550); // a value that doesn't convert keeps the default
}

void TstFenster::platzNeben_data() {
    QTest::addColumn<QRect>("besitzer");
    QTest::addColumn<QList<QRect>>("knoepfe");
    QTest::addColumn<QRect>("platz");
    // A 1920 x 1080 screen (its bar takes the last 40 rows), a window of 640 x 560 that reads well down to
    // 300 x 150.
    const QList<QRect> keine;
    // The owner ends at 1160; the help starts 8 px after it, at 1168, and still fits since 1168 +
    // 640 ≤ 1920.
    QTest::newRow("room on the right") << QRect(760, 460, 400, 160) << keine << QRect(1168, 460, 640, 560);
    // On the right only 1920 − 1708 = 212 px is left, so the help goes left: 1300 − 8 − 640 = 652.
    QTest::newRow("room on the left only")
        << QRect(1300, 100, 400, 160) << keine << QRect(652, 100, 640, 560);
    // The owner is 900 wide, so neither side has 640 px. Below it there is room from 200 + 200 + 8
    // = 408 on.
    QTest::newRow("neither side: below") << QRect(500, 200, 900, 200) << keine << QRect(500, 408, 640, 560);
    // Below it only 1040 − 908 = 132 px is left, so the help goes above: 700 − 8 − 560 = 132.
    QTest::newRow("neither side: above") << QRect(500, 700, 900, 200) << keine << QRect(500, 132, 640, 560);
    // Right room is 1920 − 1408 = 512, left room is 400 − 8 = 392; both are at least 300, and the
    // wider right side is taken at width 512.
    QTest::newRow("no room for the whole: the wider side narrowed")
        << QRect(400, 300, 1000, 500) << keine << QRect(1408, 300, 512, 560);
    QTest::newRow("no side wide enough: the higher of the rooms above and below, shortened")
        << QRect(200, 300, 1500, 500) << keine << QRect(200, 0, 640, 292);
    QTest::newRow("low owner: kept on the screen")
        << QRect(100, 900, 400, 160) << keine << QRect(508, 480, 640, 560);
    // 1264 + 8 + 8 = 1280, and 1280 + 640 = 1920 ends right at the screen edge, which still counts
    // as fitting.
    QTest::newRow("right edge exactly") << QRect(1264, 0, 8, 10) << keine << QRect(1280, 0, 640, 560);
    // No room of the least size anywhere: over as little of the owner as can be, at the least size.
    const QRect gross(20, 20, 1880, 1000);
    // The owner fills almost the whole screen, so the help takes the least height, 150, at the
    // foot: 1040 − 150 = 890.
    QTest::newRow("over the owner: a strip at the foot") << gross << keine << QRect(20, 890, 640, 150);
    QTest::newRow("over the owner, beside its buttons at the foot")
        << gross << QList<QRect>{QRect(40, 980, 80, 24), QRect(130, 980, 80, 24)}
        << QRect(214, 890, 640, 150);
    QTest::newRow("over the owner, between bars of buttons at its top and foot")
        << gross << QList<QRect>{QRect(20, 990, 1880, 30), QRect(20, 20, 1880, 30)}
        << QRect(1620, 54, 300, 560);
}

// The help of a question leaves the question in sight where the screen has room for it, at least at a size
// that reads well; where it must cover some of the question it covers none of its buttons.
void TstFenster::platzNeben() {
    QFETCH(QRect, besitzer);
    QFETCH(QList<QRect>, knoepfe);
    QFETCH(QRect, platz);
    const QRect schirm(0, 0, 1920, 1040);
    const QRect ergebnis = PlatzNeben(besitzer, QSize(640, 560), schirm, QSize(300, 150), knoepfe);
    QCOMPARE(ergebnis, platz);
    // On every row the result must stay inside the screen and clear every button.
    QVERIFY(schirm.contains(ergebnis));
    for (const QRect& k : knoepfe)
        QVERIFY(!k.intersects(ergebnis));
}

void TstFenster::hilfe() {
    AppState app;
    ScriptedUi ui;
    app.setUi(&ui);
    QList<QUrl> geoeffnet;
    setzeHilfeOeffner([&geoeffnet](const QUrl& u) {
        geoeffnet.append(u);
        return true;
    });
    // The path does not exist yet, so the first call must fail with a message and leave the opener
    // unused.
    app.HilfePfad = env_.pfad(QStringLiteral("Help.html"));
    HilfeThemaZeigen(app, 26);
    QCOMPARE(ui.letzterText(), QStringLiteral("No help file found!"));
    QCOMPARE(ui.meldungen.last().titel, QStringLiteral("Help"));
    // Style 16 is the value this test expects for the message.
    QCOMPARE(ui.meldungen.last().stil, 16);
    QVERIFY(geoeffnet.isEmpty());

    QFile f(app.HilfePfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Any existing file is enough for the help to be passed to the opener.
    f.write("<html></html>");
    f.close();
    HilfeThemaZeigen(app, 5);
    HilfeInhaltZeigen(app);
    QCOMPARE(geoeffnet.size(), 2);
    // The topic number becomes the URL fragment of a local-file URL.
    QCOMPARE(geoeffnet.at(0).fragment(), QStringLiteral("5"));
    QCOMPARE(geoeffnet.at(0).toLocalFile(), app.HilfePfad);
    QVERIFY(!geoeffnet.at(1).hasFragment());
    // Still only the earlier message: opening with a file present says nothing.
    QCOMPARE(ui.meldungen.size(), 1);
    setzeHilfeOeffner({});
}

namespace {

// A desktop without a browser or mail program: nothing opens, and every address asked for is kept.
struct OhneBrowser {
    QList<QUrl> gefragt;
    OhneBrowser() {
        setzeDesktopOeffner([this](const QUrl& u) {
            gefragt.append(u);
            // Returning false tells the caller that nothing could open the address.
            return false;
        });
    }
    // Resets the opener so later tests do not call into a destroyed object.
    ~OhneBrowser() { setzeDesktopOeffner({}); }
};

QString hilfeDatei() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Help.html"); // the page the build ships
}

} // namespace

// The shipped help page opens in the program's own window at the topic's anchor, with no browser asked.
void TstFenster::hilfeOhneBrowser() {
    OhneBrowser desktop;
    AppState app;
    ScriptedUi ui;
    app.setUi(&ui);
    app.HilfePfad = hilfeDatei();
    // The test needs the help page that sits next to the test binary.
    QVERIFY(QFile::exists(app.HilfePfad));

    HilfeThemaZeigen(app, 26);
    HilfeFenster* h = OffeneHilfe();
    QVERIFY(h);
    QTextBrowser* b = h->findChild<QTextBrowser*>(QStringLiteral("Hilfetext"));
    QCOMPARE(b->source().fragment(), QStringLiteral("26"));
    QCOMPARE(b->source().adjusted(QUrl::RemoveFragment).toLocalFile(), app.HilfePfad);
    QVERIFY(b->toPlainText().contains(QStringLiteral("Settings")));
    QVERIFY(b->verticalScrollBar()->value() > 0); // scrolled down to the last topic

    HilfeInhaltZeigen(app);
    // Showing the contents reuses the open help window instead of opening a second one.
    QCOMPARE(OffeneHilfe(), h); // one help window
    QVERIFY(!b->source().hasFragment());
    QCOMPARE(b->verticalScrollBar()->value(), 0);

    emit b->anchorClicked(QUrl(QStringLiteral("#5"))); // a link within the page
    QCOMPARE(b->source().fragment(), QStringLiteral("5"));
    // Neither the desktop nor the user was involved: the page stayed in the program's window.
    QVERIFY(desktop.gefragt.isEmpty());
    QVERIFY(ui.meldungen.isEmpty());
    h->close();
}

// Asked from a modal dialog, the help window belongs to it, so the dialog does not block it.
void TstFenster::hilfeAusDialog() {
    AppState app;
    ScriptedUi ui;
    app.setUi(&ui);
    app.HilfePfad = hilfeDatei();
    QDialog dlg;
    QWidget* besitzer = nullptr;
    // A zero timer fires only once exec() runs its loop, so the help is asked for while the modal
    // dialog is up.
    QTimer::singleShot(0, &dlg, [&] {
        HilfeThemaZeigen(app, 5);
        if (HilfeFenster* h = OffeneHilfe())
            besitzer = h->parentWidget();
        // Rejecting ends exec(), so the test goes on.
        dlg.reject();
    });
    dlg.exec();
    QCOMPARE(besitzer, &dlg);
    QVERIFY(!OffeneHilfe()); // gone with its dialog
}

void TstFenster::hilfeThemaOben_data() {
    QTest::addColumn<int>("thema");
    QTest::addColumn<QString>("ueberschrift");
    QTest::newRow("first topic") << 5 << "Quiz settings and multi unit quiz";
    QTest::newRow("resetting a unit") << 20 << "Resetting a unit";
    QTest::newRow("peculiars") << 24 << "Adjusting peculiars";
    QTest::newRow("last topic") << 26 << "Settings";
}

// A topic opens with its heading at the top of the help window, the topics near the end of the page too,
// whether the window opens with it or was open already; a link within the page does the same.
void TstFenster::hilfeThemaOben() {
    QFETCH(int, thema);
    QFETCH(QString, ueberschrift);
    AppState app;
    ScriptedUi ui;
    app.setUi(&ui);
    app.HilfePfad = hilfeDatei();
    const QString anker = QString::number(thema);
    // Finds the first text fragment whose format names the anchor and returns its block's text
    // with the top of its cursor rectangle in the viewport; returns an empty text and −1 when no
    // such anchor exists.
    auto obenAufSeite = [&anker](QTextBrowser* b) {
        for (QTextBlock block = b->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorNames().contains(anker)) {
                    QTextCursor c(b->document());
                    c.setPosition(it.fragment().position());
                    return std::pair{block.text(), b->cursorRect(c).top()};
                }
        return std::pair{QString(), -1};
    };

    HilfeThemaZeigen(app, thema);
    HilfeFenster* h = OffeneHilfe();
    QVERIFY(h);
    auto [text, oben] = obenAufSeite(h->browser());
    QCOMPARE(text, ueberschrift);
    // A top between 0 and 8 px means the heading sits at the top of the window; on failure the
    // actual value is printed.
    QVERIFY2(oben >= 0 && oben <= 8, qPrintable(QString::number(oben)));

    HilfeInhaltZeigen(app); // open already, at the start
    QCOMPARE(h->browser()->verticalScrollBar()->value(), 0);
    HilfeThemaZeigen(app, thema);
    // The same checks repeated while the window is already open.
    std::tie(text, oben) = obenAufSeite(h->browser());
    QVERIFY2(oben >= 0 && oben <= 8, qPrintable(QString::number(oben)));

    HilfeInhaltZeigen(app);
    // A link within the page, built from the same anchor.
    emit h->browser()->anchorClicked(QUrl(QLatin1Char('#') + anker));
    std::tie(text, oben) = obenAufSeite(h->browser());
    QVERIFY2(oben >= 0 && oben <= 8, qPrintable(QString::number(oben)));
    h->close();
}

void TstFenster::linksOhneBrowser_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("gezeigt");
    QTest::newRow("web page") << "https://example.org/morv"
                              << "https://example.org/morv";
    QTest::newRow("mail") << "mailto:support@example.org"
                          << "support@example.org";
}

// Web and mail links go to the desktop; when it has nothing to open them with, the address is shown.
void TstFenster::linksOhneBrowser() {
    QFETCH(QString, link);
    QFETCH(QString, gezeigt);
    OhneBrowser desktop;
    AppState app;
    ScriptedUi ui;
    app.setUi(&ui);
    app.HilfePfad = hilfeDatei();
    HilfeInhaltZeigen(app);
    HilfeFenster* h = OffeneHilfe();
    QVERIFY(h);
    emit h->browser()->anchorClicked(QUrl(link));
    // Exactly the clicked URL reached the desktop, once.
    QCOMPARE(desktop.gefragt, QList<QUrl>{QUrl(link)});
    QCOMPARE(ui.meldungen.size(), 1);
    // The message ends with the address on its own line, without the mailto: scheme.
    QVERIFY(ui.letzterText().endsWith(QLatin1Char('\n') + gezeigt));
    QCOMPARE(ui.meldungen.last().stil, int(UserInterface::Exclamation));
    QVERIFY(!h->browser()->source().hasFragment()); // the help stays where it was
    h->close();

    // Where the desktop opens it, nothing is said.
    setzeDesktopOeffner([](const QUrl&) { return true; });
    // The same address, asked for directly, must succeed without a new message.
    QVERIFY(link.startsWith(u"mailto") ? EmailSenden(app, gezeigt) : WebseiteOeffnen(app, gezeigt));
    QCOMPARE(ui.meldungen.size(), 1);
}

void TstFenster::musik() {
    const QString datei = env_.pfad(QStringLiteral("Audio.mp3"));
    PlayMP3(datei, MusikAlias); // missing: silent
    QVERIFY(!SpieltMP3(MusikAlias));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 64 zero bytes; once the file exists the test expects the alias to count as playing, whatever
    // the content.
    f.write(QByteArray(64, '\0'));
    f.close();
    PlayMP3(datei, MusikAlias);
    PlayMP3(datei, MusikAlias); // a second open replaces the first
    QVERIFY(SpieltMP3(MusikAlias));
    StopMP3(MusikAlias);
    // StopMP3 ends it, so the alias no longer counts as playing.
    QVERIFY(!SpieltMP3(MusikAlias));
    StopMP3(MusikAlias); // not open: nothing
}

// The folder chooser belongs to the window that asks for it; cancelled, it answers "".
void TstFenster::ordnerAuswahlGehoertZumFenster() {
    QWidget fenster;
    fenster.show();
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QWidget* besitzer = nullptr;
    // A zero timer runs inside the dialog's modal loop. It takes the active QFileDialog, records
    // its parent and cancels it.
    QTimer::singleShot(0, [&] {
        if (auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            besitzer = dlg->parentWidget();
            dlg->reject();
        }
    });
    QCOMPARE(OrdnerAuswahlDialog(QStringLiteral("Choose a folder")), QString());
    QCOMPARE(besitzer, &fenster);
}

void TstFenster::listenHoehe_data() {
    QTest::addColumn<int>("bildschirm");
    QTest::addColumn<int>("hoehe");
    // 768 / 4 = 192 and 1024 / 4 = 256.
    QTest::newRow("768") << 768 << 192;
    QTest::newRow("1024") << 1024 << 256;
    // 1200 / 4 = 300 is capped at 256.
    QTest::newRow("1200 capped") << 1200 << 256;
    // 770 / 4 = 192.5 rounds to the even 192.
    QTest::newRow("a half rounds to even") << 770 << 192;
    // 774 / 4 = 193.5 rounds to the even 194.
    QTest::newRow("a half rounds up to even") << 774 << 194;
}

void TstFenster::listenHoehe() {
    QFETCH(int, bildschirm);
    QFETCH(int, hoehe);
    QCOMPARE(ListenHoehe(bildschirm), hoehe);
}

QTEST_MAIN(TstFenster)
#include "tst_fenster.moc"
