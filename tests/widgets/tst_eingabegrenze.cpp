/*
 * Tests EingabeBegrenzen and TextZeigen on a QLineEdit. A limit above 0 caps what can be typed,
 * and 0 or below means no limit. A longer stored text shown with TextZeigen stays whole, and after
 * deleting the box may grow back only to the stored length or to the limit, whichever is larger.
 * Each row works the box through real key events.
 */
#include "widgets/eingabegrenze.h"

#include <QLineEdit>
#include <QTest>

// The length limit of a text box: typing is limited, a stored text is shown whole.
class TstEingabegrenze : public QObject {
    Q_OBJECT
private slots:
    void tippen_data();
    void tippen();
    void grenzeNachTextGesetzt();
};

void TstEingabegrenze::tippen_data() {
    QTest::addColumn<int>("grenze");
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<int>("loeschen"); // Backspaces before typing
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("typing stops at the limit") << 4 << "" << 0 << "abcdef"
                                               << "abcd";
    QTest::newRow("limit 0: no limit") << 0 << "" << 0 << QString(300, u'x') << QString(300, u'x');
    QTest::newRow("negative limit: no limit") << -5 << "" << 0 << "abcdef"
                                              << "abcdef";
    QTest::newRow("longer stored text shown whole") << 4 << "abcdefgh" << 0 << ""
                                                    << "abcdefgh";
    QTest::newRow("longer stored text does not grow") << 4 << "abcdefgh" << 0 << "xy"
                                                      << "abcdefgh";
    // Two Backspaces leave "abcdef" (6). Typing may then refill only up to the stored length 8, so
    // "xy" gets in and "z" does not.
    QTest::newRow("shortened stored text grows back to its length") << 4 << "abcdefgh" << 2 << "xyz"
                                                                    << "abcdefxy";
    // Six Backspaces leave "ab". The limit 4 is now the larger bound, so "xy" gets in and the
    // result is "abxy".
    QTest::newRow("shortened below the limit, typing up to it") << 4 << "abcdefgh" << 6 << "xyz"
                                                                << "abxy";
}

void TstEingabegrenze::tippen() {
    QFETCH(int, grenze);
    QFETCH(QString, gespeichert);
    QFETCH(int, loeschen);
    QFETCH(QString, getippt);
    QLineEdit feld;
    EingabeBegrenzen(&feld, grenze);
    TextZeigen(&feld, gespeichert);
    // Moves the cursor to the end without selecting, so Backspace deletes from the end and typing
    // appends.
    feld.end(false);
    for (int i = 0; i < loeschen; ++i)
        QTest::keyClick(&feld, Qt::Key_Backspace);
    QTest::keyClicks(&feld, getippt);
    // QTEST compares with the row's "ergebnis" column by its name.
    QTEST(feld.text(), "ergebnis");
    // A shorter stored text afterwards brings the limit back.
    TextZeigen(&feld, QStringLiteral("ab"));
    feld.end(false);
    QTest::keyClicks(&feld, QString(10, u'z'));
    // After "ab" and ten z: with limit 4 the box stops at 4, so the earlier longer text no longer
    // widens the limit. With no limit it reaches 2 + 10 = 12. qMax keeps a limit below 2 from
    // counting as shorter than the "ab" already there.
    QCOMPARE(feld.text().size(), grenze > 0 ? qMax(grenze, 2) : 12);
}

void TstEingabegrenze::grenzeNachTextGesetzt() {
    QLineEdit feld;
    feld.setText(QStringLiteral("abcdefgh"));
    EingabeBegrenzen(&feld, 3); // set after the text: the text stays
    QCOMPARE(feld.text(), QStringLiteral("abcdefgh"));
    // A limit of 0 lifts the limit, so typing appends past the eight characters.
    EingabeBegrenzen(&feld, 0);
    QTest::keyClicks(&feld, QStringLiteral("ij"));
    QCOMPARE(feld.text(), QStringLiteral("abcdefghij"));
}

QTEST_MAIN(TstEingabegrenze)
#include "tst_eingabegrenze.moc"
