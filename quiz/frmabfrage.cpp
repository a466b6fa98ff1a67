/*
 * The typed-answer quiz window. It adds to the shared AbfrageFenster frame an answer line, a
 * read-only quiz help line that follows each keystroke, a check box for that help and a bar of
 * special characters. It supplies the frame's hooks for preparing, loading, showing a word, hints,
 * pausing and closing. It hands over the typed text through antwortText, and istRichtig judges it
 * with vergleiche against zustand().loesung(). The bar's visibility is read from storage on
 * loading and written back on closing; its editor is requested through a signal.
 */
#include "quiz/frmabfrage.h"

#include "core/appstate.h"
#include "core/einstellungen.h"
#include "quiz/abfragehilfe.h"
#include "quiz/antwortvergleich.h"
#include "quiz/quizfarben.h"
#include "widgets/feldfuellen.h"
#include "widgets/klartext.h"
#include "widgets/klickbild.h"
#include "widgets/masse.h"
#include "widgets/programmfont.h"
#include "widgets/sonderzeichenleiste.h"
#include "widgets/tastenregel.h"
#include "widgets/umbruchlabel.h"
#include "widgets/zugangsname.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmAbfrage::FrmAbfrage(AppState& state, QWidget* owner)
    : AbfrageFenster(state, false, owner) {
    setObjectName(QStringLiteral("frmAbfrage"));

    AntwortK_ = new QLineEdit(this);
    AntwortK_->setObjectName(QStringLiteral("AntwortK"));
    AntwortKX_ = new QLineEdit(this);
    AntwortKX_->setObjectName(QStringLiteral("AntwortKX"));
    AntwortKX_->setReadOnly(true);
    AntwortKX_->setFocusPolicy(Qt::NoFocus);
    QPalette hilfe = AntwortKX_->palette();
    hilfe.setColor(QPalette::Base, vbFarbe(QuizFarbe::Antworthilfe));
    AntwortKX_->setPalette(hilfe);
    AntwortKX_->setMinimumHeight(30);
    QLineEdit* AHLabel = beschriftung(QStringLiteral("AHLabel"), QStringLiteral("Quiz help:"));
    AHilfeAnzeigen_ = new QCheckBox(QStringLiteral("Show quiz help"), this);
    AHilfeAnzeigen_->setObjectName(QStringLiteral("AHilfeAnzeigen"));
    beendenKnopf()->setText(QStringLiteral("&Exit quiz"));
    NachBeschriftungBenennen(AntwortK_, antwortBeschriftung());
    NachBeschriftungBenennen(AntwortKX_, AHLabel);

    const Sonderzeichenleiste leiste = SonderzeichenleisteErzeugen(this);
    SZFrame_ = leiste.rahmen;
    sonderzeichenSchalter_ = leiste.schalter;
    SZFrame_->label()->setText(QStringLiteral("NO PECULIARS"));

    auto* felder = new QGridLayout;
    felder->setHorizontalSpacing(8);
    felder->addWidget(angabeBeschriftung(), 0, 0, Qt::AlignTop);
    felder->addWidget(angabeFeld(), 0, 1);
    felder->addWidget(antwortBeschriftung(), 1, 0);
    felder->addWidget(AntwortK_, 1, 1);
    felder->addWidget(AHLabel, 2, 0);
    felder->addWidget(AntwortKX_, 2, 1);
    felder->addWidget(anmerkungFeld(), 3, 1);
    // The two boxes stand under the fields, whatever width the captions take.
    auto* boxen = new QHBoxLayout;
    boxen->addWidget(AHilfeAnzeigen_);
    boxen->addSpacing(12);
    boxen->addWidget(beepBox());
    boxen->addStretch(1);
    boxen->addWidget(sonderzeichenSchalter_);
    felder->addLayout(boxen, 4, 1);
    felder->setColumnStretch(1, 1);
    // Column 0 holds the captions and keeps this width even when they are short.
    felder->setColumnMinimumWidth(0, 110);

    const Aufbau aufbau = aufbauen(felder);
    // The stretch after the last button keeps the buttons packed at the start of their layout.
    aufbau.knoepfe->addStretch(1);

    aufbau.innen->setContentsMargins(10, 8, 10, 8);
    aufbau.innen->addLayout(statistikZeile());
    aufbau.innen->addWidget(SZFrame_);
    // The window may not be sized below its layout's minimum or above its maximum, which change
    // when the bar or the help line changes height.
    layout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
    // From the answer straight to Check; the row below the fields comes after the buttons.
    TabReihenfolge({AntwortK_, pruefenKnopf(), tipKnopf(), pauseKnopf(), beendenKnopf(), AHilfeAnzeigen_,
                    beepBox(), sonderzeichenSchalter_});

    // Every edit refreshes the help line, including the two letters that hinweisGeben writes.
    connect(AntwortK_, &QLineEdit::textChanged, this, &FrmAbfrage::AbfrageHilfeAktualisieren);
    // The setting is saved at once, so the choice outlives this quiz; vorbereitenEigenes reads it
    // back into the box.
    connect(AHilfeAnzeigen_, &QCheckBox::clicked, this, [this](bool an) {
        st_.AbfrageHilfeAnzeigen = an;
        EinstellungenSpeichern(st_);
        AbfrageHilfeAktualisieren();
    });
    connect(qobject_cast<KlickBild*>(sonderzeichenSchalter_), &KlickBild::geklickt, this,
            [this] { ShowSZeichen(!SZFrame_->isVisible()); });
    connect(SZFrame_, &SonderzeichenRahmen::knopfGeklickt, this,
            [this](int, const QString& zeichen) { sonderzeichenEinfuegen(zeichen); });
    connect(SZFrame_, &SonderzeichenRahmen::bearbeitenGewuenscht, this, &FrmAbfrage::sonderzeichenBearbeiten);

    formLaden();
}

// Resets the window's own parts: an empty answer, and the help box showing the stored setting,
// which the settings dialog may have changed since.
void FrmAbfrage::vorbereitenEigenes() {
    pauseKnopf()->setText(QStringLiteral("&Break"));
    AntwortK_->clear();
    AHilfeAnzeigen_->setChecked(st_.AbfrageHilfeAnzeigen);
}

// Restores the bar to how schliessenEigenes stored it.
void FrmAbfrage::ladenEigenes() {
    ShowSZeichen(SonderzeichenStatusLaden(this));
}

void FrmAbfrage::wortAnzeigen() {
    // Clearing fires textChanged only when there was text, so the explicit refresh below still
    // runs for an answer that was already empty.
    AntwortK_->clear();
    angabeFeld()->setToolTip(KlartextTipp(angabeFeld()->text()));
    AbfrageHilfeAktualisieren();
}

QString FrmAbfrage::antwortText() const {
    return AntwortK_->text();
}

bool FrmAbfrage::istRichtig(const QString& antwort) const {
    return vergleiche(zustand().loesung(), antwort);
}

void FrmAbfrage::hinweisGeben() {
    // The first two characters of the solution become the answer: all of it when the solution is
    // shorter, nothing without a current word. Setting the text also refreshes the help line.
    // TipGenutzt keeps the hint on record until naechsteVokabelWaehlen clears it.
    AntwortK_->setText(zustand().loesung().left(2));
    zustand().TipGenutzt = true;
    eingabeFokussieren();
}

void FrmAbfrage::pausiereEingabe(bool pausiert) {
    AntwortK_->setEnabled(!pausiert);
    AntwortKX_->setEnabled(!pausiert);
}

void FrmAbfrage::eingabeFokussieren() {
    // Focus goes only to a usable box. end(false) moves the cursor to the end without selecting,
    // so typing continues after any hint text.
    if (AntwortK_->isEnabled() && AntwortK_->isVisible()) {
        AntwortK_->setFocus();
        AntwortK_->end(false);
    }
}

void FrmAbfrage::schliessenEigenes() {
    SonderzeichenStatusSpeichern(this, SZFrame_->isVisible());
}

void FrmAbfrage::AbfrageHilfeAktualisieren() {
    // The last argument tells whether a word is current, that is, whether its index is above 0.
    const AbfrageHilfeAnzeige a = AbfrageHilfeBerechnen(zustand().loesung(), AntwortK_->text(),
                                                        st_.AbfrageHilfeAnzeigen, st_.AktuelleVokabel > 0);
    // Only what changed is written, so that the box does not flicker while the user types.
    const Qt::Alignment ausrichtung = a.zentriert ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    if (AntwortKX_->alignment() != ausrichtung)
        AntwortKX_->setAlignment(ausrichtung);
    QFont f = AntwortKX_->font();
    if (f.pointSize() != a.schriftgroesse || f.bold() != a.fett) {
        f.setPointSize(a.schriftgroesse);
        f.setBold(a.fett);
        AntwortKX_->setFont(f);
    }
    if (AntwortKX_->text() != a.text) {
        FeldFuellen(AntwortKX_, a.text);
    }
    if (const QString tipp = KlartextTipp(a.text); AntwortKX_->toolTip() != tipp)
        AntwortKX_->setToolTip(tipp);
    const QColor farbe = vbFarbe(a.farbe);
    if (AntwortKX_->palette().color(QPalette::Text) != farbe) {
        QPalette p = AntwortKX_->palette();
        p.setColor(QPalette::Text, farbe);
        AntwortKX_->setPalette(p);
    }
}

void FrmAbfrage::ShowSZeichen(bool show) {
    // The bar lays out its buttons for the frame's width, which the layout gives it only once it shows.
    const QMargins rand = SZFrame_->parentWidget()->contentsMargins();
    // The bar is sized to the window width less 20 and the parent's margins. Example: a window 600
    // wide whose frame parent has margins of 5 on each side gives the frame a width of 570.
    SZFrame_->resize(width() - 20 - rand.left() - rand.right(), SZFrame_->height());
    SonderzeichenleisteAufbauen(st_, this, show);
    // activate() applies the new layout now, so sizeHint and hoeheAnpassen see the bar's new
    // height. A hidden window only takes the hint's height and keeps its width.
    if (layout())
        layout()->activate();
    if (isVisible())
        hoeheAnpassen();
    else
        resize(width(), sizeHint().height());
}

void FrmAbfrage::sonderzeichenEinfuegen(const QString& zeichen) {
    // With no special characters defined, a click on the bar opens the editor instead of inserting
    // anything.
    if (st_.Sonderzeichen.isEmpty()) {
        sonderzeichenBearbeiten();
        return;
    }
    if (!AntwortK_->isEnabled() || !AntwortK_->isVisible())
        return;
    // Focus comes back from the clicked bar button first. insert replaces any selected text at the
    // cursor.
    AntwortK_->setFocus();
    AntwortK_->insert(zeichen);
}

void FrmAbfrage::sonderzeichenBearbeiten() {
    // The flags are set before emitting, so they are already in place when a slot on a direct
    // connection runs inside emit.
    st_.SZEditorAufruf = true;
    st_.SZAufruferForm = this;
    emit sonderzeichenEditorGewuenscht();
}

void FrmAbfrage::SetFonts() {
    // Only these four text fields take the program font; captions and buttons keep their own.
    ProgrammFontAnwenden(st_, {angabeFeld(), AntwortKX_, AntwortK_, anmerkungFeld()});
}
