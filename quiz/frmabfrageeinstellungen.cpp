/*
 * A quiz settings dialog. It builds two groups of radio buttons, one for the kind of quiz and one
 * for the meaning asked, and five check boxes, then fills them from AppState. OK writes them back
 * to AppState and saves the settings before accepting. The radio buttons map to stored values by
 * position: AbgefragteBedeutung takes 1 to 3, and MChoiceAbfrage is false or true. Every way of
 * cancelling goes through reject, which also undoes a pending multi-unit quiz by loading the
 * lesson again.
 */
#include "quiz/frmabfrageeinstellungen.h"

#include "core/appstate.h"
#include "core/einstellungen.h"
#include "core/lektionsdatei.h"
#include "widgets/hilfe.h"
#include "widgets/tastenregel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The "index" property carries the button's position, since all buttons of one group share one
// object name.
QRadioButton* option(QWidget* parent, const QString& name, int index, const QString& text) {
    auto* o = new QRadioButton(text, parent);
    o->setObjectName(name);
    o->setProperty("index", index);
    return o;
}

QCheckBox* box(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QCheckBox(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

FrmAbfrageEinstellungen::FrmAbfrageEinstellungen(AppState& state, QWidget* parent)
    : QDialog(parent)
    , st_(state) {
    setObjectName(QStringLiteral("frmAbfrageEinstellungen"));
    setWindowTitle(QStringLiteral("Quiz settings"));
    aufbauen();
    FokusAufGewaehlterOption(this);
    laden();
}

void FrmAbfrageEinstellungen::aufbauen() {
    auto* Frame2 = new QGroupBox(QStringLiteral("Type of Quiz:"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // Radio buttons are exclusive among buttons with the same parent. Giving each group its own
    // group box as parent keeps the two choices independent of each other.
    Abfrageart_[0] =
        option(Frame2, QStringLiteral("Abfrageart"), 0, QStringLiteral("Ordinary quiz (text input)"));
    Abfrageart_[1] = option(Frame2, QStringLiteral("Abfrageart"), 1, QStringLiteral("Multiple choice quiz"));
    auto* art = new QVBoxLayout(Frame2);
    for (QRadioButton* o : Abfrageart_)
        art->addWidget(o);

    auto* fraSample1 = new QGroupBox(QStringLiteral("Quizzed meaning:"), this);
    fraSample1->setObjectName(QStringLiteral("fraSample1"));
    AbgefragteBedeutung_[0] =
        option(fraSample1, QStringLiteral("AbgefragteBedeutung"), 0, QStringLiteral("Foreign language"));
    AbgefragteBedeutung_[1] =
        option(fraSample1, QStringLiteral("AbgefragteBedeutung"), 1, QStringLiteral("English"));
    AbgefragteBedeutung_[2] =
        option(fraSample1, QStringLiteral("AbgefragteBedeutung"), 2, QStringLiteral("Random"));
    auto* bedeutung = new QVBoxLayout(fraSample1);
    for (QRadioButton* o : AbgefragteBedeutung_)
        bedeutung->addWidget(o);

    auto* Frame1 = new QGroupBox(QStringLiteral("Extended Settings:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    AHilfeAnzeigen_ = box(Frame1, QStringLiteral("AHilfeAnzeigen"), QStringLiteral("Show quiz help"));
    AnmerkungenAnzeigenBeiAbfrage_ = box(Frame1, QStringLiteral("AnmerkungenAnzeigenBeiAbfrage"),
                                         QStringLiteral("Show annotations while quizzing"));
    Beep1_ = box(Frame1, QStringLiteral("Beep1"), QStringLiteral("Beep on error"));
    Resultanzeigen_ =
        box(Frame1, QStringLiteral("Resultanzeigen"), QStringLiteral("Show result-window after quiz"));
    AbfrageEinstellungenZeigen_ = box(Frame1, QStringLiteral("AbfrageEinstellungenZeigen"),
                                      QStringLiteral("Show this window before each quiz"));
    auto* erweitert = new QVBoxLayout(Frame1);
    for (QCheckBox* b : {AHilfeAnzeigen_, AnmerkungenAnzeigenBeiAbfrage_, Beep1_, Resultanzeigen_,
                         AbfrageEinstellungenZeigen_})
        erweitert->addWidget(b);

    auto* Okay = new QPushButton(QStringLiteral("&OK"), this);
    Okay->setObjectName(QStringLiteral("Okay"));
    // As default button, OK is the one that Enter triggers in the dialog.
    Okay->setDefault(true);
    auto* Abbrechen = new QPushButton(QStringLiteral("C&ancel"), this);
    Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    auto* cmdHelp = new QPushButton(QStringLiteral("Hel&p"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    connect(Okay, &QPushButton::clicked, this, &FrmAbfrageEinstellungen::Okay_Click);
    // Cancel goes through the overridden reject, the same path as Escape and the close box, so all
    // three undo a multi-unit quiz alike.
    connect(Abbrechen, &QPushButton::clicked, this, &FrmAbfrageEinstellungen::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { HilfeThemaZeigen(st_, 5); });

    auto* links = new QVBoxLayout;
    links->addWidget(Frame2);
    links->addWidget(fraSample1);
    links->addStretch(1);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links);
    mitte->addWidget(Frame1, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    for (QPushButton* k : {Okay, Abbrechen, cmdHelp}) {
        k->setMinimumWidth(90);
        knoepfe->addWidget(k);
    }
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(mitte);
    haupt->addLayout(knoepfe);
}

void FrmAbfrageEinstellungen::laden() {
    // Stored values 1 (foreign language), 2 (English) and 3 (random) map to buttons 0 to 2; for
    // example, 3 ticks "Random". Any other value leaves all three unticked, and Okay_Click then
    // keeps the stored number.
    if (st_.AbgefragteBedeutung >= 1 && st_.AbgefragteBedeutung <= 3)
        AbgefragteBedeutung_[st_.AbgefragteBedeutung - 1]->setChecked(true);
    Beep1_->setChecked(st_.Beep);
    Resultanzeigen_->setChecked(st_.Ergebnisfenster);
    // MChoiceAbfrage picks button 1 when true and button 0 otherwise, so exactly one kind of quiz
    // is always ticked.
    Abfrageart_[st_.MChoiceAbfrage ? 1 : 0]->setChecked(true);
    AnmerkungenAnzeigenBeiAbfrage_->setChecked(st_.BeiAbfrageAnmerkungenAnzeigen);
    AHilfeAnzeigen_->setChecked(st_.AbfrageHilfeAnzeigen);
    // The stored number is shown as it is; 2 is the half-ticked state a check box can hold.
    if (st_.AbfrageEinstellungenAnzeigen == 2) {
        AbfrageEinstellungenZeigen_->setTristate(true);
        AbfrageEinstellungenZeigen_->setCheckState(Qt::PartiallyChecked);
    } else {
        // Any stored value other than 1 or 2 shows unticked, and OK then stores 0. The box is made
        // tristate only for 2, so otherwise the user can produce only 0 or 1.
        AbfrageEinstellungenZeigen_->setChecked(st_.AbfrageEinstellungenAnzeigen == 1);
    }
}

void FrmAbfrageEinstellungen::Okay_Click() {
    // The first ticked button wins, and button i stores i+1.
    for (int i = 0; i < 3; ++i) {
        if (AbgefragteBedeutung_[i]->isChecked()) {
            st_.AbgefragteBedeutung = i + 1;
            break;
        }
    }
    st_.Beep = Beep1_->isChecked();
    st_.Ergebnisfenster = Resultanzeigen_->isChecked();
    // MChoiceAbfrage becomes true exactly when the first kind, the ordinary quiz, is not ticked.
    st_.MChoiceAbfrage = !Abfrageart_[0]->isChecked();
    st_.BeiAbfrageAnmerkungenAnzeigen = AnmerkungenAnzeigenBeiAbfrage_->isChecked();
    st_.AbfrageHilfeAnzeigen = AHilfeAnzeigen_->isChecked();
    // Checked stores 1, unchecked stores 0 and half-ticked stores 2, the reverse of the mapping in
    // laden.
    st_.AbfrageEinstellungenAnzeigen = int(AbfrageEinstellungenZeigen_->checkState() == Qt::Checked     ? 1
                                           : AbfrageEinstellungenZeigen_->checkState() == Qt::Unchecked ? 0
                                                                                                        : 2);
    EinstellungenSpeichern(st_);
    accept();
}

void FrmAbfrageEinstellungen::reject() {
    // When a multi-unit quiz is pending, the lesson is loaded again and the flag cleared, so
    // cancelling leaves no multi-unit quiz set up; OK leaves both as they are.
    if (st_.MultiUnitAbfrage) {
        LektionLaden(st_);
        st_.MultiUnitAbfrage = false;
    }
    // The base class closes the dialog with the Rejected result.
    QDialog::reject();
}
