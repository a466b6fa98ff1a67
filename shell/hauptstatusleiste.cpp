/*
 * Builds the status bar's five label panels. A one-second timer refreshes the time, date and
 * lock-key panels. A left-button release on any panel becomes panelGeklickt with that panel's
 * number.
 */
#include "shell/hauptstatusleiste.h"

#include "shell/tastaturanzeige.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

Hauptstatusleiste::Hauptstatusleiste(QStatusBar* leiste)
    : QObject(leiste) {
    leiste->setObjectName(QStringLiteral("StatusBar1"));
    leiste->setSizeGripEnabled(true);
    // Numbering starts at 1 so panel numbers match the panels_ slots; slot 0 stays null.
    for (int i = 1; i <= 5; ++i) {
        auto* p = new QLabel(leiste);
        p->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i));
        p->setTextFormat(Qt::PlainText);
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        p->installEventFilter(this);
        if (i == 1) {
            // Panel 1 takes all the stretch on the left. Panels 2 and 3 keep at least 80 pixels
            // and panels 4 and 5 at least 46, as permanent widgets on the right.
            leiste->addWidget(p, 1);
        } else {
            p->setAlignment(Qt::AlignCenter);
            p->setMinimumWidth(i <= 3 ? 80 : 46);
            leiste->addPermanentWidget(p);
        }
        panels_[i] = p;
    }
    uhr_ = new QTimer(this);
    uhr_->setInterval(1000);
    connect(uhr_, &QTimer::timeout, this, &Hauptstatusleiste::aktualisieren);
    uhr_->start();
    // One call at once, so the panels aren't empty during the first second.
    aktualisieren();
}

void Hauptstatusleiste::aktualisieren() {
    const QLocale l;
    panels_[2]->setText(l.toString(QTime::currentTime(), QLocale::ShortFormat));
    panels_[3]->setText(l.toString(QDate::currentDate(), QLocale::ShortFormat));
    const Tastaturanzeige t = TastaturanzeigeLesen();
    panels_[4]->setText(t.capsLock ? QStringLiteral("CAPS") : QString());
    panels_[5]->setText(t.numLock ? QStringLiteral("NUM") : QString());
}

bool Hauptstatusleiste::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        for (int i = 1; i <= 5; ++i)
            if (o == panels_[i]) {
                emit panelGeklickt(i);
                // Returning true consumes the release before the label itself sees it.
                return true;
            }
    }
    return QObject::eventFilter(o, e);
}
