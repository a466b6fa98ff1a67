#pragma once

// What a user of the slideshow must be able to see and reach, whatever its word: the window's frame lies on
// the screen's free area, every control lies inside the window with the room it needs and over no other,
// and the texts have the lines they wrap to, every character of them, scrolled to where they don't all fit.
#include "../widgets/zeilentest.h"
#include "quiz/frmvokabelshow.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

inline QString vokabelShowLage(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline int vokabelShowNoetig(const QWidget* c) {
    return std::min(c->hasHeightForWidth() ? c->heightForWidth(c->width()) : c->sizeHint().height(),
                    c->maximumHeight());
}

// Fails the running test where the slideshow does not fit.
inline void PruefeVokabelShowPlatz(FrmVokabelShow& w) {
    const QRect schirm = w.screen()->availableGeometry();
    QVERIFY2(schirm.contains(w.frameGeometry()),
             qPrintable(QStringLiteral("frame %1 on the free area %2")
                            .arg(vokabelShowLage(w.frameGeometry()), vokabelShowLage(schirm))));
    QVERIFY(w.width() >= 440);
    const QStringList namen{"Worte",   "Fortschritt", "cmdLast",     "PlayPause",
                            "cmdStop", "cmdNext",     "Label1",      "Anzeigereihenfolge",
                            "Label2",  "TempoSlider", "Wiederholen", "Beenden"};
    QList<QRect> orte;
    for (const QString& name : namen) {
        auto* c = w.findChild<QWidget*>(name);
        QVERIFY2(c && c->isVisible(), qPrintable(name));
        const QRect ort(c->mapTo(&w, QPoint(0, 0)), c->size());
        QVERIFY2(w.rect().contains(ort), qPrintable(name + u' ' + vokabelShowLage(ort)));
        if (name != u"Worte") {
            QVERIFY2(c->height() >= vokabelShowNoetig(c),
                     qPrintable(
                         QStringLiteral("%1: %2 < %3").arg(name).arg(c->height()).arg(vokabelShowNoetig(c))));
            // Whatever the font's size: the display order's box shows its texts whole.
            QVERIFY2(c->width() >= c->minimumSizeHint().width(),
                     qPrintable(QStringLiteral("%1: %2 wide < %3")
                                    .arg(name)
                                    .arg(c->width())
                                    .arg(c->minimumSizeHint().width())));
        }
        for (qsizetype i = 0; i < orte.size(); ++i)
            QVERIFY2(!orte[i].intersects(ort), qPrintable(namen[i] + QStringLiteral(" / ") + name));
        orte.append(ort);
    }
    // The texts lie one below the other in the scrolled area, each with its lines; what lies below the
    // area's foot can be scrolled to.
    auto* worte = w.findChild<QScrollArea*>(QStringLiteral("Worte"));
    const QWidget* inhalt = worte->widget();
    int unten = 0;
    for (const char* name : {"Vokabeltext1", "Vokabeltext2", "AnmerkungsText"}) {
        auto* l = w.findChild<UmbruchLabel*>(QLatin1String(name));
        QVERIFY2(l->parentWidget() == inhalt && l->isVisible(), name);
        QVERIFY2(l->y() >= unten, name);
        QVERIFY2(l->width() <= worte->viewport()->width(), name);
        QVERIFY2(
            l->height() >= vokabelShowNoetig(l),
            qPrintable(QStringLiteral("%1: %2 < %3").arg(name).arg(l->height()).arg(vokabelShowNoetig(l))));
        PruefeAlleZeichen(l, l->text());
        if (QTest::currentTestFailed())
            return;
        unten = l->y() + l->height();
    }
    // Scrolled by the keyboard too: only then is the area a stop of the Tab key.
    const int verborgen = unten - worte->viewport()->height();
    QCOMPARE(worte->focusPolicy(), verborgen > 0 ? Qt::StrongFocus : Qt::NoFocus);
    if (verborgen > 0) {
        QVERIFY2(worte->verticalScrollBar()->isVisible(), qPrintable(QString::number(verborgen)));
        QVERIFY(worte->verticalScrollBar()->maximum() >= verborgen);
    }
}
