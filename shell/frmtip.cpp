/*
 * Shows one hint at a time from a fixed list, starting at a random one. CurrentTip is 1-based;
 * Next and Previous wrap around at the ends, and a left click inside the white box also moves on.
 * The start-up checkbox is saved on each click and again on OK or Escape.
 */
#include "shell/frmtip.h"

#include "base/zufall.h"
#include "core/einstellungstabelle.h"
#include "widgets/dialograhmen.h"
#include "widgets/masse.h"
#include "widgets/symbole.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

FrmTip::FrmTip(QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Application Hints"));
    HauptfensterDialogRahmen(this, owner);

    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("FrameBox"));
    box->setFrameShape(QFrame::Box);
    hintergrundSetzen(box, Qt::white);
    auto* bild = new QLabel(box);
    bild->setObjectName(QStringLiteral("Image"));
    bild->setPixmap(SymbolBild(QStringLiteral("tipps"), 40));
    bild->setAlignment(Qt::AlignTop);
    auto* kopf = new QLabel(QStringLiteral("Did you know..."), box);
    kopf->setObjectName(QStringLiteral("lblHeader"));
    fettVergroessern(kopf, 1.4);
    lblTipText_ = new QLabel(box);
    lblTipText_->setObjectName(QStringLiteral("lblTipText"));
    lblTipText_->setWordWrap(true);
    lblTipText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText_->setMinimumHeight(lblTipText_->fontMetrics().lineSpacing() * 4);
    auto* textSpalte = new QVBoxLayout;
    textSpalte->addWidget(kopf);
    textSpalte->addWidget(lblTipText_, 1);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->addWidget(bild);
    boxLayout->addLayout(textSpalte, 1);
    // The filter goes on the box and on each child, because a click on a label would not reach the
    // box.
    for (QWidget* w : std::initializer_list<QWidget*>{box, bild, kopf, lblTipText_})
        w->installEventFilter(this);

    chk_ = new QCheckBox(QStringLiteral("Show hints on each start"), this);
    chk_->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    auto* vor = new QPushButton(QStringLiteral("Pre&vious hint"), this);
    vor->setObjectName(QStringLiteral("cmdPrevTip"));
    auto* weiter = new QPushButton(QStringLiteral("&Next hint"), this);
    weiter->setObjectName(QStringLiteral("cmdNextTip"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* unten = new QHBoxLayout;
    unten->addWidget(chk_);
    unten->addStretch();
    unten->addWidget(vor);
    unten->addWidget(weiter);
    unten->addWidget(ok);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(box, 1);
    haupt->addLayout(unten);
    setFixedWidth(520);
    // The height is fixed before any hint is shown; the four-line minimum on the text label is
    // what leaves room for longer hints.
    setFixedHeight(sizeHint().height());

    connect(weiter, &QPushButton::clicked, this, &FrmTip::NextTip);
    connect(vor, &QPushButton::clicked, this, &FrmTip::PrevTip);
    connect(chk_, &QCheckBox::clicked, this, &FrmTip::speichern);
    connect(ok, &QPushButton::clicked, this, [this] {
        speichern();
        accept();
    });

    // Only a stored 1 ticks the box; any other value leaves it unticked.
    chk_->setChecked(Einstellungsspeicher().lese(Einstellung::TipAnzeigen) == 1);
    // The hints must be loaded before RandomTip, which picks its index from the list size.
    Tips_hochladen();
    RandomTip();
}

void FrmTip::Tips_hochladen() {
    Tips
        << QStringLiteral(
               "... that you can ask for hints while quizzing, when you can't remember the meanig of a word?")
        << QStringLiteral(
               "... that you can use your entered vocabulary as a dictionary in the 'Word Search'?")
        << QStringLiteral(
               "... that you can get help to control (button, textbox, ...) by clicking on it with a right "
               "click?")
        << QStringLiteral(
               "... that you can adjust your application by clicking on 'Settings' in the 'Extras' menu?")
        << QStringLiteral("... that Morvellanquist can be used by more different users because of the "
                          "Multi-User-System?")
        << QStringLiteral(
               "... that a screensaver belongs to the Morvellanquist which shows your words on the display?")
        << QStringLiteral(
               "... that on a quiz the words you don't know properly or haven't been asked for a longer time "
               "are most likely asked?")
        << QStringLiteral(
               "... that you have a good view over your learn progresses by regarding the protocol?")
        << QStringLiteral("... that you can quiz more units at the same time with the MultiUnitQuiz?")
        << QStringLiteral("... that you can first practise your new words with the Multiple Choice Quiz?")
        << QStringLiteral("... that on the start automatically your last used unit is selected?")
        << QStringLiteral(
               "... that you can jump to the very first or to the new word in the Word Editor by pressing "
               "the keys 'Ctrl' + 'S' (at the same time) and clicking the direction's key then?");
}

void FrmTip::DisplayCurrentTip() {
    // An empty list or an index out of range leaves the label as it is.
    if (!Tips.isEmpty() && CurrentTip >= 1 && CurrentTip <= Tips.size())
        lblTipText_->setText(Tips.at(CurrentTip - 1));
}

void FrmTip::RandomTip() {
    // With 12 hints and a value of 0.5 from Zufallswert, floor(0.5*12+1) gives 7. The clamp keeps
    // the result within 1..size, and within 1 when the list is empty.
    CurrentTip = int(std::floor(Zufallswert() * Tips.size() + 1));
    CurrentTip = std::clamp(CurrentTip, 1, int(std::max<qsizetype>(Tips.size(), 1)));
    DisplayCurrentTip();
}

void FrmTip::NextTip() {
    // Past the last hint wraps to the first, so 12 goes to 1.
    if (++CurrentTip > Tips.size())
        CurrentTip = 1;
    DisplayCurrentTip();
}

void FrmTip::PrevTip() {
    // Before the first hint wraps to the last, so 1 goes to 12. An empty list gives 0, which
    // DisplayCurrentTip ignores.
    if (--CurrentTip < 1)
        CurrentTip = int(Tips.size());
    DisplayCurrentTip();
}

void FrmTip::speichern() {
    Einstellungsspeicher().schreibe(Einstellung::TipAnzeigen, chk_->isChecked() ? 1 : 0);
}

bool FrmTip::eventFilter(QObject* o, QEvent* e) {
    // A left release on any filtered widget moves to the next hint and is consumed. Other buttons
    // and other events go on to the base class.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        NextTip();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void FrmTip::showEvent(QShowEvent* e) {
    // Centred on the screen, not over the owner, at the size it opens with (larger for a larger text).
    const QWidget* owner = parentWidget();
    // Only shows the program asks for are centred, not ones the window system causes. The owner's
    // screen is used when there is an owner, otherwise the primary screen.
    if (!e->spontaneous())
        if (const QScreen* schirm = owner ? owner->screen() : QGuiApplication::primaryScreen())
            move(schirm->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

void FrmTip::keyPressEvent(QKeyEvent* e) {
    // Escape saves the checkbox and accepts, just as OK does, instead of rejecting.
    if (e->key() == Qt::Key_Escape) { // OK is the cancel button too
        speichern();
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
