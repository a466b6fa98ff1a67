/*
 * Dialog shown for a wrong answer. It lists the question, the correct solution and what the user
 * typed, all taken once from an AbfrageZustand in the constructor through fuellen. Only the OK
 * button closes it. A mouse press on the free background, the icon or the message drags the
 * window. It beeps on opening when Beep is set.
 */
#include "quiz/frmcorrect.h"

#include "core/appstate.h"
#include "quiz/abfragezustand.h"
#include "quiz/beschriftungsfeld.h"
#include "quiz/quizfarben.h"
#include "widgets/fensterposition.h"
#include "widgets/klartext.h"
#include "widgets/masse.h"
#include "widgets/programmfont.h"
#include "widgets/symbole.h"
#include "widgets/tastenregel.h"
#include "widgets/umbruchlabel.h"
#include "widgets/zugangsname.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// A white box whose text wraps, inside a word too, so that every character of a long word shows.
UmbruchLabel* textfeld(QWidget* parent, const QString& name) {
    // UmbruchFeld gives the wrapping box; only its Base colour is set to white here.
    UmbruchLabel* feld = UmbruchFeld(parent, name);
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, Qt::white);
    feld->setPalette(p);
    return feld;
}

} // namespace

FrmCorrect::FrmCorrect(AppState& state, const AbfrageZustand& zustand, QWidget* parent)
    : QDialog(parent)
    , st_(state) {
    setObjectName(QStringLiteral("frmCorrect"));
    setWindowTitle(QStringLiteral("Wrong answer!"));
    EscapeOhneWirkung(this); // closed by OK only
    setAutoFillBackground(true);
    hintergrundSetzen(this, Qt::white);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Icon"));
    icon->setPixmap(SymbolBild(QStringLiteral("hinweis"), 32));
    auto* lblMessage = new QLabel(QStringLiteral("Wrong answer!"), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    fettVergroessern(lblMessage, 1.2);
    // The filters route presses on the icon and the message to eventFilter, so that header area
    // drags the window like the free background does.
    icon->installEventFilter(this);
    lblMessage->installEventFilter(this);

    auto* txtSprachenname = Beschriftungsfeld(this, QStringLiteral("txtSprachenname"),
                                              QStringLiteral("Name of language"), Qt::white);
    Bedeutung_ = textfeld(this, QStringLiteral("Bedeutung"));
    auto* txtRichtigeEingabe = Beschriftungsfeld(this, QStringLiteral("txtRichtigeEingabe"),
                                                 QStringLiteral("Correct Input:"), Qt::white);
    CE_ = textfeld(this, QStringLiteral("CE"));
    auto* txtVorgabe =
        Beschriftungsfeld(this, QStringLiteral("txtVorgabe"), QStringLiteral("Your Input:"), Qt::white);
    ICE_ = textfeld(this, QStringLiteral("ICE"));
    NachBeschriftungBenennen(Bedeutung_, txtSprachenname);
    NachBeschriftungBenennen(CE_, txtRichtigeEingabe);
    NachBeschriftungBenennen(ICE_, txtVorgabe);
    for (UmbruchLabel* e : {CE_, ICE_}) {
        QPalette p = e->palette();
        // The solution is drawn in the Richtig colour and the user's input in the Falsch colour.
        p.setColor(QPalette::Text, e == CE_ ? vbFarbe(QuizFarbe::Richtig) : vbFarbe(QuizFarbe::Falsch));
        e->setPalette(p);
    }

    auto* Aha = new QPushButton(QStringLiteral("&OK"), this);
    Aha->setObjectName(QStringLiteral("Aha"));
    Aha->setDefault(true);
    connect(Aha, &QPushButton::clicked, this, &QDialog::accept);

    auto* g = new QGridLayout(this);
    g->setContentsMargins(14, 12, 14, 12);
    g->setVerticalSpacing(4);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(icon);
    kopf->addWidget(lblMessage, 1);
    g->addLayout(kopf, 0, 0, 1, 2);
    g->addWidget(txtSprachenname, 1, 0, Qt::AlignTop);
    g->addWidget(Bedeutung_, 1, 1);
    g->addWidget(txtRichtigeEingabe, 2, 0, Qt::AlignTop);
    g->addWidget(CE_, 2, 1);
    g->addWidget(txtVorgabe, 3, 0, Qt::AlignTop);
    g->addWidget(ICE_, 3, 1);
    g->addWidget(Aha, 4, 0, 1, 2, Qt::AlignHCenter);
    g->setColumnStretch(1, 1);
    // Column 1 holds the three text fields and is at least 300 wide, so long solutions wrap over
    // fewer lines.
    g->setColumnMinimumWidth(1, 300);

    SetFonts();
    if (st_.Beep)
        QApplication::beep();
    // When AbfrageRichtung is true the user types the foreign word, so the question in Bedeutung_
    // is the English one. Otherwise the question is in the chosen language, named by
    // gewaehlteSprache.
    txtSprachenname->setText(st_.AbfrageRichtung ? QStringLiteral("English:")
                                                 : st_.ui().gewaehlteSprache() + QStringLiteral(":"));
    fuellen(zustand);
    Aha->setFocus();
}

void FrmCorrect::fuellen(const AbfrageZustand& zustand) {
    CE_->setText(zustand.loesung());
    Bedeutung_->setText(zustand.frage());
    CE_->setToolTip(KlartextTipp(CE_->text()));
    Bedeutung_->setToolTip(KlartextTipp(Bedeutung_->text()));
    // An empty input shows "<No input>" instead of a blank box, and the tooltip below is built
    // from whatever is shown.
    ICE_->setText(zustand.AntwortAnzeige.isEmpty() ? QStringLiteral("<No input>") : zustand.AntwortAnzeige);
    ICE_->setToolTip(KlartextTipp(ICE_->text()));
}

void FrmCorrect::SetFonts() {
    ProgrammFontAnwenden(st_, {CE_, Bedeutung_, ICE_});
}

void FrmCorrect::mousePressEvent(QMouseEvent* e) {
    // A press that no child takes starts dragging the window, and the base class still gets the
    // event.
    FensterZiehen(this);
    QDialog::mousePressEvent(e);
}

bool FrmCorrect::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        FensterZiehen(this);
        // Returning true consumes the press on the icon or message so that they do not handle it
        // as well; all other events pass on.
        return true;
    }
    return QDialog::eventFilter(o, e);
}
