/*
 * Tests Suchmuster, built from a search text and a flag saying the match must start at the field's
 * beginning. passt decides a match on decoded text, while moeglich looks at the raw field bytes
 * and may answer false only where passt would also be false. The exhaustive slots feed every plane
 * character, its case forms and its decompositions through pruefen, which checks just that one-way
 * rule. The table-driven slots pin down single cases of both functions.
 */
#include "base/textkodierung.h"
#include "core/suchmuster.h"

#include <QTest>

// The byte test before decoding may only turn down fields that cannot match: checked for every character
// of the plane against its other cases, in UTF-8 and in Windows-1252.
class TestSuchmuster : public QObject {
    Q_OBJECT

    // Every form of a character a user may type for it.
    static QList<QChar> formen(QChar c) {
        // QChar case mappings give one character each, so only single-character forms are tried.
        return {c, c.toUpper(), c.toLower(), c.toTitleCase(), c.toCaseFolded()};
    }

    // Fails only when passt finds the text in the decoded field and moeglich turned the raw bytes
    // down; a field that moeglich lets through but passt rejects is allowed.
    static void pruefen(const QByteArray& feld, const QString& text, QChar c) {
        for (const bool amAnfang : {false, true}) {
            // The same prefix goes in front of both field and search text, so the character under
            // test is tried as the first letter and as the second, where the start rule looks at x
            // instead.
            for (const QString& vorn : {QString(), QStringLiteral("x")}) {
                const QString suche = vorn + text;
                // passt sees the decoded field, and moeglich sees the same bytes with the same
                // prefix.
                const QString gelesen = TextDekodieren(vorn.toUtf8() + feld);
                const Suchmuster m(suche, amAnfang);
                if (m.passt(gelesen) && !m.moeglich(vorn.toUtf8() + feld))
                    QFAIL(qPrintable(QStringLiteral("U+%1 in a field, text '%2'%3 turned down")
                                         .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                         .arg(suche)
                                         .arg(amAnfang ? QStringLiteral(" at the beginning") : QString())));
            }
        }
    }

private slots:
    void jedesZeichenUtf8() {
        int getroffen = 0;
        for (char32_t u = 1; u < 0x10000; ++u) {
            const QChar c{char16_t(u)};
            // A lone surrogate has no UTF-8 form of its own, so these code points are skipped.
            if (c.isSurrogate())
                continue;
            // The same suffix follows each character, so it is tested inside a longer field and
            // not only alone.
            const QByteArray feld = QString(c).toUtf8() + "\xC3\xA9t\xC3\xA9";
            for (const QChar f : formen(c)) {
                // Only forms that equal c without regard to case make a match that moeglich must
                // let through.
                if (QString(c).compare(QString(f), Qt::CaseInsensitive) == 0)
                    ++getroffen;
                pruefen(feld, QString(f) + QStringLiteral("\u00C9T\u00C9"), c);
            }
        }
        // With five forms for each of about 63,000 characters, the count guards against a run in
        // which almost no form equalled its character, which would leave the one-way rule nearly
        // unchecked.
        QVERIFY(getroffen > 300000);
    }

    void jedesZeichenWindows1252() {
        for (int b = 0x80; b < 0x100; ++b) {
            const QByteArray feld = QByteArray(1, char(b)) + "\xE9t\xE9"; // not UTF-8: read as Windows-1252
            const QString zeichen = Windows1252Dekodieren(QByteArray(1, char(b)));
            // Every byte from 0x80 up must decode to exactly one character, or zeichen.at(0) would
            // not stand for the whole byte.
            QCOMPARE(zeichen.size(), 1);
            for (const QChar f : formen(zeichen.at(0)))
                pruefen(feld, QString(f) + QStringLiteral("\u00C9T\u00C9"), zeichen.at(0));
        }
    }

    // Every character of the plane that has a decomposition, in a field as it may be stored (as it is,
    // decomposed, as its compatibility letters), against every form a user may type for it and each
    // letter or mark of its decomposition alone.
    void jedeZerlegung() {
        for (char32_t u = 1; u < 0x10000; ++u) {
            const QChar c{char16_t(u)};
            // Only characters with a decomposition have stored forms that differ from themselves;
            // the rest are covered by jedesZeichenUtf8.
            if (c.isSurrogate() || c.decompositionTag() == QChar::NoDecomposition)
                continue;
            const QString zeichen(c);
            const QString kd = zeichen.normalized(QString::NormalizationForm_KD);
            // Single parts come from the compatibility form because it splits the character
            // furthest.
            QStringList texte{zeichen.normalized(QString::NormalizationForm_C),
                              zeichen.normalized(QString::NormalizationForm_D),
                              zeichen.normalized(QString::NormalizationForm_KC), kd};
            for (const QChar teil : kd)
                texte.append(QString(teil));
            for (const QString& gespeichert :
                 {zeichen, zeichen.normalized(QString::NormalizationForm_D), kd}) {
                const QByteArray feld = gespeichert.toUtf8() + "\xC3\xA9t\xC3\xA9";
                for (const QString& text : texte)
                    pruefen(feld, text + QStringLiteral("\u00C9T\u00C9"), c);
            }
            // The forms Unicode counts as one text find each other.
            const Suchmuster m(kd, true);
            // Example: U+FB01 has the compatibility form "fi", so a search for "fi" at the
            // beginning must find the ligature itself.
            if (!m.passt(zeichen))
                QFAIL(qPrintable(
                    QStringLiteral("U+%1 not found by its decomposition").arg(u, 4, 16, QLatin1Char('0'))));
        }
    }

    // The search's own cases: a field matches when its text and the search text are the same text.
    void gleicheTexte_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("amAnfang");
        QTest::addColumn<bool>("passt");
        // A composed and a decomposed umlaut find each other in either direction and regardless of
        // case; the bare letter or another vowel does not.
        QTest::newRow("decomposed text, composed field") << "M\u00E4dchen"
                                                         << "ma\u0308d" << true << true;
        QTest::newRow("composed text, decomposed field") << "Ma\u0308dchen"
                                                         << "M\u00C4D" << true << true;
        QTest::newRow("the letter alone is no umlaut") << "M\u00E4dchen"
                                                       << "Mad" << false << false;
        QTest::newRow("another vowel") << "M\u00E4dchen"
                                       << "m\u00F6d" << false << false;
        // Shadda and fatha have different combining classes, so normalization puts them in one
        // order and the field matches whichever order was typed.
        QTest::newRow("Arabic marks in the other order") << "\u0645\u062F\u0651\u064E"
                                                         << "\u062F\u064E\u0651" << false << true;
        QTest::newRow("Arabic marks in the field's order") << "\u0645\u062F\u064E\u0651"
                                                           << "\u062F\u0651\u064E" << false << true;
        QTest::newRow("another Arabic mark") << "\u0645\u062F\u0651\u064E"
                                             << "\u062F\u064F\u0651" << false << false;
        // The ligature counts as lam followed by alef, in field or search text, and even as the
        // field's first letter under the start rule; lam with alef maksura stays a different text.
        QTest::newRow("lam and alef find the ligature") << "\u0633\uFEFB\u0645"
                                                        << "\u0644\u0627" << false << true;
        QTest::newRow("the ligature finds lam and alef") << "\u0633\u0644\u0627\u0645"
                                                         << "\uFEFB\u0645" << false << true;
        QTest::newRow("lam and alef maksura") << "\u0633\uFEFB\u0645"
                                              << "\u0644\u0649" << false << false;
        QTest::newRow("a field beginning with the ligature") << "\uFEFB\u0645"
                                                             << "\u0644\u0627" << true << true;
    }
    void gleicheTexte() {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(bool, amAnfang);
        QFETCH(bool, passt);
        const Suchmuster m(text, amAnfang);
        QCOMPARE(m.passt(feld), passt);
        // Any match that passt accepts must also pass the byte test on the UTF-8 field.
        if (passt)
            QVERIFY(m.moeglich(feld.toUtf8()));
    }

    void abweisen_data() {
        QTest::addColumn<QByteArray>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("amAnfang");
        QTest::addColumn<bool>("moeglich");
        // moeglich asks only whether each character of the text can occur in the field: order and
        // case do not matter, and with the start rule the field's first letter must also fit the
        // text's first.
        QTest::newRow("a letter missing") << QByteArray("house") << "mouse" << false << false;
        QTest::newRow("all letters, other order") << QByteArray("esuom") << "mouse" << false << true;
        QTest::newRow("other case") << QByteArray("MOUSE") << "mouse" << false << true;
        QTest::newRow("beginning: the first letter decides") << QByteArray("house") << "Hose" << true << true;
        QTest::newRow("beginning: another first letter") << QByteArray("mouse") << "house" << true << false;
        // An empty field holds no letter to find, while an empty text needs none and is possible
        // even at the beginning.
        QTest::newRow("empty field") << QByteArray() << "a" << false << false;
        QTest::newRow("empty field, beginning") << QByteArray() << "a" << true << false;
        QTest::newRow("empty text") << QByteArray("x") << "" << true << true;
        // The same accented text is found in its UTF-8 bytes and in its Windows-1252 bytes, with
        // the cases mixed.
        QTest::newRow("accent in UTF-8")
            << QByteArray("\xC3\x89t\xC3\xA9") << "\u00E9t\u00C9" << false << true;
        QTest::newRow("accent in Windows-1252") << QByteArray("\xC9t\xE9") << "\u00E9t\u00C9" << true << true;
        // A character beyond the plane is not judged by the byte test, so the answer stays true
        // and passt decides.
        QTest::newRow("beyond the plane is left to the comparison")
            << QByteArray("ab") << "\U0001F600" << false << true;
        // An umlaut needs both its letter and the diaeresis mark somewhere in the field, even
        // apart: the next row has the mark on another letter and is still let through.
        QTest::newRow("an umlaut needs its diaeresis") << QByteArray("Madchen") << "\u00E4" << false << false;
        QTest::newRow("an umlaut from a letter and another's diaeresis")
            << QByteArray("ao\xCC\x88") << "\u00E4" << false << true;
        QTest::newRow("an umlaut in Windows-1252") << QByteArray("M\xE4rz") << "a\u0308" << false << true;
        // Bytes of a character beyond the plane are not judged, so they may stand for the text's
        // first letter even under the start rule.
        QTest::newRow("a letter beyond the plane may be one of the text's")
            << QByteArray("\xF0\x9D\x90\x80") << "a" << true << true;
        QTest::newRow("lam and alef in the ligature")
            << QByteArray("\xEF\xBB\xBB") << "\u0644\u0627" << false << true;
    }
    void abweisen() {
        QFETCH(QByteArray, feld);
        QFETCH(QString, text);
        QFETCH(bool, amAnfang);
        QFETCH(bool, moeglich);
        QCOMPARE(Suchmuster(text, amAnfang).moeglich(feld), moeglich);
    }

    // More different characters than the table has bits: the rest is left to the comparison.
    void mehrAlsVierundsechzigZeichen() {
        // Sixty-nine different characters: indices 0 to 63 fill the 64 bits of the table, and the
        // last five get none.
        const QString text =
            QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz!#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ \t");
        QCOMPARE(text.size(), 69);
        const Suchmuster m(text, false);
        QVERIFY(m.moeglich(text.toUtf8()));
        // Without the character at index 63, which has a bit, the field is turned down; without
        // the one at index 64, which has none, it still passes.
        QVERIFY(!m.moeglich(QString(text).remove(63, 1).toUtf8()));
        QVERIFY(m.moeglich(QString(text).remove(64, 1).toUtf8()));
    }
};

QTEST_GUILESS_MAIN(TestSuchmuster)
#include "tst_suchmuster.moc"
