/*
 * Shows the screensaver window. A timer drives Phasenfolge, whose steps show the first word, then
 * both words, then hide and clear the labels, change the background and pick the next word. Labels
 * are placed by LabelPosition with a margin given in twips, and their fonts come from the
 * settings. In full screen, each resize anchors the annotation and user labels to the bottom edge.
 * Any key, click or move away from the first mouse position a widget saw closes the window while
 * endetBeiEingabe_ is set.
 */
#include "saver/frmbildschirmschoner.h"

#include "basegui/schriften.h"
#include "saver/labelposition.h"
#include "saver/schonertitel.h"
#include "saver/wortwahl.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace {

// Positions on screen are written in twips: 15 to a logical pixel at 96 dpi.
int TwipsZuPixel(int twips, const QWidget* w) {
    // For example, 600 twips is 40 pixels at 96 dpi and 50 pixels at 120 dpi.
    return qRound(double(twips) / 15.0 * double(w->logicalDpiX()) / 96.0);
}

} // namespace

FrmBildschirmschoner::FrmBildschirmschoner(SchonerEinstellungen einstellungen,
                                           std::vector<SchonerVokabel> vokabeln, bool vorschau,
                                           QWidget* parent)
    : QWidget(parent)
    , einstellungen_(std::move(einstellungen))
    , vokabeln_(std::move(vokabeln))
    , vorschau_(vorschau) {
    setObjectName(QStringLiteral("frmBildschirmschoner"));
    setWindowTitle(vorschau_ ? SchonerVorschauTitel : SchonerTitel);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(640, 480);

    deutsch_ = neuesLabel(QStringLiteral("deutsch"));
    fremd_ = neuesLabel(QStringLiteral("fremd"));
    lblZusatzText_ = neuesLabel(QStringLiteral("lblZusatzText"));
    User_ = neuesLabel(QStringLiteral("User"));
    VokabelTimer_ = new QTimer(this);
    VokabelTimer_->setObjectName(QStringLiteral("VokabelTimer"));
    VokabelTimer_->setTimerType(Qt::PreciseTimer);
    connect(VokabelTimer_, &QTimer::timeout, this, &FrmBildschirmschoner::VokabelTimer_Timer);

    SetFonts();
    // The user label shows only in full screen, and only when the setting asks for it; resizeEvent
    // places it.
    if (einstellungen_.LetztenNutzerAnzeigen && !vorschau_) {
        User_->setText(einstellungen_.SchonerBenutzer);
        User_->adjustSize();
        User_->show();
    }
    VokabelTimer_->setInterval(TickMillisekunden(einstellungen_.AnzeigeGeschwindigkeit));
    VokabelTimer_->start();
    // Calls the first tick directly, so the first phase step happens at once instead of after one
    // full interval.
    VokabelTimer_Timer();
    if (!vorschau_)
        setCursor(Qt::BlankCursor);
}

void FrmBildschirmschoner::ZeigeVollbild() {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    if (const QScreen* s = screen())
        setGeometry(s->geometry());
    showFullScreen();
    raise();
    activateWindow();
    setFocus();
}

QLabel* FrmBildschirmschoner::neuesLabel(const QString& name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setMouseTracking(true);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    // Mouse tracking and this filter let moves and clicks over a label count as input too, even
    // when no button is held.
    l->installEventFilter(this);
    l->hide();
    return l;
}

QLabel* FrmBildschirmschoner::erstesWort() const {
    return mutterspracheZuerst_ ? deutsch_ : fremd_;
}

QLabel* FrmBildschirmschoner::zweitesWort() const {
    return mutterspracheZuerst_ ? fremd_ : deutsch_;
}

int FrmBildschirmschoner::randPixel() const {
    // The margin is 60 twips in preview (4 px at 96 dpi) and 600 in full screen (40 px).
    return TwipsZuPixel(vorschau_ ? 60 : 600, this);
}

void FrmBildschirmschoner::NaechsteVokabel() {
    // The direction is chosen before the word, because VokabelWaehlen needs it. The previous
    // direction is passed in so that it can be kept.
    mutterspracheZuerst_ =
        MutterspracheZuerstWaehlen(einstellungen_.Anzeigereihenfolge, mutterspracheZuerst_);
    // With no words, the counter resets, no word is selected and both labels show a placeholder.
    if (vokabeln_.empty()) {
        angezeigtZaehler_ = 0;
        gewaehlt_ = -1;
        deutsch_->setText(QStringLiteral("No words existing"));
        fremd_->setText(QStringLiteral("No words existing"));
        lblZusatzText_->setText(SchonerHinweis);
    } else {
        gewaehlt_ = VokabelWaehlen(vokabeln_, mutterspracheZuerst_);
        SchonerVokabel& v = vokabeln_[std::size_t(gewaehlt_)];
        // The display count rises in this window's own word list, which the constructor took over.
        ++v.AnzahlAngezeigt;
        ++angezeigtZaehler_;
        deutsch_->setText(v.Deutschwort);
        fremd_->setText(v.Fremdwort);
        lblZusatzText_->setText(einstellungen_.AnmerkungenAnzeigen ? v.Anmerkung : QString());
    }
    // Resizes both labels to the new text, so the next SetLabelPositions works with the sizes of
    // the current word.
    deutsch_->adjustSize();
    fremd_->adjustSize();
}

void FrmBildschirmschoner::SetLabelPositions() {
    const int m = randPixel();
    // Which label is placed as first (true) follows mutterspracheZuerst_.
    erstesWort()->move(LabelPosition(size(), erstesWort()->size(), m, true));
    zweitesWort()->move(LabelPosition(size(), zweitesWort()->size(), m, false));
}

void FrmBildschirmschoner::ChangeBackColor() {
    QPalette p = palette();
    p.setColor(QPalette::Window, farben_.Weiter());
    setPalette(p);
}

void FrmBildschirmschoner::SetFonts() {
    // If the configured family is not available, it is replaced in einstellungen_ before any label
    // takes it. Only the two word labels get the special size: 8 pt bold in preview, 30 pt in full
    // screen.
    if (!SchriftartVorhanden(einstellungen_.SchonerSchriftart, true))
        SchonerSchriftartSetzen(einstellungen_, SchonerStandardSchrift);
    for (QLabel* l : {deutsch_, fremd_, lblZusatzText_, User_}) {
        QFont f = l->font();
        f.setFamily(einstellungen_.SchonerSchriftart);
        if (l == deutsch_ || l == fremd_) {
            f.setBold(vorschau_);
            f.setPointSize(vorschau_ ? 8 : 30);
        }
        l->setFont(f);
    }
}

void FrmBildschirmschoner::VokabelTimer_Timer() {
    switch (phasen_.Tick()) {
    case Phasenfolge::Schritt::Keiner:
        break;
    case Phasenfolge::Schritt::ErstesWortZeigen:
        erstesWort()->show();
        zweitesWort()->hide();
        // The annotation shows only in full screen, and only when annotations are switched on.
        lblZusatzText_->setVisible(einstellungen_.AnmerkungenAnzeigen && !vorschau_);
        SetLabelPositions();
        break;
    case Phasenfolge::Schritt::BeideWoerterZeigen:
        deutsch_->show();
        fremd_->show();
        break;
    case Phasenfolge::Schritt::NaechstesWort:
        for (QLabel* l : {deutsch_, fremd_, lblZusatzText_}) {
            l->hide();
            l->clear();
        }
        ChangeBackColor();
        NaechsteVokabel();
        break;
    }
}

void FrmBildschirmschoner::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // In preview, the labels are not anchored to the bottom edge.
    if (vorschau_)
        return;
    // 150 twips is 10 px at 96 dpi.
    const int abstand = TwipsZuPixel(150, this);
    if (einstellungen_.LetztenNutzerAnzeigen)
        User_->move(width() - (User_->width() + abstand), height() - (User_->height() + abstand));
    if (einstellungen_.AnmerkungenAnzeigen) {
        // The annotation stretches from the left margin to the user label's left edge, or to the
        // window's right edge, less a margin on each side. qMax keeps the width from going
        // negative in a narrow window.
        const int rechts = einstellungen_.LetztenNutzerAnzeigen ? User_->x() : width();
        const int hoehe = lblZusatzText_->sizeHint().height();
        lblZusatzText_->setGeometry(abstand, height() - (hoehe + abstand), qMax(0, rechts - 2 * abstand),
                                    hoehe);
    }
}

void FrmBildschirmschoner::eingabe() {
    // endetBeiEingabe_ starts as !vorschau_, because vorschau_ is declared first. A preview
    // therefore stays open on input unless setEndetBeiEingabe changes it.
    if (endetBeiEingabe_)
        close();
}

void FrmBildschirmschoner::mausBewegt(QObject* steuerelement, QPointF position) {
    // The first move each widget reports only records its position. Only a later move to a
    // different point counts as input, so a move event at the unchanged pointer position does not
    // close the window.
    const auto erste = ersteMausposition_.constFind(steuerelement);
    if (erste == ersteMausposition_.constEnd())
        ersteMausposition_.insert(steuerelement, position);
    else if (erste->x() != position.x() || erste->y() != position.y())
        eingabe();
}

// Only the labels have this filter installed. Presses and moves are consumed here, so the label
// itself never receives them.
bool FrmBildschirmschoner::eventFilter(QObject* objekt, QEvent* ereignis) {
    // A label's own events stay with the label: the form keeps its own first position.
    if (ereignis->type() == QEvent::MouseButtonPress) {
        eingabe();
        return true;
    }
    if (ereignis->type() == QEvent::MouseMove) {
        mausBewegt(objekt, static_cast<QMouseEvent*>(ereignis)->globalPosition());
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void FrmBildschirmschoner::keyPressEvent(QKeyEvent* ereignis) {
    // Accepted, so the key does not travel on to a parent widget.
    ereignis->accept();
    eingabe();
}

void FrmBildschirmschoner::mousePressEvent(QMouseEvent* ereignis) {
    ereignis->accept();
    eingabe();
}

void FrmBildschirmschoner::mouseMoveEvent(QMouseEvent* ereignis) {
    mausBewegt(this, ereignis->globalPosition());
}
