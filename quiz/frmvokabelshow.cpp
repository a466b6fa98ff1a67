#include "quiz/frmvokabelshow.h"

#include "core/appstate.h"
#include "widgets/fensterposition.h"
#include "widgets/fokusrollflaeche.h"
#include "widgets/klartext.h"
#include "widgets/masse.h"
#include "widgets/programmfont.h"
#include "widgets/tastenregel.h"
#include "widgets/umbruchlabel.h"
#include "widgets/zugangsname.h"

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

UmbruchLabel* wortLabel(QWidget* parent, const QString& name, const QString& text, double faktor, bool fett,
                        bool kursiv) {
    auto* l = new UmbruchLabel(text, parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * faktor);
    f.setBold(fett);
    f.setItalic(kursiv);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(360);
    // The window works out the texts' heights for the widths it tries.
    l->setHoeheHalten(false);
    return l;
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

    Vokabeltext1_ =
        wortLabel(this, QStringLiteral("Vokabeltext1"), QStringLiteral("WordText1"), 1.8, true, false);
    Vokabeltext2_ =
        wortLabel(this, QStringLiteral("Vokabeltext2"), QStringLiteral("WordText2"), 1.6, false, false);
    AnmerkungsText_ =
        wortLabel(this, QStringLiteral("AnmerkungsText"), QStringLiteral("AnnotationText"), 1.1, false, true);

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
    NachBeschriftungBenennen(Anzeigereihenfolge_, LabelReihenfolge);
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
    worte_ = new FokusRollflaeche(this);
    worte_->setObjectName(QStringLiteral("Worte"));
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
    // A larger text makes the controls wider and taller than the window's usual size: they keep their room.
    grundgroesse_ = QSize(GrundBreite, GrundHoehe).expandedTo(layout()->totalMinimumSize());
    setMinimumWidth(grundgroesse_.width());
    resize(grundgroesse_);
    eigeneGroesse(grundgroesse_);
    groesseAnpassen(true);
}

void FrmVokabelShow::groesseAnpassen(bool breiterErlaubt) {
    // The nested layouts keep the heights of the texts shown before until the next layout pass: they are
    // measured afresh here, or a longer word would be laid out in the old room.
    layout()->invalidate();
    for (QLayout* innen : findChildren<QLayout*>())
        innen->invalidate();

    // The window, frame included, stays within the screen's free area. It has its usual size, the one it
    // opened with or the user gave it, unless the word needs more: as wide as the word's longest single word,
    // which breaks only where the screen is narrower; as high as the texts wrap to at that width, with the
    // controls below them; and where the screen's height is not enough it widens, so that the texts take
    // fewer lines; only then do they scroll.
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
    int breite = std::max(grundgroesse_.width(), minimumWidth());
    if (breiterErlaubt) {
        for (const UmbruchLabel* l : {Vokabeltext1_, Vokabeltext2_, AnmerkungsText_})
            breite = std::max(breite, std::min(l->wortbreite() + 2 * Rand, frei.width()));
        if (!passt(breite) && frei.width() > breite)
            breite = SchmalsteBreite(breite, frei.width(), passt);
    }
    const int textHoehe = std::min(texte(breite), std::max(MindestTextHoehe, frei.height() - rest(breite)));
    worte_->setMinimumHeight(textHoehe);
    // The scroll area would judge by the texts' height at their preferred width, not at the one they get.
    // Only texts that scroll are a stop of the Tab key, framed so that the focus shows, for the arrow keys.
    const bool rollen = textHoehe < texte(breite);
    worte_->setVerticalScrollBarPolicy(rollen ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    worte_->setFocusPolicy(rollen ? Qt::StrongFocus : Qt::NoFocus);
    worte_->setGerahmt(rollen);
    const int hoehe = std::max(rest(breite) + textHoehe, std::min(GrundHoehe, frei.height()));
    const QSize groesse(breite, std::max(hoehe, std::min(grundgroesse_.height(), frei.height())));
    // A larger minimum resizes the window at once: that size is not the user's either.
    eigeneGroesse(QSize(width(), std::max(height(), hoehe)));
    setMinimumHeight(hoehe);
    eigeneGroesse(groesse);
    geplanteRaender_ = raender;
    if (isVisible())
        platzieren(groesse, raender, frei);
    else
        resize(groesse);
}

void FrmVokabelShow::platzieren(const QSize& groesse, const QMargins& raender, const QRect& frei) {
    // A window that grows moves up, or left, as far as it must to stay on the screen; back to its usual
    // size it goes back to where it stood, unless the user has moved it in between. The frame is taken as
    // the window manager reports it now: the widget's own idea of its frame may lag behind.
    const QPoint jetzt = geometry().marginsAdded(raender).topLeft();
    if (grundort_ && jetzt != gesetzterOrt_)
        grundort_.reset();
    const QRect aussen(grundort_.value_or(jetzt), groesse.grownBy(raender));
    const QRect ziel = AufBildschirm(aussen, frei.marginsAdded(raender));
    if (ziel.topLeft() == aussen.topLeft())
        grundort_.reset();
    else if (!grundort_)
        grundort_ = jetzt;
    gesetzterOrt_ = ziel.topLeft();
    if (ziel.topLeft() != jetzt || groesse != size())
        setGeometry(ziel.marginsRemoved(raender));
}

void FrmVokabelShow::eigeneGroesse(const QSize& groesse) {
    // A busy window manager may answer an earlier request after a later one: those sizes are not the
    // user's either.
    gesetzt_.removeAll(groesse);
    gesetzt_.append(groesse);
    if (gesetzt_.size() > 4)
        gesetzt_.removeFirst();
}

void FrmVokabelShow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // A size the user chose is the window's usual size from now on, and a width the user chose is kept: the
    // texts scroll where it leaves them too little room.
    if (!isVisible() || gesetzt_.contains(e->size()))
        return;
    grundgroesse_ = e->size();
    if (e->size().width() != e->oldSize().width())
        groesseAnpassen(false);
}

void FrmVokabelShow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (windowHandle()) {
        windowHandle()->removeEventFilter(this);
        windowHandle()->installEventFilter(this);
        // A platform that frames the window at once: fitted with that frame now.
        rahmenPruefen();
    }
}

bool FrmVokabelShow::eventFilter(QObject* o, QEvent* e) {
    // The window manager frames the window only once it is up, and its frame may differ from the one it was
    // fitted with: fitted again with its own.
    if (o == windowHandle() && e->type() == QEvent::Expose && isVisible())
        rahmenPruefen();
    return QDialog::eventFilter(o, e);
}

void FrmVokabelShow::rahmenPruefen() {
    const QMargins echt = Fensterrahmen(this);
    if (!echt.isNull() && echt != geplanteRaender_)
        groesseAnpassen(true);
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
    groesseAnpassen(true);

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
