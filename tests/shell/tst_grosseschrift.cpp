#include "../widgets/ganzsichtbar.h"
#include "../widgets/rahmentest.h"
#include "fenstermanager.h"
#include "hauptfenstertest.h"
#include "testausgang.h"
#include "widgets/fensterpassung.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

// The windows under a desktop text half as large again (144 dpi, Qt's scaling off, so that the text grows
// and the pixels stay), with a wider program font, on a real X server with a window manager: every label,
// button, tab and heading has the room its text needs and lies inside its window, and every window lies on
// the screen's free area.
namespace {

// What of the window is cut, or off the screen.
QStringList befund(QWidget* w) {
    QStringList b = GanzSichtbar::abgeschnitten(w);
    if (const QString ausserhalb = AusserhalbDesSchirms(w); !ausserhalb.isEmpty())
        b.append(ausserhalb);
    return b;
}

} // namespace

class TstGrosseSchrift : public QObject {
    Q_OBJECT
private slots:
    void fenster_data() {
        QTest::addColumn<int>("fenster"); // -1: the main window
        QTest::newRow("main window") << -1;
        const std::initializer_list<std::pair<const char*, Fenster>> alle{
            {"settings", Fenster::Einstellungen},
            {"unit table", Fenster::VokabelDisplay},
            {"typed quiz", Fenster::Abfrage},
            {"multiple-choice quiz", Fenster::MCAbfrage},
            {"tips", Fenster::Tip},
            {"login", Fenster::Login},
            {"new language", Fenster::NeueSprache},
            {"rename unit", Fenster::LektionBearbeiten},
            {"unit properties", Fenster::LekEigenschaften},
            {"language backup", Fenster::SpracheSichern},
            {"peculiars", Fenster::SonderzeichenEditor},
            {"font", Fenster::Font},
            {"update", Fenster::Update},
            {"about", Fenster::PInfo},
            {"protocol", Fenster::Protokoll},
            {"quiz settings", Fenster::AbfrageEinstellungen},
            {"multi-unit selection", Fenster::MultiUnit},
            {"word editor", Fenster::Editor},
            {"word search", Fenster::VokabelSuche},
            {"export", Fenster::Export},
            {"import", Fenster::Import},
        };
        for (const auto& [name, fenster] : alle)
            QTest::newRow(name) << int(fenster);
    }
    // Every control of the window whole, on every page of a window with tabs.
    void fenster() {
        QFETCH(int, fenster);
        HauptfensterFixture f;
        f.ui.installierteSchriften << QStringLiteral("DejaVu Sans");
        f.app.ProgrammFont = QStringLiteral("DejaVu Sans");
        f.daten.lektion(QStringLiteral("English.spr"), QStringLiteral("Animals.lek"), 12);
        FrmVokabelTrainer& haupt = f.fenster();
        haupt.show();
        QTRY_VERIFY_WITH_TIMEOUT(Gerahmt(&haupt), Wartefrist);
        if (fenster < 0) {
            QCOMPARE(befund(&haupt).join(u'\n'), QString());
            return;
        }
        setzeFensterOeffner({});
        QStringList gefunden{QStringLiteral("not framed")};
        QVERIFY(ImFenster(Fenster(fenster), f.app, &haupt, [&gefunden](QDialog* w) {
            if (!QTest::qWaitFor([w] { return Gerahmt(w); }, Wartefrist))
                return;
            gefunden.clear();
            QTabWidget* seiten = w->findChild<QTabWidget*>();
            for (int seite = 0; seite < (seiten ? seiten->count() : 1); ++seite) {
                if (seiten)
                    seiten->setCurrentIndex(seite);
                for (const QString& b : befund(w))
                    gefunden.append((seiten ? seiten->tabText(seite) + QStringLiteral(": ") : QString()) + b);
            }
        }));
        QCOMPARE(gefunden.join(u'\n'), QString());
    }
};

int main(int argc, char** argv) {
    qputenv("QT_FONT_DPI", "144");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const Fenstermanager wm(QSize(1920, 1080));
    if (!wm.laeuft())
        return Testausgang::nichtsLauffaehig(wm.grund() + QStringLiteral(": the windows can't be tried"),
                                             true);
    // The desktop's text as it is: not the tests' usual 96 dpi.
    QApplication app(argc, argv);
    FensterpassungEinrichten();
    TstGrosseSchrift test;
    return Testausgang::ergebnis(QTest::qExec(&test, argc, argv));
}

#include "tst_grosseschrift.moc"
