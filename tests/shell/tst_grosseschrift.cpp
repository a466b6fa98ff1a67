#include "../widgets/ganzsichtbar.h"
#include "fenstermanager.h"
#include "hauptfenstertest.h"
#include "testausgang.h"
#include "widgets/fensterpassung.h"

#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// The windows under a desktop text half as large again (144 dpi, Qt's scaling off, so that the text grows
// and the pixels stay), with a wider program font, on a real X server with a window manager: every label,
// button, tab and heading has the room its text needs and lies inside its window, and every window lies on
// the screen's free area.
namespace {

// The frame round the window, as the window manager put it.
QRect aussen(const QWidget* w) {
    return w->geometry().marginsAdded(w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins());
}

// Shown, and framed unless it is a window without a frame.
bool gerahmt(const QWidget* w) {
    return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed() &&
           (!w->windowHandle()->frameMargins().isNull() ||
            w->windowFlags().testFlag(Qt::FramelessWindowHint));
}

// What of the window is cut, or off the screen.
QStringList befund(QWidget* w) {
    QStringList b = GanzSichtbar::abgeschnitten(w);
    const QRect frei = w->screen()->availableGeometry();
    if (!frei.contains(aussen(w)))
        b.append(QStringLiteral("frame %1,%2 %3x%4 off the free area")
                     .arg(aussen(w).x())
                     .arg(aussen(w).y())
                     .arg(aussen(w).width())
                     .arg(aussen(w).height()));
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
        QVERIFY(QTest::qWaitForWindowExposed(&haupt, 20000));
        QTRY_VERIFY_WITH_TIMEOUT(gerahmt(&haupt), 20000);
        if (fenster < 0) {
            QTRY_COMPARE_WITH_TIMEOUT(befund(&haupt).join(u'\n'), QString(), 20000);
            return;
        }
        setzeFensterOeffner({});

        bool gesehen = false;
        QStringList gefunden;
        // Looks as soon as the window is up, and closes it.
        std::function<void()> ansehen = [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == &haupt) {
                QTimer::singleShot(20, ansehen);
                return;
            }
            if (!QTest::qWaitFor([w] { return gerahmt(w); }, 20000))
                return;
            gesehen = true;
            // The window manager may still be moving it where it asked to be.
            (void)QTest::qWaitFor([w] { return befund(w).isEmpty(); }, 2000);
            QTabWidget* seiten = w->findChild<QTabWidget*>();
            for (int seite = 0; seite < (seiten ? seiten->count() : 1); ++seite) {
                if (seiten)
                    seiten->setCurrentIndex(seite);
                for (const QString& b : befund(w))
                    gefunden.append((seiten ? seiten->tabText(seite) + QStringLiteral(": ") : QString()) + b);
            }
            if (auto* d = qobject_cast<QDialog*>(w))
                d->done(QDialog::Rejected);
        };
        QTimer::singleShot(0, ansehen);
        QVERIFY(FensterOeffnen(Fenster(fenster), f.app, &haupt));
        QVERIFY(gesehen);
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
