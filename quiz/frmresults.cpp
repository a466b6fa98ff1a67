/*
 * Builds a frameless summary window for a finished quiz and fills it from the quiz state it is
 * given: counts, percent, grade, time used, a percent bar and four marks beside the grade.
 * aufbauen creates and names the widgets, and fuellen later finds the value labels again by those
 * object names, so the names in both must match. The two check boxes are read only in done, which
 * passes them and the quiz state to LernergebnisseAbschliessen once, however the window closes.
 * Since there is no title bar, a left press on the frame, a label, the bar or the footer drags the
 * window.
 */
#include "quiz/frmresults.h"

#include "core/appstate.h"
#include "core/lernstatus.h"
#include "quiz/abfrageende.h"
#include "quiz/abfragezustand.h"
#include "quiz/notenzeichen.h"
#include "quiz/quizfarben.h"
#include "widgets/fensterposition.h"
#include "widgets/masse.h"
#include "widgets/symbole.h"
#include "widgets/tastenregel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A coloured rule: an empty frame whose only visible part is its background, `hoehe` pixels high
// and as wide as its layout gives it.
QFrame* linie(QWidget* parent, const QString& name, qint32 farbe, int hoehe) {
    auto* l = new QFrame(parent);
    l->setObjectName(name);
    l->setFixedHeight(hoehe);
    l->setAutoFillBackground(true);
    hintergrundSetzen(l, vbFarbe(farbe));
    return l;
}

} // namespace

// Both state and zustand are kept as references, so they must outlive the dialog; done still reads
// zustand_ when the window closes.
FrmResults::FrmResults(AppState& state, const AbfrageZustand& zustand, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , st_(state)
    , zustand_(zustand) {
    setObjectName(QStringLiteral("frmResults"));
    setWindowTitle(QStringLiteral("Results"));
    EscapeOhneWirkung(this); // closed by OK only
    aufbauen();
    // fuellen must run after aufbauen, because it looks up the labels that aufbauen created by
    // their object names.
    fuellen();
}

void FrmResults::aufbauen() {
    setAutoFillBackground(true);
    hintergrundSetzen(this, vbFarbe(QuizFarbe::Weiss));

    auto* rand = new QFrame(this);
    rand->setFrameShape(QFrame::Box);
    rand->setLineWidth(1);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(rand);

    auto* imgLogo = new QLabel(rand);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(SymbolBild(QStringLiteral("logo"), 48));
    auto* titel = new QLabel(QStringLiteral("Morvellanquist"), rand);
    titel->setObjectName(QStringLiteral("lblTitel"));
    fettVergroessern(titel, 1.4);

    auto* werte = new QGridLayout;
    werte->setHorizontalSpacing(16);
    werte->setVerticalSpacing(3);
    // Each row puts a plain caption in column 0 and a bold value label in column 1. It returns the
    // value label so the caller can colour it, and the value label's object name is the key
    // fuellen uses to find it.
    const auto zeile = [&](int r, const QString& nameText, const QString& text, const QString& nameWert) {
        auto* l = new QLabel(text, rand);
        l->setObjectName(nameText);
        auto* w = new QLabel(rand);
        w->setObjectName(nameWert);
        QFont fett = w->font();
        fett.setBold(true);
        w->setFont(fett);
        werte->addWidget(l, r, 0);
        werte->addWidget(w, r, 1);
        return w;
    };
    zeile(0, QStringLiteral("Label1"), QStringLiteral("Graded words:"),
          QStringLiteral("AbgefragteVokabeln_Feld"));
    QLabel* richtig = zeile(1, QStringLiteral("Label2"), QStringLiteral("Correct:"),
                            QStringLiteral("AbgefragteVokabeln_richtig"));
    textfarbeSetzen(richtig, vbFarbe(QuizFarbe::Richtig));
    QLabel* falsch = zeile(2, QStringLiteral("Label3"), QStringLiteral("Wrong:"),
                           QStringLiteral("AbgefragteVokabeln_falsch"));
    textfarbeSetzen(falsch, vbFarbe(QuizFarbe::Falsch));
    zeile(3, QStringLiteral("Label4"), QStringLiteral("Correct in percent:"),
          QStringLiteral("AbgefragteVokabeln_Prozent"));
    zeile(4, QStringLiteral("Label5"), QStringLiteral("Belonging grade:"),
          QStringLiteral("AbgefragteVokabeln_Note"));
    QLabel* zeit =
        zeile(5, QStringLiteral("Label6"), QStringLiteral("Used time:"), QStringLiteral("Abfrage_Zeit"));
    zeit->setText(QStringLiteral("00:00:00"));

    auto* marken = new QHBoxLayout;
    marken->setSpacing(2);
    // The four marks FZ1 to FZ4 start as red "?" at the title's font size. They keep their room
    // when hidden, so hiding some in fuellen leaves the others where they are.
    for (int i = 1; i <= 4; ++i) {
        auto* fz = new QLabel(QStringLiteral("?"), rand);
        fz->setObjectName(QStringLiteral("FZ%1").arg(i));
        QFont f(st_.DefaultFont);
        f.setBold(true);
        f.setPointSizeF(titel->font().pointSizeF());
        fz->setFont(f);
        textfarbeSetzen(fz, vbFarbe(QuizFarbe::Falsch));
        QSizePolicy platz = fz->sizePolicy();
        platz.setRetainSizeWhenHidden(true);
        fz->setSizePolicy(platz);
        marken->addWidget(fz);
    }
    marken->addStretch(1);
    // The marks go in row 4, the grade's row, in a third column. That column takes all spare
    // width, so the marks stay next to the grade value.
    werte->addLayout(marken, 4, 2);
    werte->setColumnStretch(2, 1);

    auto* balken = new QProgressBar(rand);
    balken->setObjectName(QStringLiteral("Abfrage_Prozent_Ergebnis"));
    balken->setRange(0, 100);
    balken->setTextVisible(false);
    balken->setFixedHeight(16);

    Protokoll_Eintrag_ = new QCheckBox(QStringLiteral("Add quiz to the protocol"), rand);
    Protokoll_Eintrag_->setObjectName(QStringLiteral("Protokoll_Eintrag"));
    Abfrageergebnissesichern_ =
        new QCheckBox(QStringLiteral("Save Learning Progress for following quizzes"), rand);
    Abfrageergebnissesichern_->setObjectName(QStringLiteral("Abfrageergebnissesichern"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), rand);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setMinimumWidth(100);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QFrame(rand);
    bottom->setObjectName(QStringLiteral("Bottom"));
    bottom->setAutoFillBackground(true);
    hintergrundSetzen(bottom, vbFarbe(QuizFarbe::Fussleiste));
    auto* lblBottom = new QLabel(QStringLiteral("That was it..."), bottom);
    lblBottom->setObjectName(QStringLiteral("lblBottom"));
    textfarbeSetzen(lblBottom, vbFarbe(QuizFarbe::Weiss));
    dunkleKanteSetzen(lblBottom); // white alone hardly shows on the light grey strip
    QFont kursiv = lblBottom->font();
    kursiv.setBold(true);
    kursiv.setItalic(true);
    lblBottom->setFont(kursiv);
    auto* unten = new QHBoxLayout(bottom);
    unten->setContentsMargins(12, 4, 12, 4);
    unten->addWidget(lblBottom);
    unten->addStretch(1);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(imgLogo);
    kopf->addWidget(titel, 1);

    auto* knopfZeile = new QHBoxLayout;
    knopfZeile->addStretch(1);
    knopfZeile->addWidget(ok);

    auto* innen = new QVBoxLayout;
    innen->setContentsMargins(18, 12, 18, 12);
    innen->setSpacing(8);
    innen->addLayout(kopf);
    innen->addWidget(linie(rand, QStringLiteral("Linie1"), QuizFarbe::Linie1, 3));
    innen->addLayout(werte);
    innen->addWidget(balken);
    innen->addWidget(linie(rand, QStringLiteral("Linie2"), QuizFarbe::Linie2, 2));
    innen->addWidget(Protokoll_Eintrag_);
    innen->addWidget(Abfrageergebnissesichern_);
    innen->addLayout(knopfZeile);

    auto* spalte = new QVBoxLayout(rand);
    spalte->setContentsMargins(1, 1, 1, 1);
    spalte->setSpacing(0);
    spalte->addLayout(innen);
    spalte->addWidget(bottom);

    // findChildren searches recursively, so the footer's label and the four marks are covered too.
    // Check boxes and the OK button are left out so they still get their own clicks. rand is not
    // among its own children and is added separately.
    for (QWidget* w : rand->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(w) || qobject_cast<QProgressBar*>(w) || w == bottom)
            w->installEventFilter(this);
    }
    rand->installEventFilter(this);
    setMinimumWidth(420);
}

void FrmResults::fuellen() {
    // fuellen calls this lambda only with names set in aufbauen.
    const auto label = [this](const char* name) { return findChild<QLabel*>(QLatin1String(name)); };
    label("AbgefragteVokabeln_Feld")->setText(QString::number(zustand_.AnzahlAbgefragt));
    label("AbgefragteVokabeln_richtig")->setText(QString::number(zustand_.AnzahlRichtig));
    label("AbgefragteVokabeln_falsch")->setText(QString::number(zustand_.AnzahlFalsch));
    label("AbgefragteVokabeln_Prozent")
        ->setText(QString::number(zustand_.AbfrageProzent) + QStringLiteral(" %"));
    // A grade of 0 means no grade was given, and shows " --- " instead of a grade text.
    label("AbgefragteVokabeln_Note")
        ->setText(zustand_.AbfrageNote != 0 ? NoteAlsText(st_, zustand_.AbfrageNote)
                                            : QStringLiteral(" --- "));
    label("Abfrage_Zeit")->setText(zustand_.uhrText());
    auto* balken = findChild<QProgressBar*>(QStringLiteral("Abfrage_Prozent_Ergebnis"));
    // The bar is clamped to its 0..100 range, while the tooltip shows the unclamped percent.
    balken->setValue(qBound(0, zustand_.AbfrageProzent, 100));
    balken->setToolTip(QString::number(zustand_.AbfrageProzent) + QStringLiteral(" percent correct"));

    // Both boxes start checked. If fewer answers were graded than MindestAntwortenFuerProtokoll,
    // the protocol box is unchecked and disabled, so done passes false for it.
    Protokoll_Eintrag_->setChecked(true);
    Abfrageergebnissesichern_->setChecked(true);
    if (zustand_.AnzahlAbgefragt < MindestAntwortenFuerProtokoll) {
        Protokoll_Eintrag_->setChecked(false);
        Protokoll_Eintrag_->setEnabled(false);
    }
    // When NotenZeichenSichtbar gives no value, the marks keep the visible "?" state from
    // aufbauen. Otherwise entry i sets the visibility of FZ(i+1): for example, entry 0 sets FZ1.
    if (const auto sichtbar = NotenZeichenSichtbar(zustand_.AnzahlAbgefragt, zustand_.AbfrageNote)) {
        for (int i = 0; i < 4; ++i)
            label(QStringLiteral("FZ%1").arg(i + 1).toLatin1().constData())
                ->setVisible((*sichtbar)[std::size_t(i)]);
    }
}

// accept, reject and done all end here, so this is the single place where the quiz is finished.
// entschieden_ makes sure that happens only once, even if done runs again. The third argument is 1
// when the last quiz was multiple choice (MCAbfrageLetzte), else 0.
void FrmResults::done(int r) {
    if (!entschieden_) {
        entschieden_ = true;
        LernergebnisseAbschliessen(st_, zustand_, zustand_.MCAbfrageLetzte ? 1 : 0,
                                   Protokoll_Eintrag_->isChecked(), Abfrageergebnissesichern_->isChecked());
    }
    QDialog::done(r);
}

// A left press on the dialog's own background starts the drag. The event is still passed on to the
// base class.
void FrmResults::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        FensterZiehen(this);
    QDialog::mousePressEvent(e);
}

// Returning true keeps the press from the child it was aimed at, so a label or the bar never
// handles it. All other events go on to the base class.
bool FrmResults::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        FensterZiehen(this);
        return true;
    }
    return QDialog::eventFilter(o, e);
}
