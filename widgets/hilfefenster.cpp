#include "widgets/hilfefenster.h"

#include "basegui/programmsymbol.h"
#include "core/appstate.h"
#include "widgets/desktop.h"
#include "widgets/fensterposition.h"
#include "widgets/zugangsname.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

namespace {

// The least the help is narrowed to, in average characters of its text on a line; the least it is shortened
// to, in lines.
constexpr int MindestZeichen = 30;
constexpr int MindestZeilen = 10;

} // namespace

HilfeFenster::HilfeFenster(AppState& app, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , app_(app) {
    AlsFensterMelden(this);
    setObjectName(QStringLiteral("frmHilfe"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Morvellanquist Help"));
    setWindowIcon(ProgrammSymbol());
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Hilfetext"));
    browser_->setAccessibleName(windowTitle());
    // Links are followed here: a page of the help inside, anything else on the desktop.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(browser_);
    resize(640, 560);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HilfeFenster::linkGeklickt);
    // The program's own window: Escape closes it, as it would a dialog.
    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);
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
    // The frame comes with no move of the inside: its window's first exposure is when it is there.
    if (o == windowHandle() && e->type() == QEvent::Expose)
        rahmenPruefen();
    return QWidget::eventFilter(o, e);
}

QSize HilfeFenster::mindestgroesse() const {
    // Besides the text's column: the browser's frame and scroll bar, and the page's margins (the document's
    // own, which its root frame has, and its paragraphs').
    const QTextDocument* seite = browser_->document();
    const QTextFrameFormat wurzel = seite->rootFrame()->frameFormat();
    qreal textRand = wurzel.leftMargin() + wurzel.rightMargin();
    if (const QTextBlock absatz = seite->firstBlock(); absatz.isValid())
        textRand += absatz.blockFormat().leftMargin() + absatz.blockFormat().rightMargin();
    const int leiste = browser_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, browser_);
    const int rest = 2 * browser_->frameWidth() + leiste + int(std::ceil(textRand));
    const QFontMetrics masse(browser_->font());
    return {rest + MindestZeichen * masse.averageCharWidth(), MindestZeilen * masse.lineSpacing()};
}

void HilfeFenster::platzieren(const QMargins& raender) {
    const QWidget* eltern = parentWidget();
    const QRect rahmen =
        eltern ? eltern->geometry().marginsAdded(Fensterrahmen(eltern))
               : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                   : QRect(QPoint(0, 0), wunschgroesse_));
    const QSize mitRahmen = wunschgroesse_.grownBy(raender);
    QRect platz(rahmen.center() - QPoint(mitRahmen.width() / 2, mitRahmen.height() / 2), mitRahmen);
    if (qobject_cast<const QDialog*>(eltern) && eltern->screen()) {
        // The owner's buttons stay in sight and can be clicked, whatever else the help must cover.
        QList<QRect> knoepfe;
        for (const QAbstractButton* k : eltern->findChildren<QAbstractButton*>())
            if (k->isVisible() && !qobject_cast<const QCheckBox*>(k) && !qobject_cast<const QRadioButton*>(k))
                knoepfe.append(QRect(k->mapToGlobal(QPoint(0, 0)), k->size()));
        platz = PlatzNeben(rahmen, mitRahmen, eltern->screen()->availableGeometry(),
                           mindestgroesse().grownBy(raender), knoepfe);
    }
    // The inside is placed, not the frame: Qt learns of a frame only some time after the window manager
    // put it round the window, and a move in between would take the frame's corner for the inside's.
    gesetzteGroesse_ = platz.marginsRemoved(raender).size();
    setGeometry(platz.marginsRemoved(raender));
    geplanteRaender_ = raender;
}

void HilfeFenster::rahmenPruefen() {
    // The window manager frames the window only once it is up, and its frame may differ from the owner's
    // (a resize handle, say): placed again with its own.
    if (!rahmenOffen_ || !windowHandle())
        return;
    const QMargins echt = Fensterrahmen(this);
    if (echt.isNull())
        return;
    rahmenOffen_ = false;
    if (echt != geplanteRaender_)
        platzieren(echt);
}

void HilfeFenster::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    rahmenPruefen();
}

void HilfeFenster::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    rahmenPruefen();
}

void HilfeFenster::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange)
        rahmenPruefen();
}

void HilfeFenster::zeigen(const QUrl& seite) {
    if (!isVisible()) {
        // Opened the first time over its owner's middle, or in the screen's middle without one. The help of
        // a question or a dialog stands beside it, so that what it explains stays in sight. Places are
        // worked out for the windows with their frames: a title bar is part of what must not be covered
        // and what must fit the screen, which it is never larger than.
        const QMargins rahmen = ErwarteterFensterrahmen(this);
        // The size it was last given for want of room is not the one it wants: the user's, or its first.
        if (size() != gesetzteGroesse_)
            wunschgroesse_ = size();
        if (const QScreen* schirm =
                parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
            wunschgroesse_ = wunschgroesse_.boundedTo(schirm->availableGeometry().size().shrunkBy(rahmen));
        // The page is there before the window is placed: its margins are part of the least width.
        if (browser_->source().adjusted(QUrl::RemoveFragment) != seite.adjusted(QUrl::RemoveFragment))
            browser_->setSource(seite);
        platzieren(rahmen);
        rahmenOffen_ = true;
        show();
        if (windowHandle()) {
            windowHandle()->removeEventFilter(this);
            windowHandle()->installEventFilter(this);
        }
        rahmenPruefen();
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
