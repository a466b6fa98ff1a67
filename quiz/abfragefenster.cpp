/*
 * Runs one quiz as a dialog over the shared AppState and an AbfrageZustand. aufbauen() makes the
 * widgets and wires the buttons and the one-second clock, and aufbauen(QLayout*) lays them out
 * around given answer fields. formLaden() calls AbfrageVorbereiten(), which resets the quiz state,
 * starts the clock and asks the first word. Each Check then grades the answer, counts it, shows
 * the correction dialog for a wrong one and asks the next word through NaechsteVokabelAbfragen(),
 * while Break pauses the clock and the input. done() runs abfrageBeenden() once, which hands the
 * result to the results window or to LernergebnisseAbschliessen and resets the counters.
 */
#include "quiz/abfragefenster.h"

#include "core/appstate.h"
#include "core/einstellungen.h"
#include "core/lektionsdatei.h"
#include "core/lernstatus.h"
#include "core/lernwert.h"
#include "core/zahlformat.h"
#include "quiz/abfrageende.h"
#include "quiz/beschriftungsfeld.h"
#include "quiz/frmcorrect.h"
#include "quiz/frmresults.h"
#include "quiz/quizfarben.h"
#include "widgets/feldfuellen.h"
#include "widgets/klartext.h"
#include "widgets/lernbalkenanzeige.h"
#include "widgets/masse.h"
#include "widgets/symbole.h"
#include "widgets/tastenregel.h"
#include "widgets/umbruchlabel.h"
#include "widgets/zugangsname.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Each statistics value uses this label; it starts at "0", and the percent, grade, clock and
// time-per-word fields overwrite that at once.
QLabel* wertLabel(QWidget* parent, const QString& name) {
    auto* l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(name);
    // Room for the widest value, the clock's, in the label's own font: the columns keep their width as the
    // values change, and no digit is cut however large the text.
    l->setMinimumWidth(std::max(70, l->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00"))));
    return l;
}

QLabel* beschriftungLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

AbfrageFenster::AbfrageFenster(AppState& state, bool multipleChoice, QWidget* owner)
    : QDialog(owner)
    , st_(state)
    , zustand_(state)
    , multipleChoice_(multipleChoice) {
    setWindowTitle(QStringLiteral("Quiz"));
    aufbauen();
    EscapeOhneWirkung(this); // only Exit quiz and the close box end a quiz
}

// Lays the window out with `felder` on the left and the four buttons in a column on the right,
// under frmInfo_. It uses the pointers aufbauen() created, so that must run first. The returned
// layouts let the caller add rows under the buttons and the fields.
AbfrageFenster::Aufbau AbfrageFenster::aufbauen(QLayout* felder) {
    Aufbau a;
    a.knoepfe = new QVBoxLayout;
    for (QPushButton* k : {TEST_, Tip_, Uhr_an_aus_, Abfrage_beenden_}) {
        k->setMinimumWidth(110);
        a.knoepfe->addWidget(k);
    }

    auto* oben = new QHBoxLayout;
    // Stretch 1 gives all spare width to the fields, while the button column keeps its own size.
    oben->addLayout(felder, 1);
    oben->addSpacing(6);
    oben->addLayout(a.knoepfe);

    a.innen = new QVBoxLayout;
    a.innen->addLayout(oben);

    // This installs the window's layout; a widget takes only one, so this runs once per window.
    auto* haupt = new QVBoxLayout(this);
    // No margins or spacing, so frmInfo_'s white band spans the full width and meets the content
    // below without a gap.
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    haupt->addWidget(frmInfo_);
    haupt->addLayout(a.innen);
    setMinimumWidth(620);
    return a;
}

// Frame1_ takes the spare width, and InfoArea_ keeps its own size beside it.
QHBoxLayout* AbfrageFenster::statistikZeile() {
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(Frame1_, 1);
    zeile->addWidget(InfoArea_);
    return zeile;
}

QLineEdit* AbfrageFenster::beschriftung(const QString& name, const QString& text) {
    return Beschriftungsfeld(this, name, text, palette().color(QPalette::Window));
}

// Makes every widget, the inner layouts of frmInfo_, Frame1_ and InfoArea_, and the signal
// connections. The window's own layout is left to aufbauen(QLayout*).
void AbfrageFenster::aufbauen() {
    frmInfo_ = new QFrame(this);
    frmInfo_->setObjectName(QStringLiteral("frmInfo"));
    // Without autoFillBackground, the white set next would not be painted behind the band.
    frmInfo_->setAutoFillBackground(true);
    hintergrundSetzen(frmInfo_, Qt::white);
    imgIcon_ = new QLabel(frmInfo_);
    imgIcon_->setObjectName(QStringLiteral("imgIcon"));
    imgIcon_->setPixmap(SymbolBild(QStringLiteral("abfragen"), 32));
    InfoZeile_ = new QLabel(QStringLiteral("0 of 0 words correct"), frmInfo_);
    InfoZeile_->setObjectName(QStringLiteral("InfoZeile"));
    QFont fett = InfoZeile_->font();
    fett.setBold(true);
    InfoZeile_->setFont(fett);
    textfarbeSetzen(InfoZeile_, vbFarbe(QuizFarbe::InfoZeile));
    lblAbgefragt_ = new QLabel(QStringLiteral("0 percent quizzed"), frmInfo_);
    lblAbgefragt_->setObjectName(QStringLiteral("lblAbgefragt"));
    textfarbeSetzen(lblAbgefragt_, vbFarbe(QuizFarbe::Abgefragt));
    AbfrageStatus_ = new QProgressBar(frmInfo_);
    AbfrageStatus_->setObjectName(QStringLiteral("AbfrageStatus"));
    // The range 0..100 matches zaehlerAnzeigen, which clamps the percent into it.
    AbfrageStatus_->setRange(0, 100);
    AbfrageStatus_->setValue(0);
    AbfrageStatus_->setTextVisible(false);
    AbfrageStatus_->setFixedWidth(150);
    // It shows what the statistics give as "Correct in percent:".
    OhneBeschriftungBenennen(AbfrageStatus_, QStringLiteral("Correct in percent"));
    auto* kopf = new QGridLayout(frmInfo_);
    kopf->setContentsMargins(10, 6, 10, 6);
    // The icon spans both text rows at the left and the bar both rows at the right; column 1
    // stretches, so the two texts take the width.
    kopf->addWidget(imgIcon_, 0, 0, 2, 1);
    kopf->addWidget(InfoZeile_, 0, 1);
    kopf->addWidget(lblAbgefragt_, 1, 1);
    kopf->addWidget(AbfrageStatus_, 0, 2, 2, 1, Qt::AlignVCenter);
    kopf->setColumnStretch(1, 1);

    Angabe_ = beschriftung(QStringLiteral("Angabe"), QStringLiteral("Name of language"));
    Antwort_ = beschriftung(QStringLiteral("Antwort"), QStringLiteral("Name of language"));
    // The question and its annotation wrap, inside a word too, so that every character of a long one shows.
    AngabeK_ = UmbruchFeld(this, QStringLiteral("AngabeK"));
    AnmerkungK_ = UmbruchFeld(this, QStringLiteral("AnmerkungK"));
    // The question field is named after the caption Angabe_, whose text follows the quiz
    // direction; the annotation field is named after its tooltip.
    NachBeschriftungBenennen(AngabeK_, Angabe_);
    AnmerkungK_->setToolTip(QStringLiteral("Annotations"));
    NachTippBenennen(AnmerkungK_);

    TEST_ = new QPushButton(QStringLiteral("&Check"), this);
    TEST_->setObjectName(QStringLiteral("TEST"));
    // As the dialog's default button, Check is what Enter presses.
    TEST_->setDefault(true);
    Tip_ = new QPushButton(QStringLiteral("&Hint"), this);
    Tip_->setObjectName(QStringLiteral("Tip"));
    // Its caption flips between Break and Continue in Uhr_an_aus_Click.
    Uhr_an_aus_ = new QPushButton(QStringLiteral("&Break"), this);
    Uhr_an_aus_->setObjectName(QStringLiteral("Uhr_an_aus"));
    Abfrage_beenden_ = new QPushButton(this);
    Abfrage_beenden_->setObjectName(QStringLiteral("Abfrage_beenden"));
    Beep_ = new QCheckBox(QStringLiteral("Beep on error"), this);
    Beep_->setObjectName(QStringLiteral("Beep"));

    Frame1_ = new QGroupBox(QStringLiteral("Statistics:"), this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Richtige_ = wertLabel(Frame1_, QStringLiteral("Richtige"));
    textfarbeSetzen(Richtige_, vbFarbe(QuizFarbe::Richtig));
    Falsche_ = wertLabel(Frame1_, QStringLiteral("Falsche"));
    textfarbeSetzen(Falsche_, vbFarbe(QuizFarbe::Falsch));
    Abgefragt_ = wertLabel(Frame1_, QStringLiteral("Abgefragt"));
    ProzentFeld_ = wertLabel(Frame1_, QStringLiteral("ProzentFeld"));
    ProzentFeld_->setText(QStringLiteral("0 %"));
    NotenFeld_ = wertLabel(Frame1_, QStringLiteral("NotenFeld"));
    // Stays empty until zaehlerAnzeigen writes the first grade.
    NotenFeld_->setText(QString());
    AbfrageUhr_ = wertLabel(Frame1_, QStringLiteral("AbfrageUhr"));
    AbfrageUhr_->setText(QStringLiteral("00:00:00"));
    AbfrageUhr_->setToolTip(QStringLiteral("duration of quiz (h:m:s)"));
    ZPV_ = wertLabel(Frame1_, QStringLiteral("ZPV"));
    ZPV_->setText(QStringLiteral("---"));
    ZPV_->setToolTip(QStringLiteral("Time per word in sec."));
    Label_ = beschriftungLabel(Frame1_, QStringLiteral("Label"), QStringLiteral("Unit:"));
    lblProzentAbgefragt_ = wertLabel(Frame1_, QStringLiteral("lblProzentAbgefragt"));
    lblHerkunftslektion_ = new QLineEdit(Frame1_);
    lblHerkunftslektion_->setObjectName(QStringLiteral("lblHerkunftslektion"));
    lblHerkunftslektion_->setReadOnly(true);
    lblHerkunftslektion_->setFrame(false);
    lblHerkunftslektion_->setFocusPolicy(Qt::NoFocus);
    // Takes Angabe_'s palette, so the unit name looks like the caption fields rather than an
    // editor.
    lblHerkunftslektion_->setPalette(Angabe_->palette());

    // Captions sit in columns 0 and 2, values in 1 and 3, and both value columns stretch. Row 3,
    // column 1 holds either the percent quizzed or the origin unit, whichever AbfrageVorbereiten
    // shows.
    auto* g = new QGridLayout(Frame1_);
    g->setHorizontalSpacing(8);
    g->addWidget(beschriftungLabel(Frame1_, QStringLiteral("Label1"), QStringLiteral("Correct:")), 0, 0);
    g->addWidget(Richtige_, 0, 1);
    g->addWidget(beschriftungLabel(Frame1_, QStringLiteral("Label2"), QStringLiteral("Wrong:")), 1, 0);
    g->addWidget(Falsche_, 1, 1);
    g->addWidget(beschriftungLabel(Frame1_, QStringLiteral("Label5"), QStringLiteral("Graded words:")), 2, 0);
    g->addWidget(Abgefragt_, 2, 1);
    g->addWidget(beschriftungLabel(Frame1_, QStringLiteral("Label3"), QStringLiteral("Correct in percent:")),
                 0, 2);
    g->addWidget(ProzentFeld_, 0, 3);
    g->addWidget(beschriftungLabel(Frame1_, QStringLiteral("Label4"), QStringLiteral("Belonging grade:")), 1,
                 2);
    g->addWidget(NotenFeld_, 1, 3);
    g->addWidget(beschriftungLabel(Frame1_, QStringLiteral("Label6"), QStringLiteral("Quiz time:")), 2, 2);
    g->addWidget(AbfrageUhr_, 2, 3);
    g->addWidget(beschriftungLabel(Frame1_, QStringLiteral("Label7"), QStringLiteral("Time per word:")), 3,
                 2);
    g->addWidget(ZPV_, 3, 3);
    g->addWidget(Label_, 3, 0);
    auto* herkunft = new QHBoxLayout;
    herkunft->setContentsMargins(0, 0, 0, 0);
    herkunft->addWidget(lblProzentAbgefragt_);
    herkunft->addWidget(lblHerkunftslektion_, 1);
    g->addLayout(herkunft, 3, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    InfoArea_ = new QFrame(this);
    InfoArea_->setObjectName(QStringLiteral("InfoArea"));
    InfoArea_->setFrameShape(QFrame::StyledPanel);
    InfoArea_->setAutoFillBackground(true);
    hintergrundSetzen(InfoArea_, Qt::white);
    auto* lernDes =
        beschriftungLabel(InfoArea_, QStringLiteral("lblLernstatusDes"), QStringLiteral("Learning Progress"));
    auto* anzahlDes = beschriftungLabel(InfoArea_, QStringLiteral("lblAnzahlAbfragenDes"),
                                        QStringLiteral("Number of Quizzes"));
    for (QLabel* l : {lernDes, anzahlDes}) {
        l->setAutoFillBackground(true);
        hintergrundSetzen(l, vbFarbe(QuizFarbe::Ueberschrift));
        l->setContentsMargins(4, 1, 4, 1);
    }
    auto* anzahl = beschriftungLabel(InfoArea_, QStringLiteral("lblAnzahlAbfragen"), QStringLiteral("0"));
    anzahl->setToolTip(QStringLiteral("Present number or words"));
    anzahl->setAlignment(Qt::AlignCenter);
    fettVergroessern(anzahl, 1.3);
    textfarbeSetzen(anzahl, vbFarbe(QuizFarbe::AnzahlAbfragen));
    auto* ia = new QVBoxLayout(InfoArea_);
    ia->setContentsMargins(0, 0, 0, 6);
    ia->setSpacing(5);
    ia->addWidget(lernDes);
    const Lernbalken balken = LernbalkenErzeugen(InfoArea_);
    // The back frames of both bars get a fixed 160 by 14 size and sit centred in the column.
    for (QFrame* back : {balken.dnfBack, balken.fndBack}) {
        back->setFixedSize(160, 14);
        ia->addWidget(back, 0, Qt::AlignHCenter);
    }
    ia->addWidget(anzahlDes);
    ia->addWidget(anzahl);
    ia->addStretch(1);

    AbfrageUhrT_ = new QTimer(this);
    AbfrageUhrT_->setObjectName(QStringLiteral("AbfrageUhrT"));
    // One tick per second. The clock only advances while the timer runs: AbfrageVorbereiten starts
    // it, and Break and abfrageBeenden stop it.
    AbfrageUhrT_->setInterval(1000);

    connect(TEST_, &QPushButton::clicked, this, &AbfrageFenster::TEST_Click);
    connect(Tip_, &QPushButton::clicked, this, &AbfrageFenster::Tip_Click);
    connect(Uhr_an_aus_, &QPushButton::clicked, this, &AbfrageFenster::Uhr_an_aus_Click);
    // Exit quiz goes through done(), which ends the quiz once before the dialog closes.
    connect(Abfrage_beenden_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(AbfrageUhrT_, &QTimer::timeout, this, &AbfrageFenster::AbfrageUhrT_Timer);
    // The beep choice is saved at once, not only when the quiz ends.
    connect(Beep_, &QCheckBox::clicked, this, [this](bool an) {
        st_.Beep = an;
        EinstellungenSpeichern(st_);
    });
}

// Resets the quiz for a new run (counters, clock, title, unit row) and ends by asking the first
// word. For example, a multi-unit multiple-choice quiz of 40 words is titled "Multiple Choice Quiz
// [<language>; 40 words]", and a typed single-unit one "Quiz [<language> - <unit>]".
void AbfrageFenster::AbfrageVorbereiten() {
    zustand_.vorbereiten(multipleChoice_);
    AbfrageUhrT_->start();

    const QString sprache = st_.ui().gewaehlteSprache();
    // In a multi-unit quiz, row 3 shows each word's origin unit instead of the percentage quizzed,
    // "<UNKNOWN>" until a word names one. TEST_Click then leaves the hidden percentage label
    // alone.
    if (st_.MultiUnitAbfrage) {
        const QString art =
            multipleChoice_ ? QStringLiteral("Multiple Choice Quiz [") : QStringLiteral("Multi Unit Quiz [");
        setWindowTitle(art + sprache + QStringLiteral("; ") + QString::number(st_.VokabelAnzahl) +
                       QStringLiteral(" words]"));
        Label_->setText(QStringLiteral("Unit:"));
        FeldFuellen(lblHerkunftslektion_, QStringLiteral("<UNKNOWN>"));
        lblHerkunftslektion_->show();
        lblProzentAbgefragt_->hide();
    } else {
        const QString art =
            multipleChoice_ ? QStringLiteral("Multiple Choice Quiz [") : QStringLiteral("Quiz [");
        setWindowTitle(art + sprache + QStringLiteral(" - ") + st_.ui().gewaehlteLektion() +
                       QStringLiteral("]"));
        Label_->setText(QStringLiteral("Quizzed by now:"));
        lblProzentAbgefragt_->setText(QStringLiteral("0 %"));
        lblProzentAbgefragt_->show();
        lblHerkunftslektion_->hide();
    }
    InfoZeile_->setText(QStringLiteral("0 of 0 words correct"));
    lblAbgefragt_->setText(QStringLiteral("0 percent quizzed"));

    AbfrageUhr_->setText(zustand_.uhrText());
    // Check may have been switched off in an earlier run; woerterVerfuegbarkeit in
    // NaechsteVokabelAbfragen switches it off again if there is no word.
    TEST_->setEnabled(true);
    AbfrageUhr_->setEnabled(true);
    AngabeK_->clear();
    AnmerkungK_->clear();
    Beep_->setChecked(st_.Beep);
    vorbereitenEigenes();
    NaechsteVokabelAbfragen();
}

// Asks the word zustand_ chooses. It sets the captions when the choice fixed a direction, clears
// the last answer, fills the question, annotation and origin unit, and then fits the height and
// refreshes the grade, status and buttons.
void AbfrageFenster::NaechsteVokabelAbfragen() {
    const AbfrageZustand::Wahl wahl = zustand_.naechsteVokabelWaehlen();
    const QString sprache = st_.ui().gewaehlteSprache() + QStringLiteral(":");
    const QString englisch = QStringLiteral("English:");
    // With AbfrageRichtung true, the question is captioned "English:" and the answer
    // "<language>:"; with false, they swap.
    if (wahl.richtungGesetzt) {
        Angabe_->setText(st_.AbfrageRichtung ? englisch : sprache);
        Antwort_->setText(st_.AbfrageRichtung ? sprache : englisch);
    }
    zustand_.AntwortEingabe.clear();
    zustand_.AntwortAnzeige.clear();

    AngabeK_->setText(zustand_.frage());
    // Word numbers start at 1. A value of 0 or less means no word was chosen, and the annotation
    // stays empty.
    const Vokabel* v = wahl.vokabel > 0 ? &st_.Vokabeln[size_t(wahl.vokabel)] : nullptr;
    if (st_.BeiAbfrageAnmerkungenAnzeigen) {
        AnmerkungK_->setText(v ? v->Anmerkung : QString());
        AnmerkungK_->show();
    } else {
        AnmerkungK_->clear();
        AnmerkungK_->hide();
    }
    // Unit numbers from 1 up to size()-1 are used. Outside that range, the origin field keeps the
    // name it showed last.
    if (st_.MultiUnitAbfrage && v && v->LektionNr >= 1 && v->LektionNr < qint32(st_.MultiLektionen.size())) {
        const QString name = st_.MultiLektionen[size_t(v->LektionNr)].Name;
        FeldFuellen(lblHerkunftslektion_, name);
        lblHerkunftslektion_->setToolTip(KlartextTipp(name));
    }
    wortAnzeigen();
    // Runs after the new texts are set, since the wrapping question may now need more or fewer
    // lines.
    hoeheAnpassen();
    VokabelNoteBerechnen(st_);
    VokabelStatusAnzeigen(this, st_);
    woerterVerfuegbarkeit();
}

// Gives the window the height its contents ask for, but keeps a larger height the user dragged to.
// Example: the height is set to 400 and the user drags it to 500; a later preferred 450 keeps 500,
// while contents wanting 550 get 550. gesetzteHoehe_ is the height set here last.
void AbfrageFenster::hoeheAnpassen() {
    // Before it shows, the window takes the height its contents ask for anyway.
    if (!isVisible() || !layout())
        return;
    // Another height is the user's, unless the window only grew to a larger minimum of its contents.
    if (gesetzteHoehe_ >= 0 && height() != gesetzteHoehe_ && height() != minimumHeight())
        nutzerHoehe_ = height();
    // Activated first, so that the minimum and the size hint reflect the texts just set.
    layout()->activate();
    // With wrapping fields, the height depends on the width, so it is asked for the current width.
    const int bevorzugt = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                        : layout()->totalSizeHint().height();
    gesetzteHoehe_ = std::max({nutzerHoehe_.value_or(0), minimumHeight(), bevorzugt});
    if (gesetzteHoehe_ != height())
        resize(width(), gesetzteHoehe_);
}

// Only switches buttons off, never on; the pause toggle switches them back on.
void AbfrageFenster::woerterVerfuegbarkeit() {
    // Without a word there is nothing to judge and nothing to hint at.
    if (st_.AktuelleVokabel < 1 || st_.VokabelAnzahl < 1) {
        TEST_->setEnabled(false);
        Tip_->setEnabled(false);
    }
}

void AbfrageFenster::SichereLetzteAbfragen() {
    zustand_.sichereLetzteAbfragen();
}

// Grades antwortText() with istRichtig(). A right answer scores ergebnisMitTip() after a hint and
// ergebnisRichtig() otherwise. A wrong one scores 0 and shows the correction dialog before the
// wrong count rises. Then the quizzed share is updated and the next word asked.
void AbfrageFenster::TEST_Click() {
    // Nothing is graded while Check is off (paused or no word) or without a current word.
    if (!TEST_->isEnabled() || st_.AktuelleVokabel < 1)
        return;
    SichereLetzteAbfragen();
    zustand_.AntwortEingabe = antwortText();
    zustand_.AntwortAnzeige = zustand_.AntwortEingabe;
    if (istRichtig(zustand_.AntwortEingabe)) {
        AbfrageErgebnisEintragen(st_, zustand_.TipGenutzt ? ergebnisMitTip() : ergebnisRichtig());
        zustand_.zaehleRichtig();
        zaehlerAnzeigen();
        eingabeFokussieren();
    } else {
        AbfrageErgebnisEintragen(st_, 0);
        korrekturZeigen();
        zustand_.zaehleFalsch();
        zaehlerAnzeigen();
    }
    // The labels change only when marking yields a percentage.
    if (const std::optional<int> p = zustand_.alsAbgefragtMarkieren()) {
        lblAbgefragt_->setText(QString::number(*p) + QStringLiteral(" percent quizzed"));
        if (!st_.MultiUnitAbfrage)
            lblProzentAbgefragt_->setText(QString::number(*p) + QStringLiteral(" %"));
    }
    NaechsteVokabelAbfragen();
}

void AbfrageFenster::korrekturZeigen() {
    FrmCorrect korrektur(st_, zustand_);
    korrektur.exec();
}

void AbfrageFenster::zaehlerAnzeigen() {
    Richtige_->setText(QString::number(zustand_.AnzahlRichtig));
    Falsche_->setText(QString::number(zustand_.AnzahlFalsch));
    Abgefragt_->setText(QString::number(zustand_.AnzahlAbgefragt));
    ProzentFeld_->setText(QString::number(zustand_.AbfrageProzent) + QStringLiteral(" %"));
    NotenFeld_->setText(NoteAlsText(st_, zustand_.AbfrageNote));
    InfoZeile_->setText(QString::number(zustand_.AnzahlRichtig) + QStringLiteral(" of ") +
                        QString::number(zustand_.AnzahlAbgefragt) + QStringLiteral(" words correct"));
    AbfrageStatus_->setToolTip(QString::number(zustand_.AbfrageProzent) + QStringLiteral("% correct"));
    // The bar's range is 0..100, so the percent is clamped into it; the tooltip shows the raw
    // value.
    AbfrageStatus_->setValue(qBound(0, zustand_.AbfrageProzent, 100));
}

void AbfrageFenster::Tip_Click() {
    if (!zustand_.AbfrageLaeuft || st_.AktuelleVokabel < 1)
        return;
    hinweisGeben();
}

// Toggles the pause from AbfrageLaeuft. Pausing stops the clock and disables Check, Hint,
// question, annotation and input; continuing undoes that and puts the focus back into the answer.
// The caption names what the next click will do.
void AbfrageFenster::Uhr_an_aus_Click() {
    const bool pausieren = zustand_.AbfrageLaeuft;
    Uhr_an_aus_->setText(pausieren ? QStringLiteral("&Continue") : QStringLiteral("&Break"));
    zustand_.AbfrageLaeuft = !pausieren;
    if (pausieren)
        AbfrageUhrT_->stop();
    else
        AbfrageUhrT_->start();
    TEST_->setEnabled(!pausieren);
    AngabeK_->setEnabled(!pausieren);
    Tip_->setEnabled(!pausieren);
    AnmerkungK_->setEnabled(!pausieren);
    pausiereEingabe(pausieren);
    // After continuing, a quiz without a word must not get Check and Hint back.
    woerterVerfuegbarkeit();
    if (!pausieren)
        eingabeFokussieren();
}

void AbfrageFenster::AbfrageUhrT_Timer() {
    zustand_.uhrTick(Dezimaltrennzeichen());
    AbfrageUhr_->setText(zustand_.uhrText());
    ZPV_->setText(zustand_.AnzahlAbgefragt < 1 ? QStringLiteral("---") : zustand_.ZeitProVokabel);
}

void AbfrageFenster::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only on the first show; later focus moves come from WindowActivate.
    if (!geladen_) {
        geladen_ = true;
        eingabeFokussieren();
    }
}

bool AbfrageFenster::event(QEvent* e) {
    // Back from the correction dialog the answer is typed again at once.
    if (e->type() == QEvent::WindowActivate)
        eingabeFokussieren();
    return QDialog::event(e);
}

// Exit quiz, the close box and any other way out of the dialog arrive here. beendet_ makes the
// quiz end only once, even when done() is called again.
void AbfrageFenster::done(int r) {
    if (!beendet_) {
        beendet_ = true;
        abfrageBeenden();
    }
    QDialog::done(r);
}

void AbfrageFenster::abfrageBeenden() {
    EinstellungenSpeichern(st_);
    schliessenEigenes();
    AbfrageUhrT_->stop();
    // The final clock value becomes the duration used by the protocol entry and the results
    // window.
    zustand_.LetzteAbfrageDauer = zustand_.AbfrageZeit;

    // Only a shown window finishes its results here; a hidden one has nothing saved or protocolled
    // on this path.
    if (isVisible()) {
        const AbfrageEndeWeg weg = AbfrageEndeBestimmen(st_.Ergebnisfenster, zustand_.AnzahlAbgefragt);
        if (weg.ergebnisfenster) {
            // The quiz window goes away before the modal results window opens, and that window
            // learns the quiz's kind through MCAbfrageLetzte.
            hide();
            zustand_.MCAbfrageLetzte = multipleChoice_;
            FrmResults ergebnis(st_, zustand_);
            ergebnis.exec();
        } else {
            // With the results window set but no graded word, no results window opens; the quiz
            // window still hides before the unit is saved.
            if (st_.Ergebnisfenster)
                hide();
            LernergebnisseAbschliessen(st_, zustand_, art(), weg.protokoll, true);
        }
    }
    // LernergebnisseAbschliessen clears this flag itself, so this reloads the main unit only where
    // that call did not run and the flag is still set.
    if (st_.MultiUnitAbfrage) {
        LektionLaden(st_);
        st_.MultiUnitAbfrage = false;
    }
    // The shared counters go back to 0; the window is gone, so no word is chosen and the clock stays off.
    zustand_.vorbereiten(multipleChoice_);
    zustand_.AbfrageLaeuft = false;
}

// Prepares the quiz and asks the first word before fonts and the window's own loading. With fewer
// than 3 words, for example 2, the quiz still opens, after a critical message.
void AbfrageFenster::formLaden() {
    AbfrageVorbereiten();
    SetFonts();
    ladenEigenes();
    if (st_.VokabelAnzahl < 3)
        st_.ui().meldung(QStringLiteral("There are not enough words for a quiz!"), UserInterface::Critical,
                         QStringLiteral("Quiz"));
}
