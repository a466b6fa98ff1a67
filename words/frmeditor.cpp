/*
 * Runs the word editor dialog. It joins the controls from EditorOberflaeche, the widget-free
 * decisions of EditorLogik and the shared AppState word table. laden picks add or modify mode, and
 * Aktualisiere_Eingabe fills the fields and counters from logik_.anzeige. Typing sets Geaendert.
 * Vokabeln_aendern cleans the input and commits it. The navigation buttons first ask whether to
 * take over open input, and closing asks whether to save the table. Keys go through
 * tasteVerarbeiten both from the dialog and from event filters on the fields and buttons, because
 * those controls see a key before the dialog does.
 */
#include "words/frmeditor.h"

#include "base/datum.h"
#include "base/uhr.h"
#include "core/appstate.h"
#include "core/dateitests.h"
#include "core/lektionsdatei.h"
#include "core/vokabeltabelle.h"
#include "widgets/dialograhmen.h"
#include "widgets/eingabegrenze.h"
#include "widgets/hilfe.h"
#include "widgets/klickbild.h"
#include "widgets/programmfont.h"
#include "widgets/sonderzeichenleiste.h"
#include "widgets/tastenregel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString titel = QStringLiteral("Word Editor");
const QString englisch = QStringLiteral("English:");

} // namespace

// The controls must exist before verbinden connects them, and laden fills them last.
frmEditor::frmEditor(AppState& app, QWidget* parent)
    : QDialog(parent)
    , app_(app) {
    setObjectName(QStringLiteral("frmEditor"));
    setWindowFlags(FesterDialogRahmen);
    o_.aufbauen(this);
    verbinden();
    EscapeOhneWirkung(this); // Exit and the close box close the editor
    laden();
}

void frmEditor::verbinden() {
    // The filter lets PageUp, PageDown and the other editor keys reach tasteVerarbeiten before the
    // line edit uses them. It also records which field last lost the focus.
    for (QLineEdit* f : {o_.aFeld, o_.bFeld, o_.zusatzFeld}) {
        f->installEventFilter(this);
        // Any text change sets the flag, including changes made in code. Aktualisiere_Eingabe and
        // laden clear it again after they fill the fields.
        connect(f, &QLineEdit::textChanged, this, [this] { logik_.Geaendert = true; });
    }
    for (QPushButton* k : {o_.aendern, o_.loeschen, o_.zurueck, o_.vor, o_.speichern, o_.beenden, o_.hilfe})
        k->installEventFilter(this);
    connect(o_.aendern, &QPushButton::clicked, this, &frmEditor::Aendern_Click);
    connect(o_.loeschen, &QPushButton::clicked, this, &frmEditor::Vokabel_loeschen_Click);
    connect(o_.zurueck, &QPushButton::clicked, this, &frmEditor::Eingabe_Zurueck_Click);
    connect(o_.vor, &QPushButton::clicked, this, &frmEditor::Eingabe_Vor_Click);
    connect(o_.speichern, &QPushButton::clicked, this, &frmEditor::Speichern_Click);
    connect(o_.hilfe, &QPushButton::clicked, this, &frmEditor::cmdHelp_Click);
    connect(o_.beenden, &QPushButton::clicked, this, &QWidget::close);
    // The switch toggles the bar: it shows the bar when the bar is hidden and hides it otherwise.
    connect(o_.szSchalter, &KlickBild::geklickt, this, [this] { ShowSZeichen(o_.szRahmen->isHidden()); });
    connect(o_.szRahmen, &SonderzeichenRahmen::knopfGeklickt, this,
            [this](int, const QString& zeichen) { sonderzeichenKlick(zeichen); });
    connect(o_.szRahmen, &SonderzeichenRahmen::bearbeitenGewuenscht, this, &frmEditor::sonderzeichenEditor);
}

// Resets all editor state, then chooses the mode. Opened directly, the editor adds a word at the
// end. Opened from the unit table with words present and a current word, it modifies that word;
// for example, 12 words with word 5 current show "Word 5 of 12". Otherwise it adds, with the
// current word set to 0.
void frmEditor::laden() {
    logik_ = EditorLogik{};
    const QString sprache = app_.ui().gewaehlteSprache();
    const QString lektion = app_.ui().gewaehlteLektion();
    // The captions lead to their fields by a mnemonic: an "&" in the language name is shown, not taken as
    // one.
    const QString sprachenName = QString(sprache).replace(u'&', QStringLiteral("&&")) + QStringLiteral(":");
    o_.name1->setText(app_.FremdDeutschEingabereihenfolge ? sprachenName : englisch);
    o_.name2->setText(app_.FremdDeutschEingabereihenfolge ? englisch : sprachenName);
    // Typing into the word fields is capped at the definitions' word limit, and the annotation
    // field at its own limit.
    for (QLineEdit* f : {o_.aFeld, o_.bFeld})
        EingabeBegrenzen(f, app_.MaxLenWordMeanings);
    EingabeBegrenzen(o_.zusatzFeld, app_.MaxLenWordAnnotation);

    if (!app_.EditorVonDisplay) {
        app_.AktuelleVokabel = app_.VokabelAnzahl;
        EditNeueVokabelSub(true);
    } else if (app_.VokabelAnzahl > 0 && app_.AktuelleVokabel != 0) {
        EditNeueVokabelSub(false);
    } else {
        app_.AktuelleVokabel = 0;
        EditNeueVokabelSub(true);
    }
    Aktualisiere_Eingabe();
    SpringenSteuerung(false);

    const QString beschriftung = titel + QStringLiteral(" [") + sprache + QStringLiteral(" - ") + lektion;
    // The title gets the write-protection mark unless the user agrees to remove it and
    // DateiattributSetzen returns 1.
    bool geschuetzt = IstSchreibgeschuetzt(app_.LektionPfad);
    if (geschuetzt) {
        const int antwort = app_.ui().meldung(
            QStringLiteral("This unit is write-protected. Your modifications can't be saved if "
                           "you don't remove the write-protection! Should the write-protection "
                           "be removed?"),
            UserInterface::YesNo | UserInterface::Exclamation, QStringLiteral("Remove Write-Protection?"));
        if (antwort == UserInterface::Yes)
            geschuetzt = DateiattributSetzen(app_, app_.LektionPfad, 0) != 1;
    }
    setWindowTitle(beschriftung + (geschuetzt ? QStringLiteral("] <WRITE-PROTECTED>") : QStringLiteral("]")));

    SetFonts();
    ShowSZeichen(SonderzeichenStatusLaden(this));
    // Filling and clearing the fields above can fire textChanged. Clearing the flag here means a
    // freshly opened editor counts as unedited.
    logik_.Geaendert = false;
}

QString frmEditor::statusText() const {
    return o_.statusPanel->text();
}

// A control takes the focus or triggers a beep only if it exists, is enabled and is not hidden.
bool frmEditor::bereit(const QWidget* w) {
    return w && w->isEnabled() && !w->isHidden();
}

// Field 2 is the second word field and 3 the annotation. Any other number, 1 included, gives the
// first field.
QLineEdit* frmEditor::feld(int nummer) const {
    switch (nummer) {
    case 2:
        return o_.bFeld;
    case 3:
        return o_.zusatzFeld;
    default:
        return o_.aFeld;
    }
}

void frmEditor::ersteFeldFokus() {
    if (bereit(o_.aFeld))
        o_.aFeld->setFocus();
}

// Beeps and also emits gepiept, so the beep can be observed from outside.
void frmEditor::piep() {
    QApplication::beep();
    emit gepiept();
}

int frmEditor::frage(const QString& text, int stil) {
    return app_.ui().meldung(text, stil, titel);
}

// Sets the flag that EditorLogik::vor and zurueck read, and relabels the arrows to match.
void frmEditor::SpringenSteuerung(bool springen) {
    logik_.SpringenModus = springen;
    o_.zurueck->setText(springen ? QStringLiteral("<<-") : QStringLiteral("<-"));
    o_.zurueck->setToolTip(springen ? QStringLiteral("First word") : QStringLiteral("Previous word"));
    o_.vor->setText(springen ? QStringLiteral("->>") : QStringLiteral("->"));
    o_.vor->setToolTip(springen ? QStringLiteral("New word") : QStringLiteral("Next word"));
}

void frmEditor::EditNeueVokabelSub(bool neu) {
    logik_.NeueVokabelModus = neu;
    o_.aendern->setText(neu ? QStringLiteral("&Add") : QStringLiteral("&Modify"));
    o_.rahmenVeraendern->setVisible(!neu);
    o_.rahmenHinzufuegen->setVisible(neu);
    // Only an existing word can be deleted, so Delete is off in add mode.
    o_.loeschen->setEnabled(!neu);
}

// The table is indexed by word number directly; the modify path accepts numbers 1 to
// VokabelAnzahl. Only the counter of the visible mode frame is updated.
void frmEditor::Aktualisiere_Eingabe() {
    const EditorLogik::Anzeige a = logik_.anzeige(app_.AktuelleVokabel, app_.VokabelAnzahl);
    if (a.wortZeigen) {
        const Vokabel& v = app_.Vokabeln[std::size_t(app_.AktuelleVokabel)];
        const bool fremdZuerst = app_.FremdDeutschEingabereihenfolge;
        TextZeigen(o_.aFeld, fremdZuerst ? v.Fremdwort : v.Deutschwort);
        TextZeigen(o_.bFeld, fremdZuerst ? v.Deutschwort : v.Fremdwort);
        TextZeigen(o_.zusatzFeld, v.Anmerkung);
    } else {
        o_.aFeld->clear();
        o_.bFeld->clear();
        o_.zusatzFeld->clear();
    }
    if (logik_.NeueVokabelModus) {
        o_.neueVokabelNr->setNum(a.neueNr);
    } else {
        o_.vokabelNr->setNum(a.nr);
        o_.vokabelnGesamt->setNum(a.gesamt);
    }
    o_.zurueck->setEnabled(a.zurueckAktiv);
    o_.vor->setEnabled(a.vorAktiv);
    // Filling the fields fired textChanged, so the flag is reset to mark the shown word as
    // unedited.
    logik_.Geaendert = false;
    o_.statusPanel->setText(a.status);
}

// Cleans all three fields and shows the cleaned text, so what the user sees is exactly what gets
// stored. Quotes become apostrophes, and line breaks and tabs become blanks.
bool frmEditor::Vokabeln_aendern() {
    for (QLineEdit* f : {o_.aFeld, o_.bFeld, o_.zusatzFeld})
        TextZeigen(f, EditorLogik::bereinigt(f->text()));

    // A word field that is empty or holds only blanks blocks the commit. A first field with no
    // text at all gets the focus; otherwise the second field does. The function returns false, and
    // nothing is stored.
    if (EditorLogik::leer(o_.aFeld->text()) || EditorLogik::leer(o_.bFeld->text())) {
        if (o_.aFeld->text().isEmpty()) {
            if (bereit(o_.aFeld)) {
                piep();
                o_.aFeld->setFocus();
            }
        } else {
            const auto* aktiv = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
            if (aktiv && aktiv->text() == o_.bFeld->text())
                piep();
            if (bereit(o_.bFeld))
                o_.bFeld->setFocus();
        }
        return false;
    }

    // With FremdDeutschEingabereihenfolge set, the first field holds the foreign word; otherwise
    // it holds the English one.
    const bool fremdZuerst = app_.FremdDeutschEingabereihenfolge;
    const QString fremd = (fremdZuerst ? o_.aFeld : o_.bFeld)->text();
    const QString deutsch = (fremdZuerst ? o_.bFeld : o_.aFeld)->text();
    const QString anmerkung = o_.zusatzFeld->text();

    if (!logik_.NeueVokabelModus) {
        // If the current number is outside the table, nothing is changed and the function reports
        // failure.
        if (app_.AktuelleVokabel < 1 || app_.AktuelleVokabel > app_.VokabelAnzahl)
            return false;
        Vokabel& v = app_.Vokabeln[std::size_t(app_.AktuelleVokabel)];
        const qint32 wort = app_.MaxLenWordMeanings;
        // A stored word longer than the limit may keep its length. For example, with a limit of 50
        // and a stored 60-character word, up to 60 characters are kept.
        v.Fremdwort = FeldGekuerzt(fremd, EditorLogik::aenderungsGrenze(wort, v.Fremdwort));
        v.Deutschwort = FeldGekuerzt(deutsch, EditorLogik::aenderungsGrenze(wort, v.Deutschwort));
        v.Anmerkung =
            FeldGekuerzt(anmerkung, EditorLogik::aenderungsGrenze(app_.MaxLenWordAnnotation, v.Anmerkung));
        v.LektionNr = -1;
        ersteFeldFokus();
    } else {
        // If VokabelHinzufuegen refuses, the unit is full. The typed text stays in the fields, and
        // the table is not marked as changed.
        if (!VokabelHinzufuegen(app_, fremd, deutsch, anmerkung)) {
            app_.ui().meldung(
                QStringLiteral("This unit already reached the maximum number (%1)! Create a new unit.")
                    .arg(app_.MaxWordsPerUnit),
                UserInterface::Critical, QStringLiteral("Entering words"));
            ersteFeldFokus();
            return false;
        }
        // This refreshes the add counter for the next word; the fields are then emptied for new
        // input.
        Aktualisiere_Eingabe();
        o_.aFeld->clear();
        o_.bFeld->clear();
        o_.zusatzFeld->clear();
        ersteFeldFokus();
    }
    // The input is now in the table: the fields count as unedited, and the table differs from the
    // file until a save.
    logik_.Geaendert = false;
    logik_.Ungespeichert = true;
    return true;
}

void frmEditor::Aendern_Click() {
    Vokabeln_aendern();
}

// Returns false when the pending step must stop: the user cancels, or a wanted commit fails. It
// asks only while both word fields hold edited text. "No" moves on and drops the input.
// hinzugefuegt reports whether the commit added a word, so a back step can count it.
bool frmEditor::uebernahmeFrage(bool& hinzugefuegt) {
    hinzugefuegt = false;
    if (!logik_.eingabeOffen(o_.aFeld->text(), o_.bFeld->text()))
        return true;
    const int antwort =
        frage(QStringLiteral("Take over last input?"), UserInterface::YesNoCancel | UserInterface::Question);
    if (antwort == UserInterface::Cancel) {
        if (logik_.SpringenModus)
            SpringenSteuerung(false);
        ersteFeldFokus();
        return false;
    }
    if (antwort == UserInterface::Yes && bereit(o_.aendern)) {
        const int vorher = app_.VokabelAnzahl;
        if (!Vokabeln_aendern())
            return false;
        hinzugefuegt = app_.VokabelAnzahl > vorher;
    }
    return true;
}

// A beep step changes nothing but the focus. Otherwise the editor moves to the new word, switches
// mode and shows it.
void frmEditor::schrittAusfuehren(const EditorLogik::Schritt& s) {
    if (s.piep) {
        piep();
        ersteFeldFokus();
        return;
    }
    app_.AktuelleVokabel = s.aktuelle;
    EditNeueVokabelSub(s.neuModus);
    Aktualisiere_Eingabe();
    ersteFeldFokus();
}

void frmEditor::Eingabe_Vor_Click() {
    bool hinzugefuegt = false;
    if (!uebernahmeFrage(hinzugefuegt))
        return;
    // The mode is read before the step because jump mode covers a single jump and ends right after
    // it.
    const bool springen = logik_.SpringenModus;
    schrittAusfuehren(logik_.vor(app_.AktuelleVokabel, app_.VokabelAnzahl));
    if (springen)
        SpringenSteuerung(false);
}

void frmEditor::Eingabe_Zurueck_Click() {
    bool hinzugefuegt = false;
    if (!uebernahmeFrage(hinzugefuegt))
        return;
    const bool springen = logik_.SpringenModus;
    schrittAusfuehren(logik_.zurueck(app_.AktuelleVokabel, app_.VokabelAnzahl, hinzugefuegt));
    if (springen)
        SpringenSteuerung(false);
}

// After the last word is deleted, only add mode is left.
void frmEditor::Vokabel_loeschen_Click() {
    VokabelLoeschen(app_);
    if (app_.VokabelAnzahl < 1)
        EditNeueVokabelSub(true);
    Aktualisiere_Eingabe();
    logik_.Ungespeichert = true;
    ersteFeldFokus();
}

// Stamps the change date; an empty unit also loses its last-queried date. Only a save returning 1
// clears the unsaved flag and updates the main window's count. If the editor was opened from the
// unit table, that table is told to refresh.
bool frmEditor::speichern() {
    app_.LektionGeaendertAm = datumAus(Jetzt());
    if (app_.VokabelAnzahl == 0)
        app_.LektionAbgefragtAm = KeinDatum;
    if (LektionSpeichern(app_) != 1)
        return false;
    logik_.Ungespeichert = false;
    ersteFeldFokus();
    app_.ui().vokabelAnzahlAnzeigen(app_.VokabelAnzahl);
    if (app_.EditorVonDisplay)
        emit displayAktualisieren();
    return true;
}

// The table is saved even after "No" or a failed commit, as it stands.
void frmEditor::Speichern_Click() {
    if (logik_.eingabeOffen(o_.aFeld->text(), o_.bFeld->text()) &&
        frage(QStringLiteral("Include last input?"), UserInterface::YesNo | UserInterface::Question) ==
            UserInterface::Yes)
        Vokabeln_aendern();
    speichern();
}

void frmEditor::cmdHelp_Click() {
    HilfeThemaZeigen(app_, 6);
}

// Decides whether the editor may close. If the table matches the file, the only question is about
// open input: "Yes" commits it and closes only if the save succeeds. If the table has unsaved
// changes, "No" reloads the unit from the file, which drops those changes, and closes. "Yes" may
// first include the open input, then closes only if the save succeeds.
bool frmEditor::schliessenErlaubt() {
    const bool offen = logik_.eingabeOffen(o_.aFeld->text(), o_.bFeld->text());
    if (!logik_.Ungespeichert) {
        if (!offen)
            return true;
        const int antwort = frage(QStringLiteral("Take over last input and save?"),
                                  UserInterface::YesNoCancel | UserInterface::Question);
        if (antwort == UserInterface::Cancel)
            return false;
        // A word that doesn't fit any more is dropped with its message; a failed save keeps the editor open.
        if (antwort == UserInterface::Yes && Vokabeln_aendern())
            return speichern();
        return true;
    }
    const int antwort = frage(QStringLiteral("Should the changes be saved?"),
                              UserInterface::YesNoCancel | UserInterface::Question);
    if (antwort == UserInterface::Cancel)
        return false;
    if (antwort == UserInterface::No) {
        LektionLaden(app_);
        return true;
    }
    if (offen) {
        if (frage(QStringLiteral("Include last input?"), UserInterface::YesNo | UserInterface::Question) ==
            UserInterface::Yes)
            Vokabeln_aendern();
        // Marks the input as handled, so a close attempt after a failed save does not ask about it
        // again.
        logik_.Geaendert = false;
    }
    return speichern();
}

// Once a close has been allowed, any later close event is accepted at once, without asking again.
void frmEditor::closeEvent(QCloseEvent* e) {
    if (geschlossen_) {
        e->accept();
        return;
    }
    if (!schliessenErlaubt()) {
        e->ignore();
        ersteFeldFokus();
        return;
    }
    geschlossen_ = true;
    // This resets the shared state the editor was opened with: the origin flag and the current
    // word.
    app_.EditorVonDisplay = false;
    app_.AktuelleVokabel = 1;
    app_.ui().vokabelAnzahlAnzeigen(app_.VokabelAnzahl);
    // The bar's visibility is stored so the next editor opens it the same way.
    SonderzeichenStatusSpeichern(this, !o_.szRahmen->isHidden());
    e->accept();
    QDialog::done(QDialog::Accepted);
}

// Escape and the other reject paths go through close, so the save questions in closeEvent still
// apply.
void frmEditor::reject() {
    close();
}

void frmEditor::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    ersteFeldFokus();
}

// Returns true when the key has been used up. Jump mode ends before the key's own action. Back and
// next keys click the button so the take-over question runs as usual, and a disabled button gives
// a beep instead.
bool frmEditor::tasteVerarbeiten(QKeyEvent* e) {
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (logik_.SpringenModus && EditorLogik::beendetSpringen(key, mods))
        SpringenSteuerung(false);
    switch (EditorLogik::taste(key, mods)) {
    case EditorLogik::Taste::SpringenUmschalten:
        SpringenSteuerung(!logik_.SpringenModus);
        return true;
    case EditorLogik::Taste::Zurueck:
        if (o_.zurueck->isEnabled())
            o_.zurueck->click();
        else
            piep();
        return true;
    case EditorLogik::Taste::Vor:
        if (o_.vor->isEnabled())
            o_.vor->click();
        else
            piep();
        return true;
    case EditorLogik::Taste::Weiter:
        break;
    }
    return false;
}

void frmEditor::keyPressEvent(QKeyEvent* e) {
    if (tasteVerarbeiten(e))
        return;
    QDialog::keyPressEvent(e);
}

// Key presses on the fields and buttons go through the same handling as keys on the dialog. A
// field's FocusOut records it as the target for special characters. Events always continue to the
// base filter unless a key was used up.
bool frmEditor::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && tasteVerarbeiten(static_cast<QKeyEvent*>(e)))
        return true;
    if (e->type() == QEvent::FocusOut) {
        if (o == o_.aFeld)
            logik_.LetztesFeld = 1;
        else if (o == o_.bFeld)
            logik_.LetztesFeld = 2;
        else if (o == o_.zusatzFeld)
            logik_.LetztesFeld = 3;
    }
    return QDialog::eventFilter(o, e);
}

void frmEditor::SetFonts() {
    ProgrammFontAnwenden(app_, {o_.aFeld, o_.bFeld, o_.zusatzFeld});
}

void frmEditor::ShowSZeichen(bool show) {
    LeisteUnterInhaltZeigen(app_, this, o_.inhalt, o_.szRahmen, show);
}

// If no special characters are defined, the click opens their editor instead of inserting one.
void frmEditor::sonderzeichenKlick(const QString& zeichen) {
    if (app_.Sonderzeichen.isEmpty()) {
        sonderzeichenEditor();
        return;
    }
    // The bar's buttons take no focus, so the field being typed in still has it.
    for (int nummer = 1; nummer <= 3; ++nummer) {
        // A field that still has the focus wins; otherwise the field that last lost the focus is
        // used.
        if (feld(nummer)->hasFocus())
            logik_.LetztesFeld = nummer;
    }
    QLineEdit* ziel = feld(logik_.LetztesFeld);
    if (bereit(ziel))
        ziel->setFocus();
    // The character goes in at the field's cursor, replacing any selected text.
    ziel->insert(zeichen);
}

// Records who called and that the call came from here, then signals; the receiver opens the
// editor.
void frmEditor::sonderzeichenEditor() {
    app_.SZEditorAufruf = true;
    app_.SZAufruferForm = this;
    emit sonderzeichenEditorGewuenscht();
}
