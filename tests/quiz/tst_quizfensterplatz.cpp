#include "../widgets/offenehilfe.h"
#include "../widgets/rahmentest.h"
#include "../widgets/zeilentest.h"
#include "fenstermanager.h"
#include "quiz/frmabfrage.h"
#include "quiz/frmabfrageeinstellungen.h"
#include "quiz/frmmcabfrage.h"
#include "quiz/frmmultiunit.h"
#include "quiztest.h"
#include "testausgang.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstring>
#include <memory>

namespace {

// The screen's free area the window manager leaves: the whole screen, or all but the panel.
QRect freieFlaeche;

} // namespace

// The quiz's windows on a small screen under a window manager, whose frames (title bar and borders) are part
// of every window's place: 1024 x 768, or with "leiste" as its first argument 1280 x 800 with a panel along
// its foot. Long words in the quiz windows; the help beside the quiz settings and the multi-unit selection.
class TstQuizfensterplatz : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), freieFlaeche); }

    void langesWort_data() {
        QTest::addColumn<bool>("multipleChoice");
        QTest::addColumn<QString>("wort");
        const QString kompositum = LangesKompositum();
        QTest::newRow("typed, 48-character compound") << false << kompositum;
        QTest::newRow("typed, 300 characters without a blank") << false << QString(300, u'w');
        QTest::newRow("multiple choice, 48-character compound") << true << kompositum;
        QTest::newRow("multiple choice, 300 characters without a blank") << true << QString(300, u'w');
    }
    // The quiz window, framed, lies on the screen's free area, and its question and annotation show every
    // character of a long word, the first one asked and the next.
    void langesWort() {
        QFETCH(bool, multipleChoice);
        QFETCH(QString, wort);
        QuizFixture f(6);
        f.st.BeiAbfrageAnmerkungenAnzeigen = true;
        for (int i = 1; i <= 6; ++i)
            f.texte(i, wort + QString::number(i));
        const std::unique_ptr<AbfrageFenster> w = f.abfrageFenster(multipleChoice);
        w->show();
        for (int schritt = 0; schritt < 2; ++schritt) {
            if (schritt > 0)
                w->NaechsteVokabelAbfragen();
            QTRY_VERIFY_WITH_TIMEOUT(Gerahmt(w.get()), Wartefrist);
            const QRect schirm = w->screen()->availableGeometry();
            QVERIFY2(schirm.contains(MitRahmen(w.get())),
                     qPrintable(Lage(MitRahmen(w.get())) + u' ' + Lage(schirm)));
            for (const char* name : {"AngabeK", "AnmerkungK"}) {
                auto* l = w->findChild<UmbruchLabel*>(QLatin1String(name));
                PruefeAlleZeichen(l, name == QByteArray("AngabeK") ? w->zustand().frage()
                                                                   : f.aktuell().Anmerkung);
                QVERIFY2(w->rect().contains(QRect(l->mapTo(w.get(), QPoint(0, 0)), l->size())), name);
            }
        }
    }

    void hilfe_data() {
        QTest::addColumn<bool>("multi");        // the multi-unit selection; else the quiz settings
        QTest::addColumn<bool>("vergroessert"); // the dialog made so large that no side has room for the help
        QTest::newRow("quiz settings") << false << false;
        QTest::newRow("multi unit selection") << true << false;
        QTest::newRow("quiz settings, nearly the screen") << false << true;
        QTest::newRow("multi unit selection, nearly the screen") << true << true;
    }
    // The help of a dialog stands beside it on the screen and hides none of it; where the dialog leaves no
    // side the least room the help needs, it lies over as little of it as it can and over none of its
    // buttons.
    void hilfe() {
        QFETCH(bool, multi);
        QFETCH(bool, vergroessert);
        QuizFixture f(12);
        f.st.HilfePfad = QCoreApplication::applicationDirPath() + QStringLiteral("/Help.html");
        QVERIFY(QFile::exists(f.st.HilfePfad));
        std::unique_ptr<QDialog> d;
        if (multi)
            d = std::make_unique<FrmMultiUnit>(
                f.st, QStringList{QStringLiteral("Unit 1"), QStringLiteral("Unit 2")});
        else
            d = std::make_unique<FrmAbfrageEinstellungen>(f.st);
        d->setWindowModality(Qt::ApplicationModal);
        d->show();
        QTRY_VERIFY_WITH_TIMEOUT(Gerahmt(d.get()), Wartefrist);
        const QRect schirm = d->screen()->availableGeometry();
        if (vergroessert) {
            const QRect ziel = schirm.adjusted(30, 30, -30, -30);
            QVERIFY2(RahmenSetzen(d.get(), ziel), qPrintable(Lage(MitRahmen(d.get()))));
        }
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == d.get(), Wartefrist);
        d->findChild<QPushButton*>(QStringLiteral("cmdHelp"))->click();
        HilfeFenster* h = OffeneHilfe();
        QVERIFY(h);
        QTRY_VERIFY_WITH_TIMEOUT(Gerahmt(h), Wartefrist);
        const QRect hilfe = MitRahmen(h);
        const QRect dialog = MitRahmen(d.get());
        const QString beide = QStringLiteral("help %1, dialog %2").arg(Lage(hilfe), Lage(dialog));
        QVERIFY2(schirm.contains(hilfe), qPrintable(beide));
        if (!vergroessert)
            QVERIFY2(!hilfe.intersects(dialog), qPrintable(beide));
        for (const QPushButton* k : d->findChildren<QPushButton*>())
            QVERIFY2(!hilfe.intersects(QRect(k->mapToGlobal(QPoint(0, 0)), k->size())),
                     qPrintable(k->objectName() + u' ' + beide));
        // Escape closes the help, and the dialog stays.
        QVERIFY(QTest::qWaitForWindowActive(h, Wartefrist));
        QTest::keyClick(h->findChild<QWidget*>(QStringLiteral("Hilfetext")), Qt::Key_Escape);
        QTRY_VERIFY(!OffeneHilfe());
        QVERIFY(d->isVisible());
    }
};

int main(int argc, char** argv) {
    const bool leiste = argc > 1 && std::strcmp(argv[1], "leiste") == 0;
    if (leiste) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    const Fenstermanager wm(leiste ? QSize(1280, 800) : QSize(1024, 768), leiste ? 40 : 0);
    freieFlaeche = leiste ? QRect(0, 0, 1280, 760) : QRect(0, 0, 1024, 768);
    if (!wm.laeuft())
        return Testausgang::nichtsLauffaehig(wm.grund() + QStringLiteral(": the frames can't be tried"),
                                             true);
    return Testausgang::ausfuehren<QApplication, TstQuizfensterplatz>(argc, argv);
}

#include "tst_quizfensterplatz.moc"
