#include "widgets/hilfefenster.h"

#include "basegui/programmsymbol.h"
#include "core/appstate.h"
#include "widgets/desktop.h"
#include "widgets/fensterposition.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QVBoxLayout>

HilfeFenster::HilfeFenster(AppState& app, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , app_(app) {
    setObjectName(QStringLiteral("frmHilfe"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Morvellanquist Help"));
    setWindowIcon(ProgrammSymbol());
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Hilfetext"));
    // Links are followed here: a page of the help inside, anything else on the desktop.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(browser_);
    resize(640, 560);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HilfeFenster::linkGeklickt);
    browser_->viewport()->installEventFilter(this);
    if (parent)
        parent->installEventFilter(this);
}

void HilfeFenster::besitzerSetzen(QWidget* besitzer) {
    if (besitzer == parentWidget())
        return;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    hide();
    setParent(besitzer, windowFlags());
    if (besitzer)
        besitzer->installEventFilter(this);
}

void HilfeFenster::seiteZeigen(const QUrl& seite) {
    browser_->setSource(seite);
    randUnten();
    // Only now can a topic near the end come to the top.
    if (seite.hasFragment())
        browser_->scrollToAnchor(seite.fragment());
}

void HilfeFenster::randUnten() {
    // Room of a window's height below the page, so that every topic's heading can stand at the top.
    QTextFrame* wurzel = browser_->document()->rootFrame();
    QTextFrameFormat format = wurzel->frameFormat();
    const qreal rand = browser_->viewport()->height();
    if (format.bottomMargin() == rand)
        return;
    format.setBottomMargin(rand);
    wurzel->setFrameFormat(format);
}

bool HilfeFenster::eventFilter(QObject* o, QEvent* e) {
    if (o == browser_->viewport() && e->type() == QEvent::Resize)
        randUnten();
    // The help of a dialog goes with it; a window it belongs to would not let it stay usable.
    if (o == parentWidget() && e->type() == QEvent::Hide)
        close();
    return QWidget::eventFilter(o, e);
}

void HilfeFenster::zeigen(const QUrl& seite) {
    if (!isVisible()) {
        // Opened the first time over its owner's middle, or in the screen's middle without one. The help of
        // a question stands beside it, so that the question stays in sight.
        const QWidget* eltern = parentWidget();
        const QRect rahmen =
            eltern ? eltern->frameGeometry()
                   : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                       : QRect(0, 0, width(), height()));
        if (qobject_cast<const QMessageBox*>(eltern) && eltern->screen()) {
            const QRect platz =
                PlatzNeben(rahmen, frameGeometry().size(), eltern->screen()->availableGeometry());
            // The frame's extra goes back off, so that the frame is what fits the place.
            resize(size() - (frameGeometry().size() - platz.size()));
            move(platz.topLeft());
        } else
            move(rahmen.center() - QPoint(width() / 2, height() / 2));
        show();
    }
    seiteZeigen(seite);
    const QString titel = browser_->documentTitle();
    if (!titel.isEmpty())
        setWindowTitle(titel);
    raise();
    activateWindow();
}

void HilfeFenster::linkGeklickt(const QUrl& ziel) {
    const QUrl voll = browser_->source().resolved(ziel);
    const QString schema = voll.scheme().toLower();
    if (schema == u"http" || schema == u"https")
        WebseiteOeffnen(app_, voll.toString());
    else if (schema == u"mailto")
        EmailSenden(app_, voll.path());
    else if (voll.adjusted(QUrl::RemoveFragment) == browser_->source().adjusted(QUrl::RemoveFragment))
        seiteZeigen(voll);
    // Other targets (other files, other schemes) are not the help's to open.
}
