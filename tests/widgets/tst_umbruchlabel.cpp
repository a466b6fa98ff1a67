#include "widgets/umbruchlabel.h"
#include "zeilentest.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QTest>

// Texts that break into lines at a width: between words where they can, inside a word that has no room.
class TstUmbruchLabel : public QObject {
    Q_OBJECT

private slots:
    void umbrechen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zeichen");   // the width in average characters
        QTest::addColumn<int>("zeilen");    // -1: as many as it takes
        QTest::addColumn<bool>("inWorten"); // broken inside words
        const QString kompositum = LangesKompositum();
        QTest::newRow("a short word") << QStringLiteral("fw") << 40 << 1 << false;
        QTest::newRow("no text: one empty line") << QString() << 40 << 1 << false;
        QTest::newRow("words: only at blanks") << TextInWorten(300) << 40 << -1 << false;
        QTest::newRow("a compound that fits") << kompositum << 80 << 1 << false;
        QTest::newRow("a compound broken inside") << kompositum << 20 << -1 << true;
        QTest::newRow("300 characters without a blank") << QString(300, u'm') << 40 << -1 << true;
        QTest::newRow("a long word among short ones")
            << QStringLiteral("a ") + QString(120, u'x') + QStringLiteral(" b") << 30 << -1 << true;
        QTest::newRow("a line break of the text") << QStringLiteral("one\ntwo") << 40 << 2 << false;
        QTest::newRow("narrower than a character") << QStringLiteral("abc") << 0 << 3 << true;
    }
    // Every character is on a line, none lies past the width, and a word is broken only where it alone is
    // wider than a line.
    void umbrechen() {
        QFETCH(QString, text);
        QFETCH(int, zeichen);
        QFETCH(int, zeilen);
        QFETCH(bool, inWorten);
        const QFont schrift = QApplication::font();
        const qreal breite = std::max(1, zeichen * QFontMetrics(schrift).averageCharWidth());
        const Textumbruch u = TextUmbrechen(text, schrift, breite);
        if (zeichen > 0)
            PruefeZeilen(u.zeilen, text, schrift, breite);
        QCOMPARE(u.zeilen.join(QString()), text);
        if (zeilen > 0)
            QCOMPARE(u.zeilen.size(), zeilen);
        bool gebrochen = false;
        for (qsizetype i = 0; i + 1 < u.zeilen.size(); ++i) {
            const QString& z = u.zeilen.at(i);
            gebrochen = gebrochen || !(z.back().isSpace() || z.back() == u'\n');
        }
        QCOMPARE(gebrochen, inWorten);
        QVERIFY(ZeilenHoehe(u.hoehe, u.zeilen.size(), schrift));
    }

    void label_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("48-character compound") << LangesKompositum();
        QTest::newRow("300 characters without a blank") << QString(300, u'w');
        QTest::newRow("300 characters in words") << TextInWorten(300);
    }
    // In a window narrower than its text, the label keeps its text as set, breaks it into lines that fit
    // its width, and is as high as those lines; its height for any width counts the lines it breaks into.
    void label() {
        QFETCH(QString, text);
        QWidget fenster;
        auto* l = new UmbruchLabel(text, &fenster);
        l->setFrameStyle(QFrame::Box);
        l->setMargin(3);
        auto* zeile = new QHBoxLayout(&fenster);
        zeile->addWidget(l);
        fenster.resize(220, 10);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(l->text(), text);
        QVERIFY(l->zeilen().size() > 1);
        const int rand = 2 * l->frameWidth() + 2 * l->margin();
        QVERIFY(ZeilenHoehe(l->heightForWidth(l->width()) - rand, l->zeilen().size(), l->font()));
        // A window that knows nothing of heights for widths still gives the label its lines.
        QTRY_VERIFY(l->height() >= l->heightForWidth(l->width()));
        QVERIFY(fenster.rect().contains(l->geometry()));
        PruefeAlleZeichen(l, text);
        for (const int breite : {80, 200, 500, 2000}) {
            const Textumbruch u = TextUmbrechen(text, l->font(), breite - rand);
            QCOMPARE(l->heightForWidth(breite), int(std::ceil(u.hoehe)) + rand);
            QVERIFY(ZeilenHoehe(l->heightForWidth(breite) - rand, u.zeilen.size(), l->font()));
        }
    }

    // The width at which no word breaks: the widest word's, whatever the text's length.
    void wortbreite() {
        UmbruchLabel l(QStringLiteral("a ") + QString(30, u'm') + QStringLiteral(" b"));
        const QFontMetricsF masse(l.font());
        QCOMPARE(l.wortbreite(), int(std::ceil(masse.horizontalAdvance(QString(30, u'm')))));
        UmbruchLabel leer;
        QCOMPARE(leer.wortbreite(), 0);
    }
};

QTEST_MAIN(TstUmbruchLabel)
#include "tst_umbruchlabel.moc"
