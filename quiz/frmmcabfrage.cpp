/*
 * Multiple-choice quiz window built on AbfrageFenster: the base's prompt, note, buttons and
 * statistics are laid out around a single-selection list of choices. wortAnzeigen fills the list
 * from AntwortenGenerieren for the current word and keeps the result in auswahl_, whose
 * RichtigePosition counts from 1. antwortText hands the base the selected row's text, and
 * istRichtig compares it with the generated text at that position. A hint deletes one row, once
 * per word. The list's fixed height is recomputed whenever its rows, its font or its horizontal
 * scroll bar change.
 */
#include "quiz/frmmcabfrage.h"

#include "core/appstate.h"
#include "widgets/programmfont.h"
#include "widgets/zugangsname.h"
#include "widgets/umbruchlabel.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

FrmMCAbfrage::FrmMCAbfrage(AppState& state, QWidget* owner)
    : AbfrageFenster(state, true, owner) {
    setObjectName(QStringLiteral("frmMCAbfrage"));

    Antwortmoeglichkeiten_ = new QListWidget(this);
    Antwortmoeglichkeiten_->setObjectName(QStringLiteral("Antwortmöglichkeiten"));
    Antwortmoeglichkeiten_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The choices use the program's default font family at 1.15 times the list's own size;
    // listenhoeheSetzen measures rows after this, so the height follows the larger font.
    QFont f = Antwortmoeglichkeiten_->font();
    f.setFamily(st_.DefaultFont);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    Antwortmoeglichkeiten_->setFont(f);
    Antwortmoeglichkeiten_->horizontalScrollBar()->installEventFilter(this);
    // The empty list is sized from one line of its font, so the layout has a height before any
    // word is shown.
    listenhoeheSetzen();
    beendenKnopf()->setText(QStringLiteral("Exit quiz"));
    NachBeschriftungBenennen(Antwortmoeglichkeiten_, antwortBeschriftung());

    // Labels sit in column 0, aligned to the top, and fields in column 1, the only column that
    // takes extra width; the note has no label and sits under the choices.
    auto* felder = new QGridLayout;
    felder->setHorizontalSpacing(8);
    felder->addWidget(angabeBeschriftung(), 0, 0, Qt::AlignTop);
    felder->addWidget(angabeFeld(), 0, 1);
    felder->addWidget(antwortBeschriftung(), 1, 0, Qt::AlignTop);
    felder->addWidget(Antwortmoeglichkeiten_, 1, 1);
    felder->addWidget(anmerkungFeld(), 2, 1);
    felder->setColumnStretch(1, 1);
    felder->setColumnMinimumWidth(0, 110);

    const Aufbau aufbau = aufbauen(felder);
    aufbau.knoepfe->addSpacing(8);
    aufbau.knoepfe->addWidget(beepBox());
    aufbau.knoepfe->addStretch(1);
    aufbau.innen->setContentsMargins(10, 8, 10, 10);
    aufbau.innen->addLayout(statistikZeile());

    // A double-click answers like the check button, but only while that button is enabled.
    connect(Antwortmoeglichkeiten_, &QListWidget::itemDoubleClicked, this, [this] {
        if (pruefenKnopf()->isEnabled())
            TEST_Click();
    });

    formLaden();
}

void FrmMCAbfrage::wortAnzeigen() {
    // With no current word (AktuelleVokabel below 1), the list and the kept choice are emptied, so
    // nothing of the previous word stays on show.
    if (st_.AktuelleVokabel < 1) {
        Antwortmoeglichkeiten_->clear();
        auswahl_ = MCAuswahl();
        return;
    }
    Antworten_generieren(st_.AktuelleVokabel);
}

void FrmMCAbfrage::Antworten_generieren(int k) {
    // The base's answer fields are cleared before the new choices replace the old ones.
    zustand().AntwortEingabe.clear();
    zustand().AntwortAnzeige.clear();
    Antwortmoeglichkeiten_->clear();
    auswahl_ = AntwortenGenerieren(st_, k);
    for (const MCAntwort& a : auswahl_.antworten)
        Antwortmoeglichkeiten_->addItem(a.Text);
    // The first choice starts current; listenhoeheSetzen then measures the new rows.
    Antwortmoeglichkeiten_->setCurrentRow(0);
    listenhoeheSetzen();
}

void FrmMCAbfrage::listenhoeheSetzen() {
    QListWidget* liste = Antwortmoeglichkeiten_;
    // Rows as high as the list lays them out; before it has any, a line of its font.
    int zeile = liste->count() > 0 ? 0 : liste->fontMetrics().lineSpacing();
    // Example: rows 20 px high, a frame of 1 and no scroll bar give 5*20 + 2*1 + 0 = 102 px,
    // exactly five rows.
    for (int i = 0; i < liste->count(); ++i)
        zeile = std::max(zeile, liste->sizeHintForRow(i));
    const QScrollBar* leiste = liste->horizontalScrollBar();
    const int unten = leiste->isHidden() ? 0 : leiste->sizeHint().height();
    liste->setFixedHeight(5 * zeile + 2 * liste->frameWidth() + unten);
}

bool FrmMCAbfrage::eventFilter(QObject* o, QEvent* e) {
    // The scroll bar comes and goes with the answers' length and the list's width.
    if (o == Antwortmoeglichkeiten_->horizontalScrollBar() &&
        (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)) {
        // The list is refit first, so that hoeheAnpassen sees its new height.
        listenhoeheSetzen();
        hoeheAnpassen();
    }
    // Every event, these included, still reaches the base class's filter.
    return AbfrageFenster::eventFilter(o, e);
}

QString FrmMCAbfrage::antwortText() const {
    // After a hint removed the selected entry nothing is selected, and the empty text is judged.
    const QListWidgetItem* gewaehlt = Antwortmoeglichkeiten_->currentItem();
    // An item that is current but not selected counts as no answer.
    return gewaehlt && gewaehlt->isSelected() ? gewaehlt->text() : QString();
}

bool FrmMCAbfrage::istRichtig(const QString& antwort) const {
    // RichtigePosition counts from 1, so position 3 is entry 2 of auswahl_.antworten; the
    // comparison uses the generated text, not a list row, so a row deleted by a hint shifts
    // nothing.
    return antwort == auswahl_.antworten[std::size_t(auswahl_.RichtigePosition - 1)].Text;
}

void FrmMCAbfrage::hinweisGeben() {
    // Only the first hint for a word removes an entry; later hints just put focus back on the
    // list.
    if (!zustand().TipGenutzt) {
        QStringList eintraege;
        for (int i = 0; i < Antwortmoeglichkeiten_->count(); ++i)
            eintraege.append(Antwortmoeglichkeiten_->item(i)->text());
        // TipEintragWaehlen gets the rows still shown and the right text; a negative answer
        // deletes nothing and leaves TipGenutzt false.
        const int zeile =
            TipEintragWaehlen(eintraege, auswahl_.antworten[std::size_t(auswahl_.RichtigePosition - 1)].Text);
        if (zeile >= 0) {
            // This is checked before the delete, because takeItem moves the rows below it up.
            const bool warGewaehlt = Antwortmoeglichkeiten_->currentRow() == zeile;
            delete Antwortmoeglichkeiten_->takeItem(zeile);
            // If the removed row was selected, nothing is selected afterwards, so antwortText
            // answers empty instead of with the row that moved up.
            if (warGewaehlt) {
                Antwortmoeglichkeiten_->setCurrentRow(-1);
                Antwortmoeglichkeiten_->clearSelection();
            }
            zustand().TipGenutzt = true;
        }
    }
    eingabeFokussieren();
}

void FrmMCAbfrage::pausiereEingabe(bool pausiert) {
    Antwortmoeglichkeiten_->setEnabled(!pausiert);
}

void FrmMCAbfrage::eingabeFokussieren() {
    // Focus is given only when the list can take it, that is when it is enabled and visible.
    if (Antwortmoeglichkeiten_->isEnabled() && Antwortmoeglichkeiten_->isVisible())
        Antwortmoeglichkeiten_->setFocus();
}

void FrmMCAbfrage::SetFonts() {
    ProgrammFontAnwenden(st_, {angabeFeld(), Antwortmoeglichkeiten_, anmerkungFeld()});
    // New fonts change the row heights, so the list is resized.
    listenhoeheSetzen();
}
