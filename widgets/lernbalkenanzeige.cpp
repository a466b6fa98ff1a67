/*
 * Creates and paints the two learning bars. LernbalkenErzeugen makes each white, boxed back panel
 * with its state panel as a child. LernbalkenZeichnen colours the state panel by grade and derives
 * its width from the grade through LernbalkenBreite, working in twips. VokabelStatusAnzeigen finds
 * the panels by object name on a form, paints both bars and sets the quiz count.
 */
#include "widgets/lernbalkenanzeige.h"

#include "core/appstate.h"
#include "core/lernbalken.h"
#include "widgets/masse.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>

namespace {

QFrame* panel(QWidget* parent, const QString& name) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    // Auto-fill makes the palette's Window colour show as the panel background.
    f->setAutoFillBackground(true);
    return f;
}

} // namespace

Lernbalken LernbalkenErzeugen(QWidget* parent) {
    Lernbalken b;
    b.dnfBack = panel(parent, QStringLiteral("DNFBack"));
    b.dnfBack->setFrameShape(QFrame::Box);
    b.dnfState = panel(b.dnfBack, QStringLiteral("DNFState"));
    b.fndBack = panel(parent, QStringLiteral("FNDBack"));
    b.fndBack->setFrameShape(QFrame::Box);
    b.fndState = panel(b.fndBack, QStringLiteral("FNDState"));
    for (QFrame* f : {b.dnfBack, b.fndBack})
        hintergrundSetzen(f, Qt::white);
    return b;
}

void LernbalkenZeichnen(QWidget* back, QWidget* state, int note, const QString& text, bool sonstDunkelrot) {
    // A form lacking either panel of a bar is left untouched for that bar.
    if (!back || !state)
        return;
    if (sonstDunkelrot)
        hintergrundSetzen(state, vbFarbe(LektionsstatusFarbe(note)));
    else if (LernstatusFarbeBekannt(note))
        hintergrundSetzen(state, vbFarbe(LernstatusFarbe(note)));
    // Painting replaces the white set at creation with the colour BalkenHintergrund names.
    hintergrundSetzen(back, vbFarbe(BalkenHintergrund));
    back->setToolTip(text);
    state->setToolTip(text);
    // The back's pixel width goes to twips, LernbalkenNutzbreite gives the usable width, and
    // LernbalkenBreite gives the share for the grade; converted back to pixels, a negative width
    // clamps to 0.
    const qint64 nutz = LernbalkenNutzbreite(pixelZuTwipsX(back->width()));
    const int breite = std::max(0, twipsZuPixelX(LernbalkenBreite(nutz, note)));
    // The usable width leaves 30 twips of white at either side.
    const int rand = twipsZuPixelY(30);
    // Example at 96 dpi: 30 twips is 2 pixels, so a 20-pixel-high back gets a state panel at (2,
    // 2) that is 16 pixels high.
    state->setGeometry(twipsZuPixelX(30), rand, breite, std::max(0, back->height() - 2 * rand));
}

void VokabelStatusAnzeigen(QWidget* form, int noteFL, const QString& noteTextFL, int noteEN,
                           const QString& noteTextEN, int anzahlAbfragen) {
    if (!form)
        return;
    auto finde = [form](const char* name) { return form->findChild<QWidget*>(QLatin1String(name)); };
    LernbalkenZeichnen(finde("DNFBack"), finde("DNFState"), noteFL, noteTextFL, false);
    LernbalkenZeichnen(finde("FNDBack"), finde("FNDState"), noteEN, noteTextEN, false);
    if (auto* l = form->findChild<QLabel*>(QStringLiteral("lblAnzahlAbfragen")))
        l->setText(QString::number(anzahlAbfragen));
}

void VokabelStatusAnzeigen(QWidget* form, const AppState& app) {
    // Only indices 1 to size−1 are read; any other current index shows a quiz count of 0.
    const bool gueltig = app.AktuelleVokabel >= 1 && app.AktuelleVokabel < int(app.Vokabeln.size());
    VokabelStatusAnzeigen(form, app.VokabelNoteFL, app.VokabelNoteTextFL, app.VokabelNoteEN,
                          app.VokabelNoteTextEN,
                          gueltig ? app.Vokabeln[app.AktuelleVokabel].AnzahlAbfragen : 0);
}
