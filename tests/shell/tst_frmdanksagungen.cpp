/*
 * Tests the scrolling acknowledgements window: the exact layout of its credit lines, its frameless
 * white look, the timer that rests and then scrolls the text upward, dragging by right-click, and
 * the music it starts and stops. Each test builds its own AppFixture and FrmDanksagungen. cleanup
 * clears the window-drag hook and stops the music under MusikAlias, so no test leaves them behind
 * for the next. scrollen stops the real timer and calls MoveIt_Timer by hand, while timerLaeuft
 * lets the timer run in real time.
 */
#include "shell/fensteroeffner.h"
#include "shell/frmdanksagungen.h"
#include "wartefrist.h"
#include "widgets/audio.h"
#include "widgets/fensterposition.h"
#include "widgets/masse.h"

#include "appfixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A row of 13 copies of one character; zeilen expects it on the line under each section title.
const QString makrone = QString(13, QChar(0x00AF));

// Reads the separator ".:::." between two blank lines each side, from line i on.
bool trenner(const QStringList& z, qsizetype& i) {
    const QStringList erwartet{"", "", ".:::.", "", ""};
    // mid() returns fewer than five lines near the end of the list, so a separator cut short by
    // the end of the text fails too. On failure i is left unchanged.
    if (z.mid(i, 5) != erwartet)
        return false;
    i += 5;
    return true;
}

// The test reads the music from the same directory as the test executable.
QString musik() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Audio.mp3");
}

} // namespace

class TestFrmDanksagungen : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // Resets the drag hook that ziehen installs, so its lambda, which captures a local list,
        // is never called after that test ends.
        setzeFensterZieher({});
        StopMP3(MusikAlias);
    }

    // The credits keep their heading, sections, separators and closing lines; only the names are ours.
    void zeilen() {
        const QStringList z = FrmDanksagungen::Danksagungszeilen();
        QCOMPARE(z.mid(0, 6), (QStringList{"AcKnOwLeDgMeNt", QString(26, '_'), "", "",
                                           "Thanks to everybody who has taken part in",
                                           "the development of Morvellanquist"}));
        // The six lines checked above are heading, underline, two blanks and two text lines, so
        // the first separator starts at index 6.
        qsizetype i = 6;
        QVERIFY(trenner(z, i));
        // Each section holds this many names, with a blank line between two names. For example,
        // Design takes title, underline, blank, name, blank, name, then a five-line separator.
        const QList<std::pair<QString, int>> abschnitte{
            {"Translation", 1}, {"Design", 2}, {"Motivation", 8}, {"Beta-Tests", 10}};
        for (const auto& [titel, anzahl] : abschnitte) {
            QCOMPARE(z.value(i), titel);
            QCOMPARE(z.value(i + 1), makrone);
            QCOMPARE(z.value(i + 2), QString());
            i += 3;
            QStringList namen;
            for (int n = 0; n < anzahl; ++n) {
                if (n > 0)
                    QCOMPARE(z.value(i++), QString());
                namen.append(z.value(i++));
                QVERIFY(!namen.last().trimmed().isEmpty());
            }
            QStringList sortiert = namen;
            // The names must already be in locale-aware order, so a new name has to be inserted at
            // its sorted place.
            std::sort(sortiert.begin(), sortiert.end(), [](const QString& a, const QString& b) {
                return QString::localeAwareCompare(a, b) < 0;
            });
            QCOMPARE(namen, sortiert);
            QVERIFY2(trenner(z, i), qPrintable(titel));
        }
        QCOMPARE(z.mid(i, 5), (QStringList{"... and to everybody we forgot.", "", "Thanks!", "", ""}));
        // Five closing lines plus exactly one signature line, which must not be empty.
        QCOMPARE(z.size(), i + 6); // the signature closes the text
        QVERIFY(!z.last().isEmpty());
    }

    void fenster() {
        AppFixture f;
        FrmDanksagungen d(f.st);
        QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!d.parentWidget());
        // The size is given in twips and converted, so the expected pixels depend on the screen's
        // resolution.
        QCOMPARE(d.size(), QSize(twipsZuPixelX(5520), twipsZuPixelY(4680)));
        QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::white));
        auto* people = d.findChild<QLabel*>("lblPeople");
        QCOMPARE(people->text(), FrmDanksagungen::Danksagungszeilen().join('\n'));
        QCOMPARE(people->textFormat(), Qt::PlainText);
        QCOMPARE(people->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(people->alignment() & Qt::AlignHCenter);
        QCOMPARE(people->y(), 25);
        QCOMPARE(people->width(), d.width() - twipsZuPixelX(500));
        QCOMPARE(people->x(), (d.width() - people->width()) / 2);
        // The label holds the whole text and is taller than the window; the scrolling moves it,
        // and the window clips it.
        QVERIFY(people->height() > d.height()); // the whole text, not cut to the window
        auto* bottom = d.findChild<QWidget*>("Bottom");
        QCOMPARE(bottom->geometry(), QRect(0, d.height() - 40, d.width(), 40));
        QCOMPARE(bottom->palette().color(QPalette::Window), QColor(224, 224, 224));
        auto* danke = d.findChild<QLabel*>("lblBottom");
        QCOMPARE(danke->text(), "Thanks");
        QVERIFY(danke->font().bold());
        QCOMPARE(danke->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(d.findChild<QPushButton*>("cmdOK")->isDefault());
        QCOMPARE(d.findChild<QWidget*>("Linie1")->palette().color(QPalette::Window), QColor(255, 192, 128));
        QCOMPARE(d.findChild<QWidget*>("Linie2")->palette().color(QPalette::Window), QColor(255, 128, 0));
        auto* logo = d.findChild<QLabel*>("imgLogo");
        QVERIFY(logo->isHidden());
        QCOMPARE(logo->pixmap().size(), QSize(140, 140));
        // The panel lies over the credits where they pass behind it.
        d.show();
        // Moves the credits so they overlap the panel. The point 20 pixels below the panel's top
        // must then hit the panel or one of its children, which shows that the panel is stacked
        // above the label.
        people->move(people->x(), bottom->y() - 5);
        QWidget* oben = d.childAt(d.width() / 2, bottom->y() + 20);
        QVERIFY(oben == bottom || bottom->isAncestorOf(oben));
    }

    void scrollen() {
        AppFixture f;
        FrmDanksagungen d(f.st);
        QCOMPARE(d.moveIt()->interval(), 100);
        QVERIFY(d.moveIt()->isActive());
        // The real timer is stopped so that only the calls below move the text.
        d.moveIt()->stop();
        auto* people = d.findChild<QLabel*>("lblPeople");
        const int bottomOben = d.findChild<QWidget*>("Bottom")->y();
        // At 100 ms per tick, 25 ticks are the 2.5 s rest, during which the text stays at y 25.
        for (int i = 0; i < 25; ++i)
            d.MoveIt_Timer();
        QCOMPARE(people->y(), 25); // rests 2.5 s
        d.MoveIt_Timer();
        QCOMPARE(people->y(), 24);
        // Up until the whole text has left the top; then it comes back at the panel's top edge.
        int ticks = 0;
        // The 100000 cap ends the loop if the text never wraps. Every tick but the wrapping one
        // moves the text up by exactly one pixel.
        while (people->y() != bottomOben && ticks < 100000) {
            const int vorher = people->y();
            d.MoveIt_Timer();
            ++ticks;
            if (people->y() != bottomOben)
                QCOMPARE(people->y(), vorher - 1);
        }
        // From y 24, the text reaches 1 minus its height after 23 plus height ticks. The next tick
        // would put it wholly above the top, so the text jumps to the panel's top edge instead,
        // which makes 24 plus height ticks.
        QCOMPARE(ticks, 24 + people->height());
        QCOMPARE(people->y(), bottomOben);
        while (people->y() != 25)
            d.MoveIt_Timer();
        // Back at 25, the tick counter has been reset to zero, so the rest of 25 ticks starts
        // over.
        QCOMPARE(d.ticks(), 0);
        for (int i = 0; i < 25; ++i)
            d.MoveIt_Timer();
        QCOMPARE(people->y(), 25); // and rests again
        d.MoveIt_Timer();
        QCOMPARE(people->y(), 24);
    }

    void timerLaeuft() {
        AppFixture f;
        FrmDanksagungen d(f.st);
        auto* people = d.findChild<QLabel*>("lblPeople");
        // Two seconds is still inside the 2.5 s rest, so the text has not moved yet.
        QTest::qWait(2000);
        QCOMPARE(people->y(), 25);
        QTRY_VERIFY_WITH_TIMEOUT(people->y() < 25, Wartefrist);
    }

    void ziehen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("zieht");
        // The background is pressed at (5, 5), the children at (2, 2). Every row but OK must pass
        // the dialog itself to the drag hook.
        QTest::newRow("background") << "" << true;
        QTest::newRow("credits") << "lblPeople" << true;
        QTest::newRow("panel") << "Bottom" << true;
        QTest::newRow("Thanks") << "lblBottom" << true;
        QTest::newRow("OK") << "cmdOK" << false;
    }
    void ziehen() {
        QFETCH(QString, name);
        QFETCH(bool, zieht);
        AppFixture f;
        FrmDanksagungen d(f.st);
        d.show();
        QList<QWidget*> gezogen;
        setzeFensterZieher([&](QWidget* w) { gezogen.append(w); });
        QWidget* w = name.isEmpty() ? &d : d.findChild<QWidget*>(name);
        QTest::mousePress(w, Qt::RightButton, {}, name.isEmpty() ? QPoint(5, 5) : QPoint(2, 2));
        QCOMPARE(gezogen.size(), zieht ? 1 : 0);
        if (zieht)
            QCOMPARE(gezogen[0], &d);
    }

    void musikBeimSchliessenAus_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void musikBeimSchliessenAus() {
        QFETCH(int, taste);
        AppFixture f;
        f.st.MusikPfad = musik();
        FrmDanksagungen d(f.st);
        // The music starts as soon as the window is built, before it is shown.
        QVERIFY(SpieltMP3(MusikAlias));
        d.show();
        // Enter and Escape both close the window, stop the music and stop the scroll timer.
        QTest::keyClick(&d, Qt::Key(taste));
        QVERIFY(!d.isVisible());
        QVERIFY(!SpieltMP3(MusikAlias));
        QVERIFY(!d.moveIt()->isActive());
    }

    void ohneMusik() {
        AppFixture f;
        // With the music path pointing into the fixture's environment, no music plays, yet the
        // scrolling still starts.
        f.st.MusikPfad = f.env.pfad("Audio.mp3");
        FrmDanksagungen d(f.st);
        QVERIFY(!SpieltMP3(MusikAlias));
        QVERIFY(d.moveIt()->isActive());
    }

    // The build puts the music beside the executables, where the program looks for it.
    void musikNebenDemProgramm() {
        QFile datei(musik());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray kopf = datei.read(3);
        // Accepts a file that begins with an ID3 tag or with an MPEG audio frame sync (all eleven
        // leading bits set). The size check rules out an empty or stub file.
        QVERIFY(kopf == "ID3" || (uchar(kopf[0]) == 0xFF && (uchar(kopf[1]) & 0xE0) == 0xE0));
        QVERIFY(datei.size() > 10000);
    }

    void zweimalOeffnen() {
        AppFixture f;
        f.st.MusikPfad = musik();
        // Each opening starts the music again and starts the text at y 25 with zero ticks.
        // Destroying the last window stops the music.
        for (int i = 0; i < 2; ++i) {
            FrmDanksagungen d(f.st);
            QVERIFY(SpieltMP3(MusikAlias));
            QCOMPARE(d.findChild<QLabel*>("lblPeople")->y(), 25);
            QCOMPARE(d.ticks(), 0);
        }
        QVERIFY(!SpieltMP3(MusikAlias));
    }
};

QTEST_MAIN(TestFrmDanksagungen)
#include "tst_frmdanksagungen.moc"
