/*
 * Checks the saver's timing and drawing rules without a window: the tick schedule of Phasenfolge,
 * the tick length for each speed setting, the colour sequence of Farbverlauf and where
 * LabelPosition puts a label. In the label cases TestEnv replaces the random draws with fixed
 * sequences, so the lowest and highest result of each range can be compared exactly.
 */
#include "saver/farbverlauf.h"
#include "saver/labelposition.h"
#include "saver/phasenfolge.h"
#include "testenv.h"

#include <QTest>

using Schritt = Phasenfolge::Schritt;
Q_DECLARE_METATYPE(Schritt)

class TestAblauf : public QObject {
    Q_OBJECT

private slots:
    void phasen() {
        Phasenfolge p;
        // The first tick picks a word and starts the blank.
        QCOMPARE(p.Tick(), Schritt::NaechstesWort);
        QCOMPARE(p.Phase(), 0);
        QCOMPARE(p.Restticks(), 20);
        // Three rounds show that the cycle repeats unchanged. In each run of 260 ticks the first
        // word shows at tick 20 and both words 80 ticks later at 100. At 260 the next word is
        // picked, which starts the next round's blank.
        for (int runde = 0; runde < 3; ++runde) {
            QList<std::pair<int, Schritt>> schritte;
            for (int tick = 1; tick <= 260; ++tick) {
                const Schritt s = p.Tick();
                // Keiner marks ticks on which nothing changes, so only real steps are recorded
                // with their tick.
                if (s != Schritt::Keiner)
                    schritte.append({tick, s});
            }
            const QList<std::pair<int, Schritt>> erwartet{{20, Schritt::ErstesWortZeigen},
                                                          {100, Schritt::BeideWoerterZeigen},
                                                          {260, Schritt::NaechstesWort}};
            QCOMPARE(schritte, erwartet);
        }
    }

    void tickdauer_data() {
        QTest::addColumn<int>("geschwindigkeit");
        QTest::addColumn<int>("ms");
        QTest::newRow("fast") << 0 << 15;
        QTest::newRow("medium") << 1 << 20;
        QTest::newRow("slow") << 2 << 25;
        // Every speed outside 0 to 2, the negative one included, gets the slowest tick of 30 ms.
        QTest::newRow("other") << 3 << 30;
        QTest::newRow("negative") << -1 << 30;
    }
    void tickdauer() {
        QFETCH(int, geschwindigkeit);
        QFETCH(int, ms);
        QCOMPARE(TickMillisekunden(geschwindigkeit), ms);
    }

    void farbfolgeAnfang() {
        Farbverlauf f;
        // Each channel moves by 30 per colour: red climbs from 60 to 180 and turns back, green
        // turns at 175 and again at 25, and blue falls to 20 and turns up.
        const QList<QColor> erwartet{QColor(60, 145, 170), QColor(90, 175, 140), QColor(120, 145, 110),
                                     QColor(150, 115, 80), QColor(180, 85, 50),  QColor(150, 55, 20),
                                     QColor(120, 25, 50)};
        for (const QColor& farbe : erwartet)
            QCOMPARE(f.Weiter(), farbe);
    }

    void farbenBleibenImBand() {
        Farbverlauf f;
        // Index 0 holds the smallest value seen, starting at 255, and index 1 the largest,
        // starting at 0.
        int rot[2] = {255, 0}, gruen[2] = {255, 0}, blau[2] = {255, 0};
        for (int i = 0; i < 1000; ++i) {
            const QColor c = f.Weiter();
            rot[0] = qMin(rot[0], c.red());
            rot[1] = qMax(rot[1], c.red());
            gruen[0] = qMin(gruen[0], c.green());
            gruen[1] = qMax(gruen[1], c.green());
            blau[0] = qMin(blau[0], c.blue());
            blau[1] = qMax(blau[1], c.blue());
        }
        // Over 1000 colours each channel reaches both ends of its band and never passes them.
        QCOMPARE(QList<int>({rot[0], rot[1]}), QList<int>({0, 180}));
        QCOMPARE(QList<int>({gruen[0], gruen[1]}), QList<int>({25, 175}));
        QCOMPARE(QList<int>({blau[0], blau[1]}), QList<int>({20, 200}));
    }

    void labelposition_data() {
        QTest::addColumn<QSize>("flaeche");
        QTest::addColumn<QSize>("label");
        QTest::addColumn<int>("rand");
        QTest::addColumn<bool>("oben");
        QTest::addColumn<QPoint>("kleinste");
        QTest::addColumn<QPoint>("groesste");
        // upper: top 40 .. 384 - (50 + 10); lower: top 384 + 10 .. 768 - (50 + 40); left 40 .. 1024 - (200 +
        // 40)
        QTest::newRow("upper half") << QSize(1024, 768) << QSize(200, 50) << 40 << true << QPoint(40, 40)
                                    << QPoint(784, 324);
        QTest::newRow("lower half") << QSize(1024, 768) << QSize(200, 50) << 40 << false << QPoint(40, 394)
                                    << QPoint(784, 678);
        // The left range collapses here: 300 - (220 + 40) = 40 equals the margin, so both draws
        // give 40.
        QTest::newRow("too wide stays at the margin")
            << QSize(300, 768) << QSize(220, 50) << 40 << true << QPoint(40, 40) << QPoint(40, 324);
        // 4 / 4 = 1; 75 - (30 + 1) = 44
        QTest::newRow("preview") << QSize(200, 150) << QSize(60, 30) << 4 << true << QPoint(4, 4)
                                 << QPoint(136, 44);
        // The upper half is 50 high, so the top range would end at 50 - (90 + 10) = -50, below its
        // start of 40.
        QTest::newRow("too high answers the low end")
            << QSize(1024, 100) << QSize(200, 90) << 40 << true << QPoint(40, 40) << QPoint(784, 40);
    }
    void labelposition() {
        QFETCH(QSize, flaeche);
        QFETCH(QSize, label);
        QFETCH(int, rand);
        QFETCH(bool, oben);
        QFETCH(QPoint, kleinste);
        QFETCH(QPoint, groesste);
        TestEnv env;
        // Top is drawn first, then left.
        env.setzeZufallFolge({0.0, 0.0});
        QCOMPARE(LabelPosition(flaeche, label, rand, oben), kleinste);
        // A draw just under 1 must land on the last position of each range, so both ranges include
        // their upper end.
        env.setzeZufallFolge({0.999999, 0.999999});
        QCOMPARE(LabelPosition(flaeche, label, rand, oben), groesste);
        // The mixed draw, with the top at its lowest and the left at its highest, checks which
        // draw goes to which coordinate. It runs only where the top has more than one position.
        if (kleinste.y() != groesste.y()) {
            env.setzeZufallFolge({0.0, 0.999999});
            QCOMPARE(LabelPosition(flaeche, label, rand, oben), QPoint(groesste.x(), kleinste.y()));
        }
    }
};

QTEST_GUILESS_MAIN(TestAblauf)
#include "tst_ablauf.moc"
