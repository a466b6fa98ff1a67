#include "widgets/klartext.h"

#include <QTest>

// A tool tip shows the text as written; a word too long for a line may break only after a line's length,
// so that the tip neither runs off the screen nor shrinks to a few letters a line.
class TstKlartext : public QObject {
    Q_OBJECT
private slots:
    void tipp_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tipp");
        const QString zw(QChar(0x200B));
        const QString a60(60, u'a');
        const QString b60(60, u'b');
        const QString kopf = QStringLiteral("<p style=\"white-space:pre-wrap\">");
        const QString fuss = QStringLiteral("</p>");
        QTest::newRow("plain") << "Haus" << "Haus";
        QTest::newRow("a word of a line's length") << a60 << a60;
        QTest::newRow("one letter more") << a60 + "c" << kopf + a60 + zw + "c" + zw + fuss;
        QTest::newRow("two lines and a rest")
            << a60 + b60 + "cc" << kopf + a60 + zw + b60 + zw + "cc" + zw + fuss;
        QTest::newRow("exactly two lines") << a60 + b60 << kopf + a60 + zw + b60 + zw + fuss;
        QTest::newRow("a short word beside a long one")
            << "der " + a60 + "c" << kopf + "der " + a60 + zw + "c" + zw + fuss;
        // A letter and its combining mark stay together at a break.
        QTest::newRow("marks stay with their letter")
            << QString(59, u'a') + QStringLiteral("e\u0301cc")
            << kopf + QString(59, u'a') + QStringLiteral("e\u0301") + zw + "cc" + zw + fuss;
        QTest::newRow("markup") << "<b>bold</b>"
                                << kopf + "&lt;b&gt;bold&lt;/b&gt;" + fuss;
    }
    void tipp() {
        QFETCH(QString, text);
        QTEST(KlartextTipp(text), "tipp");
    }
};

QTEST_MAIN(TstKlartext)
#include "tst_klartext.moc"
