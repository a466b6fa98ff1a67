#include "../widgets/rahmentest.h"
#include "core/einstellungstabelle.h"
#include "fenstermanager.h"
#include "hauptfenstertest.h"
#include "testausgang.h"
#include "widgets/fensterpassung.h"
#include "widgets/hilfe.h"
#include "widgets/hilfefenster.h"

#include <QApplication>
#include <QTest>

// A laptop's screen with the desktop's larger text, 1366 x 768 at a scale of 1.25 (1093 x 614 for the
// program), on a real X server with a window manager: every window's frame lies on the screen's free area,
// from a stored place too, and so does the help.
namespace {

void platzSpeichern(const QRect& r) {
    Einstellungsspeicher s;
    const QString n = QStringLiteral("frmVokabelTrainer");
    s.schreibeZahl(Einstellung::FensterPositionen, n + QStringLiteral("XPosition"), r.x());
    s.schreibeZahl(Einstellung::FensterPositionen, n + QStringLiteral("YPosition"), r.y());
    s.schreibeZahl(Einstellung::FensterPositionen, n + QStringLiteral("Breite"), r.width());
    s.schreibeZahl(Einstellung::FensterPositionen, n + QStringLiteral("H\u00F6he"), r.height());
}

} // namespace

class TstKleinerBildschirm : public QObject {
    Q_OBJECT
private slots:
    void hauptfenster_data() {
        QTest::addColumn<QRect>("gespeichert"); // empty: none stored
        QTest::newRow("first start") << QRect();
        QTest::newRow("stored where it reaches below the screen") << QRect(51, 66, 750, 550);
        QTest::newRow("stored larger than the screen") << QRect(0, 0, 1200, 800);
    }
    // The main window, and the help opened over it.
    void hauptfenster() {
        QFETCH(QRect, gespeichert);
        HauptfensterFixture f;
        if (!gespeichert.isEmpty())
            platzSpeichern(gespeichert);
        f.app.HilfePfad = QCoreApplication::applicationDirPath() + QStringLiteral("/Help.html");
        QVERIFY(QFile::exists(f.app.HilfePfad));
        f.daten.lektion(QStringLiteral("English.spr"), QStringLiteral("Animals.lek"), 12);
        FrmVokabelTrainer& haupt = f.fenster();
        haupt.show();
        QTRY_VERIFY_WITH_TIMEOUT(Gerahmt(&haupt), Wartefrist);
        QCOMPARE(AusserhalbDesSchirms(&haupt), QString());

        // The help belongs to the window it is asked from, the active one, as it is where the user asks.
        QVERIFY(QTest::qWaitForWindowActive(&haupt, Wartefrist));
        HilfeThemaZeigen(f.app, 0);
        auto* hilfe = haupt.findChild<HilfeFenster*>();
        QVERIFY(hilfe);
        QTRY_VERIFY_WITH_TIMEOUT(Gerahmt(hilfe), Wartefrist);
        QCOMPARE(AusserhalbDesSchirms(hilfe), QString());
        hilfe->close();
    }

    void fenster_data() {
        QTest::addColumn<int>("fenster");
        for (const auto& [name, fenster] : std::initializer_list<std::pair<const char*, Fenster>>{
                 {"settings", Fenster::Einstellungen},
                 {"unit table", Fenster::VokabelDisplay},
                 {"typed quiz", Fenster::Abfrage},
                 {"multiple-choice quiz", Fenster::MCAbfrage},
                 {"tips", Fenster::Tip},
                 {"protocol", Fenster::Protokoll},
                 {"word search", Fenster::VokabelSuche},
                 {"word editor", Fenster::Editor},
                 {"peculiars", Fenster::SonderzeichenEditor},
                 {"update", Fenster::Update},
                 {"about", Fenster::PInfo},
             })
            QTest::newRow(name) << int(fenster);
    }
    // The windows the main window opens.
    void fenster() {
        QFETCH(int, fenster);
        HauptfensterFixture f;
        f.daten.lektion(QStringLiteral("English.spr"), QStringLiteral("Animals.lek"), 12);
        FrmVokabelTrainer& haupt = f.fenster();
        haupt.show();
        QTRY_VERIFY_WITH_TIMEOUT(Gerahmt(&haupt), Wartefrist);
        setzeFensterOeffner({});
        QString befund = QStringLiteral("not framed");
        QVERIFY(ImFenster(Fenster(fenster), f.app, &haupt, [&befund](QDialog* w) {
            if (QTest::qWaitFor([w] { return Gerahmt(w); }, Wartefrist))
                befund = AusserhalbDesSchirms(w);
        }));
        QCOMPARE(befund, QString());
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "1.25");
    const Fenstermanager wm(QSize(1366, 768));
    if (!wm.laeuft())
        return Testausgang::nichtsLauffaehig(wm.grund() + QStringLiteral(": the windows can't be tried"),
                                             true);
    QApplication app(argc, argv);
    FensterpassungEinrichten();
    TstKleinerBildschirm test;
    return Testausgang::ergebnis(QTest::qExec(&test, argc, argv));
}

#include "tst_kleinerbildschirm.moc"
