#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Shows the window, puts the focus on `start` and presses Tab until the focus comes back to it. Answers the
// object names of the controls the focus visited, `start` first.
inline QStringList TabFolge(QWidget& fenster, QWidget* start) {
    fenster.show();
    fenster.activateWindow();
    if (!QTest::qWaitForWindowActive(&fenster))
        qFatal("window not active");
    start->setFocus(Qt::TabFocusReason);
    QStringList folge;
    QWidget* w = QApplication::focusWidget();
    for (int i = 0; w && i < 50; ++i) {
        folge << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        if (w == start)
            break;
    }
    return folge;
}
