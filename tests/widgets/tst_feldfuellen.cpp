/*
 * Checks that a QLineEdit filled by FeldFuellen, or by TextZeigen beyond a limit, shows the start
 * of a text far wider than its 120 pixels: cursor at 0 and nothing selected once the window is
 * shown. fokus then gives focus with various reasons. Tab, Shift+Tab and an accelerator must
 * select the whole text and still keep the cursor at 0. Focus set by the program selects nothing.
 */
#include "widgets/eingabegrenze.h"
#include "widgets/feldfuellen.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// A box the program fills shows the text's start, also when the focus comes to it and selects it all.
class TstFeldFuellen : public QObject {
    Q_OBJECT

    static QString langerText() {
        // Over 200 characters, with accented letters at the start, so the text can never fit the
        // 120-pixel box and the start is only seen if the view is scrolled to it.
        return QStringLiteral("Caf\u00E9 et p\u00E2tisserie - ") + QString(200, u'x') +
               QStringLiteral(" - end");
    }

private slots:
    void fuellen_data() {
        // Picks how the box is filled: "fuellen" with FeldFuellen, "zeigen" with TextZeigen past a
        // limit of 10, and "zweimal" with FeldFuellen after an earlier short text.
        QTest::addColumn<QString>("wie");
        QTest::addColumn<bool>("nurLesen");
        QTest::newRow("filled") << "fuellen" << false;
        QTest::newRow("filled, read-only") << "fuellen" << true;
        QTest::newRow("stored text beyond the limit") << "zeigen" << false;
        QTest::newRow("filled twice") << "zweimal" << true;
    }
    void fuellen() {
        QFETCH(QString, wie);
        QFETCH(bool, nurLesen);
        QWidget fenster;
        auto* feld = new QLineEdit(&fenster);
        feld->setReadOnly(nurLesen);
        feld->setFixedWidth(120);
        if (wie == u"zeigen") {
            EingabeBegrenzen(feld, 10);
            TextZeigen(feld, langerText());
        } else {
            if (wie == u"zweimal")
                FeldFuellen(feld, QStringLiteral("short"));
            FeldFuellen(feld, langerText());
        }
        fenster.show();
        // The checks come after the window is exposed, because showing and laying out the box must
        // not move the cursor away from 0.
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(feld->text(), langerText());
        QCOMPARE(feld->cursorPosition(), 0);
        QVERIFY(!feld->hasSelectedText());
    }

    void fokus_data() {
        QTest::addColumn<int>("grund");
        QTest::addColumn<bool>("markiert");
        QTest::newRow("Tab selects it all") << int(Qt::TabFocusReason) << true;
        QTest::newRow("Shift+Tab selects it all") << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("an accelerator selects it all") << int(Qt::ShortcutFocusReason) << true;
        QTest::newRow("the program's focus selects nothing") << int(Qt::OtherFocusReason) << false;
    }
    // The whole text selected, ready to be typed over, and still shown from the start.
    void fokus() {
        QFETCH(int, grund);
        QFETCH(bool, markiert);
        QWidget fenster;
        auto* davor = new QLineEdit(&fenster);
        auto* feld = new QLineEdit(&fenster);
        feld->setFixedWidth(120);
        auto* reihe = new QVBoxLayout(&fenster);
        reihe->addWidget(davor);
        reihe->addWidget(feld);
        FeldFuellen(feld, langerText());
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        // Focus goes first to the other box, so that feld then gets a real focus change with the
        // row's reason.
        davor->setFocus();
        feld->setFocus(Qt::FocusReason(grund));
        QVERIFY(feld->hasFocus());
        // The cursor must stay at 0 even when all is selected, so the start of the text stays in
        // view.
        QCOMPARE(feld->cursorPosition(), 0);
        QCOMPARE(feld->selectedText(), markiert ? langerText() : QString());
        if (markiert) { // typing replaces it
            QTest::keyClicks(feld, QStringLiteral("new"));
            QCOMPARE(feld->text(), QStringLiteral("new"));
        }
    }
};

QTEST_MAIN(TstFeldFuellen)
#include "tst_feldfuellen.moc"
