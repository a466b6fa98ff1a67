#include "quiz/frmvokabelshow.h"

#include "core/appstate.h"
#include "quiz/klartext.h"
#include "widgets/fensterposition.h"
#include "widgets/masse.h"
#include "widgets/programmfont.h"
#include "widgets/tastenregel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace {

QLabel* beschriftung(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* bildKnopf(QWidget* parent, const QString& name, QStyle::StandardPixmap bild,
                       const QString& beschreibung) {
    auto* k = new QPushButton(parent);
    k->setObjectName(name);
    k->setIcon(parent->style()->standardIcon(bild));
    k->setIconSize(QSize(24, 24));
    k->setMinimumSize(44, 36);
    k->setAccessibleName(beschreibung);
    return k;
}

QWidget* flaeche(QWidget* parent, const QString& name, const QColor& farbe, QSize groesse) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFixedSize(groesse);
    hintergrundSetzen(f, farbe);
    return f;
}

QPixmap playLampe() {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(0, 160, 0));
    maler.drawPolygon(QPolygon({QPoint(2, 1), QPoint(15, 8), QPoint(2, 15)}));
    return bild;
}

void wortLabel(QLabel* l, double faktor, bool fett, bool kursiv) {
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * faktor);
    f.setBold(fett);
    f.setItalic(kursiv);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setMinimumWidth(360);
}

constexpr int GrundBreite = 440;
constexpr int GrundHoehe = 400;
constexpr int Rand = 12;
// Where even the whole screen can't hold a word's texts, they scroll in at least this much room.
constexpr int MindestTextHoehe = 80;

} // namespace

FrmVokabelShow::FrmVokabelShow(AppState& app, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , ablauf_(app) {
    setObjectName(QStringLiteral("frmVokabelShow"));
    aufbauen();
    OhneVorgabeknopf(this);
    setWindowTitle(QStringLiteral("Word Show [") + app_.ui().gewaehlteSprache() + QStringLiteral(" - ") +
                   app_.ui().gewaehlteLektion() + QStringLiteral("]"));
    SetFonts();

    const VokabelShowEinstellungen e = VokabelShowEinstellungenLesen();
    TempoSlider_->setValue(e.tempo);
    Anzeigereihenfolge_->setCurrentIndex(e.reihenfolge);
    Wiederholen_->setChecked(e.wiederholen);
    ablauf_.reihenfolge = e.reihenfolge;
    ablauf_.wiederholen = e.wiederholen;
    // Setting an unchanged value raises no change: the interval is set here whatever the stored speed.
    Timer_->setInterval(VokabelShowIntervall(e.tempo));

    ablauf_.laden();
    anzeigen();
}

void FrmVokabelShow::aufbauen() {
    auto* frmInfo = new QFrame(this);
    frmInfo->setObjectName(QStringLiteral("frmInfo"));
    hintergrundSetzen(frmInfo, Qt::white);
    VokabelNr_ = beschriftung(frmInfo, QStringLiteral("VokabelNr"), QStringLiteral("word X of Y"));
    textfarbeSetzen(VokabelNr_, vbFarbe(0x800000));
    fettVergroessern(VokabelNr_, 1.1);
    auto* band = new QHBoxLayout(frmInfo);
    band->setContentsMargins(12, 10, 12, 10);
    band->addWidget(VokabelNr_, 0, Qt::AlignCenter);

    Vokabeltext1_ = beschriftung(this, QStringLiteral("Vokabeltext1"), QStringLiteral("WordText1"));
    Vokabeltext2_ = beschriftung(this, QStringLiteral("Vokabeltext2"), QStringLiteral("WordText2"));
    AnmerkungsText_ = beschriftung(this, QStringLiteral("AnmerkungsText"), QStringLiteral("AnnotationText"));
    wortLabel(Vokabeltext1_, 1.8, true, false);
    wortLabel(Vokabeltext2_, 1.6, false, false);
    wortLabel(AnmerkungsText_, 1.1, false, true);

    Fortschritt_ = new QProgressBar(this);
    Fortschritt_->setObjectName(QStringLiteral("Fortschritt"));
    Fortschritt_->setTextVisible(false);
    Fortschritt_->setMaximumHeight(12);

    auto* Steuerung = new QGroupBox(QStringLiteral("Controls:"), this);
    Steuerung->setObjectName(QStringLiteral("Steuerung"));
    cmdLast_ = bildKnopf(Steuerung, QStringLiteral("cmdLast"), QStyle::SP_MediaSkipBackward,
                         QStringLiteral("Previous word"));
    PlayPause_ =
        bildKnopf(Steuerung, QStringLiteral("PlayPause"), QStyle::SP_MediaPlay, QStringLiteral("Play"));
    cmdStop_ = bildKnopf(Steuerung, QStringLiteral("cmdStop"), QStyle::SP_MediaStop, QStringLiteral("Stop"));
    cmdNext_ = bildKnopf(Steuerung, QStringLiteral("cmdNext"), QStyle::SP_MediaSkipForward,
                         QStringLiteral("Next word"));

    auto* LabelReihenfolge =
        beschriftung(Steuerung, QStringLiteral("Label1"), QStringLiteral("Display order:"));
    Anzeigereihenfolge_ = new QComboBox(Steuerung);
    Anzeigereihenfolge_->setObjectName(QStringLiteral("Anzeigereihenfolge"));
    Anzeigereihenfolge_->addItems({QStringLiteral("Foreign language, English"),
                                   QStringLiteral("English, foreign language"), QStringLiteral("Random!")});
    LabelReihenfolge->setBuddy(Anzeigereihenfolge_);
    auto* LabelTempo = beschriftung(Steuerung, QStringLiteral("Label2"), QStringLiteral("Speed:"));
    TempoSlider_ = new QSlider(Qt::Horizontal, Steuerung);
    TempoSlider_->setObjectName(QStringLiteral("TempoSlider"));
    TempoSlider_->setRange(1, 11);
    TempoSlider_->setPageStep(1);
    TempoSlider_->setTickPosition(QSlider::TicksBelow);
    TempoSlider_->setToolTip(QStringLiteral("Speed"));
    LabelTempo->setBuddy(TempoSlider_);
    Wiederholen_ = new QCheckBox(QStringLiteral("repeat automatically"), Steuerung);
    Wiederholen_->setObjectName(QStringLiteral("Wiederholen"));

    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* k : {cmdLast_, PlayPause_, cmdStop_, cmdNext_})
        knoepfe->addWidget(k);
    knoepfe->addSpacing(12);
    knoepfe->addWidget(lampenBauen());
    knoepfe->addStretch(1);
    auto* einstellungen = new QGridLayout;
    einstellungen->addWidget(LabelReihenfolge, 0, 0);
    einstellungen->addWidget(Anzeigereihenfolge_, 0, 1);
    einstellungen->addWidget(LabelTempo, 1, 0);
    einstellungen->addWidget(TempoSlider_, 1, 1);
    einstellungen->addWidget(Wiederholen_, 2, 1);
    einstellungen->setColumnStretch(1, 1);
    auto* steuerung = new QVBoxLayout(Steuerung);
    steuerung->addLayout(knoepfe);
    steuerung->addLayout(einstellungen);

    auto* Beenden = new QPushButton(QStringLiteral("&Exit"), this);
    Beenden->setObjectName(QStringLiteral("Beenden"));
    Beenden->setMinimumWidth(90);

    Timer_ = new QTimer(this);
    Timer_->setObjectName(QStringLiteral("Timer"));
    Timer_->setInterval(5000);

    connect(PlayPause_, &QPushButton::clicked, this, &FrmVokabelShow::PlayPause_Click);
    connect(cmdStop_, &QPushButton::clicked, this, &FrmVokabelShow::cmdStop_Click);
    connect(cmdNext_, &QPushButton::clicked, this, &FrmVokabelShow::cmdNext_Click);
    connect(cmdLast_, &QPushButton::clicked, this, &FrmVokabelShow::cmdLast_Click);
    connect(TempoSlider_, &QSlider::valueChanged, this, &FrmVokabelShow::TempoSlider_Change);
    connect(Timer_, &QTimer::timeout, this, &FrmVokabelShow::Timer_Timer);
    connect(Anzeigereihenfolge_, &QComboBox::currentIndexChanged, this,
            [this](int i) { ablauf_.reihenfolge = i; });
    connect(Wiederholen_, &QCheckBox::toggled, this, [this](bool an) { ablauf_.wiederholen = an; });
    connect(Beenden, &QPushButton::clicked, this, &FrmVokabelShow::reject);
    // Page keys step through the words wherever the focus is, the slider and the list included.
    for (const int key : {int(Qt::Key_PageUp), int(Qt::Key_PageDown)}) {
        auto* kurz = new QShortcut(QKeySequence(key), this);
        kurz->setAutoRepeat(true);
        connect(kurz, &QShortcut::activated, this, [this, key] { Form_KeyDown(key); });
    }

    // The texts scroll only where the screen has no room for them: the window grows, and widens, first.
    worteInhalt_ = new QWidget;
    worteInhalt_->setObjectName(QStringLiteral("WorteInhalt"));
    auto* texte = new QVBoxLayout(worteInhalt_);
    texte->setContentsMargins(0, 0, 0, 0);
    texte->setSpacing(10);
    texte->addWidget(Vokabeltext1_);
    texte->addWidget(Vokabeltext2_);
    texte->addWidget(AnmerkungsText_);
    texte->addStretch(1);
    worte_ = new QScrollArea(this);
    worte_->setObjectName(QStringLiteral("Worte"));
    worte_->setFrameShape(QFrame::NoFrame);
    worte_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    worte_->setWidgetResizable(true);
    worte_->setWidget(worteInhalt_);
    // Its height is set from the texts' own, never from the scroll area's idea of a minimum.
    worte_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(Beenden);
    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(Rand, Rand, Rand, Rand);
    inhalt->setSpacing(10);
    inhalt->addWidget(worte_, 1);
    inhalt->addWidget(Fortschritt_);
    inhalt->addWidget(Steuerung);
    inhalt->addLayout(unten);
    auto* gesamt = new QVBoxLayout(this);
    gesamt->setContentsMargins(0, 0, 0, 0);
    gesamt->setSpacing(0);
    gesamt->addWidget(frmInfo);
    gesamt->addLayout(inhalt, 1);
    setMinimumWidth(GrundBreite);
    resize(GrundBreite, GrundHoehe);
    hoeheAnpassen(true);
}

void FrmVokabelShow::hoeheAnpassen(bool breiterErlaubt) {
    // The nested layouts keep the heights of the texts shown before until the next layout pass: they are
    // measured afresh here, or a longer word would be laid out in the old room.
    layout()->invalidate();
    for (QLayout* innen : findChildren<QLayout*>())
        innen->invalidate();

    // The window, frame included, stays within the screen's free area: the texts wrap to as many lines as
    // the width needs, the window grows so that the controls below them keep their room, and where the
    // screen's height is not enough it widens, so that the texts take fewer lines; only then do they scroll.
    const QMargins raender = ErwarteterFensterrahmen(this);
    const QScreen* schirm = screen();
    const QRect frei =
        (schirm ? schirm->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14)).marginsRemoved(raender);
    worte_->setMinimumHeight(0);
    const auto rest = [this](int breite) {
        return layout()->hasHeightForWidth() ? layout()->totalMinimumHeightForWidth(breite)
                                             : layout()->totalMinimumSize().height();
    };
    const auto texte = [this](int breite) { return worteInhalt_->heightForWidth(breite - 2 * Rand); };
    const auto passt = [&](int breite) { return rest(breite) + texte(breite) <= frei.height(); };
    int breite = width();
    if (breiterErlaubt && !passt(breite) && frei.width() > breite)
        breite = SchmalsteBreite(breite, frei.width(), passt);
    const int textHoehe = std::min(texte(breite), std::max(MindestTextHoehe, frei.height() - rest(breite)));
    worte_->setMinimumHeight(textHoehe);
    // The scroll area would judge by the texts' height at their preferred width, not at the one they get.
    // Only texts that scroll are a stop of the Tab key, framed so that the focus shows, for the arrow keys.
    const bool rollen = textHoehe < texte(breite);
    worte_->setVerticalScrollBarPolicy(rollen ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    worte_->setFocusPolicy(rollen ? Qt::StrongFocus : Qt::NoFocus);
    worte_->setFrameShape(rollen ? QFrame::StyledPanel : QFrame::NoFrame);
    const int hoehe = std::max(rest(breite) + textHoehe, std::min(GrundHoehe, frei.height()));
    setMinimumHeight(hoehe);
    const QSize groesse(breite, std::max(hoehe, height()));
    if (!isVisible()) {
        resize(groesse);
        return;
    }
    // A window that grows moves up, or left, as far as it must to stay on the screen.
    const QRect aussen(frameGeometry().topLeft(), groesse.grownBy(raender));
    const QRect ziel = AufBildschirm(aussen, frei.marginsAdded(raender));
    geplanteRaender_ = raender;
    if (ziel != aussen || groesse != size())
        setGeometry(ziel.marginsRemoved(raender));
}

void FrmVokabelShow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // A width the user chose is kept: the texts scroll where it leaves them too little room.
    if (e->size().width() != e->oldSize().width())
        hoeheAnpassen(false);
}

void FrmVokabelShow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    geplanteRaender_ = ErwarteterFensterrahmen(this);
    if (windowHandle()) {
        windowHandle()->removeEventFilter(this);
        windowHandle()->installEventFilter(this);
    }
}

bool FrmVokabelShow::eventFilter(QObject* o, QEvent* e) {
    // The window manager frames the window only once it is up, and its frame may differ from the one it was
    // fitted with: fitted again with its own.
    if (o == windowHandle() && e->type() == QEvent::Expose && isVisible()) {
        const QMargins echt = windowHandle()->frameMargins();
        if (!echt.isNull() && echt != geplanteRaender_)
            hoeheAnpassen(true);
    }
    return QDialog::eventFilter(o, e);
}

QWidget* FrmVokabelShow::lampenBauen() {
    auto* lampen = new QWidget(this);
    lampen->setObjectName(QStringLiteral("Lampen"));
    lampen->setFixedSize(20, 18);
    PlayZeichen_ = beschriftung(lampen, QStringLiteral("PlayZeichen"), QString());
    PlayZeichen_->setPixmap(playLampe());
    PlayZeichen_->setGeometry(2, 1, 16, 16);
    const QColor gelb(230, 170, 0);
    PausenZeichen1_ = flaeche(lampen, QStringLiteral("PausenZeichen1"), gelb, QSize(5, 14));
    PausenZeichen1_->move(4, 2);
    PausenZeichen2_ = flaeche(lampen, QStringLiteral("PausenZeichen2"), gelb, QSize(5, 14));
    PausenZeichen2_->move(11, 2);
    StopZeichen_ = flaeche(lampen, QStringLiteral("StopZeichen"), QColor(200, 0, 0), QSize(13, 13));
    StopZeichen_->move(3, 3);
    return lampen;
}

void FrmVokabelShow::SetFonts() {
    ProgrammFontAnwenden(app_, {Vokabeltext1_, Vokabeltext2_, AnmerkungsText_});
}

void FrmVokabelShow::anzeigen() {
    const VokabelShowAblauf::Texte& t = ablauf_.texte();
    const std::pair<QLabel*, const QString*> worte[] = {
        {Vokabeltext1_, &t.text1}, {Vokabeltext2_, &t.text2}, {AnmerkungsText_, &t.anmerkung}};
    for (const auto& [label, text] : worte) {
        label->setText(*text);
        label->setToolTip(KlartextTipp(*text));
    }
    VokabelNr_->setText(t.nummer);
    hoeheAnpassen(true);

    // A bar of fewer than two words cannot move: it stays empty.
    const VokabelShowAblauf::Fortschritt& f = ablauf_.fortschritt();
    const int maximum = f.maximum < 1 ? 1 : int(f.maximum);
    Fortschritt_->setRange(0, maximum);
    Fortschritt_->setValue(f.maximum < 1 ? 0 : qBound(0, f.wert, maximum));

    const VokabelShowAblauf::Steuerung& s = ablauf_.steuerung();
    PlayZeichen_->setVisible(s.playZeichen);
    PausenZeichen1_->setVisible(s.pausenZeichen);
    PausenZeichen2_->setVisible(s.pausenZeichen);
    StopZeichen_->setVisible(s.stopZeichen);
    cmdStop_->setEnabled(s.stop);
    PlayPause_->setEnabled(s.playPause);
    cmdNext_->setEnabled(s.naechste);
    cmdLast_->setEnabled(s.letzte);
    PlayPause_->setIcon(
        style()->standardIcon(s.playPauseBild == 2 ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    PlayPause_->setAccessibleName(s.playPauseBild == 2 ? QStringLiteral("Pause") : QStringLiteral("Play"));
    // Only a timer that was off starts anew: a word shown while playing keeps the running interval.
    if (s.timer && !Timer_->isActive())
        Timer_->start();
    else if (!s.timer && Timer_->isActive())
        Timer_->stop();
}

void FrmVokabelShow::piep() {
    QApplication::beep();
    emit gepiept();
}

void FrmVokabelShow::PlayPause_Click() {
    ablauf_.PlayPause_Click();
    anzeigen();
}

void FrmVokabelShow::cmdStop_Click() {
    ablauf_.cmdStop_Click();
    anzeigen();
}

void FrmVokabelShow::cmdNext_Click() {
    const bool weiter = ablauf_.cmdNext_Click();
    anzeigen();
    if (!weiter)
        piep();
}

void FrmVokabelShow::cmdLast_Click() {
    const bool zurueck = ablauf_.cmdLast_Click();
    anzeigen();
    if (!zurueck)
        piep();
}

void FrmVokabelShow::Form_KeyDown(int key) {
    const bool ok = ablauf_.taste(key);
    anzeigen();
    if (!ok)
        piep();
}

void FrmVokabelShow::TempoSlider_Change() {
    const bool lief = Timer_->isActive();
    Timer_->stop();
    Timer_->setInterval(VokabelShowIntervall(TempoSlider_->value()));
    if (lief)
        Timer_->start();
}

void FrmVokabelShow::Timer_Timer() {
    ablauf_.Timer_Timer();
    anzeigen();
}

void FrmVokabelShow::done(int ergebnis) {
    Timer_->stop();
    VokabelShowEinstellungenSpeichern(
        {TempoSlider_->value(), Anzeigereihenfolge_->currentIndex(), Wiederholen_->isChecked()});
    QDialog::done(ergebnis);
}
