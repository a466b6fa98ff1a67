/*
 * Checks three views of text split into characters as a reader sees them: SchriftzeichenListe
 * gives the pieces, SchriftzeichenAnzahl their count and SchriftzeichenAnfang the first n of them.
 * Each data row pairs a text with its expected pieces, and zerlegen checks all three functions
 * against that one list.
 */
#include "core/schriftzeichen.h"

#include <QTest>

// Characters as the user sees them, whatever their encoding takes.
class TestSchriftzeichen : public QObject {
    Q_OBJECT

private slots:
    void zerlegen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("zeichen");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("plain letters") << QStringLiteral("ab") << QStringList{"a", "b"};
        QTest::newRow("the default list")
            << QString::fromUtf8("çÇëËïÏœŒ") << QString::fromUtf8("ç Ç ë Ë ï Ï œ Œ").split(u' ');
        // Characters beyond 16 bits take two UTF-16 units each, yet each counts as one piece.
        QTest::newRow("beyond 16 bits")
            << QString::fromUtf8("x😀𝔸") << QStringList{"x", QString::fromUtf8("😀"), QString::fromUtf8("𝔸")};
        QTest::newRow("combining accent")
            << QStringLiteral(u"e\u0301a\u0308\u0323")
            << QStringList{QStringLiteral(u"e\u0301"), QStringLiteral(u"a\u0308\u0323")};
        // Joined emoji, flag pairs and skin-tone modifiers span several code points but must come
        // out as one piece each.
        QTest::newRow("emoji joined by ZWJ") << QString::fromUtf8("👩‍👩‍👧!")
                                             << QStringList{QString::fromUtf8("👩‍👩‍👧"), "!"};
        QTest::newRow("flag") << QString::fromUtf8("🇩🇪🇫🇷")
                              << QStringList{QString::fromUtf8("🇩🇪"), QString::fromUtf8("🇫🇷")};
        QTest::newRow("skin tone") << QString::fromUtf8("👍🏽a")
                                   << QStringList{QString::fromUtf8("👍🏽"), "a"};
    }
    void zerlegen() {
        QFETCH(QString, text);
        QFETCH(QStringList, zeichen);
        QCOMPARE(SchriftzeichenListe(text), zeichen);
        QCOMPARE(SchriftzeichenAnzahl(text), zeichen.size());
        // Joining the pieces must give back the text, so no unit is dropped or doubled between
        // pieces.
        QCOMPARE(zeichen.join(QString()), text);
        // n runs one past the piece count: asking for more pieces than exist must return the whole
        // text, and n = 0 the empty string.
        for (qsizetype n = 0; n <= zeichen.size() + 1; ++n)
            QCOMPARE(SchriftzeichenAnfang(text, n), zeichen.mid(0, n).join(QString()));
    }
};

QTEST_GUILESS_MAIN(TestSchriftzeichen)
#include "tst_schriftzeichen.moc"
