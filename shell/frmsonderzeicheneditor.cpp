/*
 * Edits the character list kept in app_.Sonderzeichen as one string. LoadList splits that string
 * into characters as the user sees them, one list item each. Add, Remove and Reset change only the
 * list and set ListeGeaendert_. SaveChanges joins the items back into the string, saves the
 * settings and rebuilds the calling bar if there is one. Every close passes through done(), which
 * asks about unsaved work first and then clears the caller record held in AppState.
 */
#include "shell/frmsonderzeicheneditor.h"

#include "core/appstate.h"
#include "core/einstellungen.h"
#include "core/schriftzeichen.h"
#include "widgets/dialogknoepfe.h"
#include "widgets/dialograhmen.h"
#include "widgets/hilfe.h"
#include "widgets/kopfband.h"
#include "widgets/programmfont.h"
#include "widgets/symbole.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Help topic that the Help button opens.
constexpr int hilfeThema = 24;
// Shared by the two prompts that offer to add the text box contents, in SaveChanges and in done().
const QString titelHinzufuegen = QStringLiteral("Add Peculiars?");

} // namespace

// The dialog gets no Qt parent; the main window is only handed to HauptfensterDialogRahmen.
FrmSonderzeichenEditor::FrmSonderzeichenEditor(AppState& app, QWidget* hauptfenster)
    : QDialog(nullptr)
    , app_(app) {
    setObjectName(QStringLiteral("frmSonderzeichenEditor"));
    setWindowTitle(QStringLiteral("Adjust peculiars"));
    HauptfensterDialogRahmen(this, hauptfenster);

    auto* kopf = new KopfBand(QStringLiteral("Here you can add or remove peculiars"), this);

    SZListe_ = new QListWidget(this);
    SZListe_->setObjectName(QStringLiteral("SZListe"));
    SZListe_->setAccessibleName(QStringLiteral("Peculiars"));
    SZListe_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Characters side by side, row after row, large enough to tell them apart.
    SZListe_->setFlow(QListView::LeftToRight);
    SZListe_->setWrapping(true);
    SZListe_->setResizeMode(QListView::Adjust);
    SZListe_->setUniformItemSizes(true);
    SZListe_->setGridSize(QSize(34, 34));
    QFont gross = SZListe_->font();
    gross.setPointSize(14);
    SZListe_->setFont(gross);
    // With the 34-pixel grid this leaves room for 12 characters across and 4 rows: 12*34+8 = 416
    // by 4*34+8 = 144 pixels.
    SZListe_->setMinimumSize(12 * 34 + 8, 4 * 34 + 8);
    // The filter handles the Delete and Select All keys on the list.
    SZListe_->installEventFilter(this);

    auto* fraMove = new QGroupBox(this);
    fraMove->setObjectName(QStringLiteral("fraMove"));
    auto* neu = new QLabel(QStringLiteral("New Peculiars:"), fraMove);
    txtNew_ = new QLineEdit(fraMove);
    txtNew_->setObjectName(QStringLiteral("txtNew"));
    neu->setBuddy(txtNew_);
    auto* imgInfo = new QLabel(fraMove);
    imgInfo->setObjectName(QStringLiteral("imgInfo"));
    imgInfo->setPixmap(SymbolBild(QStringLiteral("info"), 16));
    imgInfo->setAlignment(Qt::AlignTop);
    auto* beschreibung =
        new QLabel(QStringLiteral("Copy the peculiars e.g. out of the Windows-Charmap or out of "
                                  "a document that includes the wanted peculiar."),
                   fraMove);
    beschreibung->setObjectName(QStringLiteral("lblBeschreibung"));
    beschreibung->setWordWrap(true);
    auto* add = DialogKnopf(QStringLiteral("&Add"), QStringLiteral("cmdAdd"), fraMove);
    cmdRemove_ = DialogKnopf(QStringLiteral("Remove"), QStringLiteral("cmdRemove"), fraMove);
    auto* reset = DialogKnopf(QStringLiteral("Reset"), QStringLiteral("cmdReset"), fraMove);
    auto* raster = new QGridLayout(fraMove);
    raster->addWidget(neu, 0, 0);
    raster->addWidget(txtNew_, 0, 1);
    raster->addWidget(add, 0, 2);
    raster->addWidget(imgInfo, 1, 0, Qt::AlignRight | Qt::AlignTop);
    raster->addWidget(beschreibung, 1, 1);
    auto* listenKnoepfe = new QVBoxLayout;
    listenKnoepfe->addWidget(cmdRemove_);
    listenKnoepfe->addWidget(reset);
    raster->addLayout(listenKnoepfe, 1, 2, Qt::AlignTop);
    raster->setColumnStretch(1, 1);

    auto* ok = DialogKnopf(QStringLiteral("&OK"), QStringLiteral("cmdOK"), this);
    auto* exit = DialogKnopf(QStringLiteral("C&ancel"), QStringLiteral("cmdExit"), this);
    auto* hilfe = DialogKnopf(QStringLiteral("Hel&p"), QStringLiteral("cmdHelp"), this);

    QVBoxLayout* innen = DialogMitBandEng(this, kopf);
    innen->addWidget(SZListe_, 1);
    innen->addWidget(fraMove);
    innen->addLayout(DialogKnopfreihe({ok, exit, hilfe}));

    connect(add, &QPushButton::clicked, this, &FrmSonderzeichenEditor::cmdAdd_Click);
    connect(cmdRemove_, &QPushButton::clicked, this, &FrmSonderzeichenEditor::cmdRemove_Click);
    connect(reset, &QPushButton::clicked, this, &FrmSonderzeichenEditor::cmdReset_Click);
    connect(ok, &QPushButton::clicked, this, &FrmSonderzeichenEditor::cmdOK_Click);
    connect(exit, &QPushButton::clicked, this, &FrmSonderzeichenEditor::reject);
    connect(hilfe, &QPushButton::clicked, this, [this] { HilfeThemaZeigen(app_, hilfeThema); });
    // Every edit of the box, typed or pasted, is trimmed to the limit at once.
    connect(txtNew_, &QLineEdit::textChanged, this, &FrmSonderzeichenEditor::eingabeBegrenzen);

    SetFonts();
    LoadList(app_.Sonderzeichen);
    // The first load counts as no change. LoadList never touches the flag, so Reset has to set it
    // itself.
    ListeGeaendert_ = false;
}

void FrmSonderzeichenEditor::SetFonts() {
    ProgrammFontAnwenden(app_, {SZListe_, txtNew_});
}

// The old items are dropped first, so loading always replaces the list and never appends to it.
void FrmSonderzeichenEditor::LoadList(const QString& zeichen) {
    SZListe_->clear();
    for (const QString& z : SchriftzeichenListe(zeichen))
        anhaengen(z);
}

void FrmSonderzeichenEditor::anhaengen(const QString& zeichen) {
    auto* eintrag = new QListWidgetItem(zeichen, SZListe_);
    eintrag->setTextAlignment(Qt::AlignCenter);
    // Items are 4 pixels smaller than the grid cell, which leaves a small gap between neighbours.
    eintrag->setSizeHint(SZListe_->gridSize() - QSize(4, 4));
}

// Entries come back in list order, which is the order SaveChanges joins them in.
QStringList FrmSonderzeichenEditor::eintraege() const {
    QStringList l;
    for (int i = 0; i < SZListe_->count(); ++i)
        l.append(SZListe_->item(i)->text());
    return l;
}

// A limit of 0 or less from the definitions limits nothing.
bool FrmSonderzeichenEditor::voll() const {
    return app_.MaxPeculiars > 0 && SZListe_->count() >= app_.MaxPeculiars;
}

// The box takes at most MaxPeculiars characters, counted as the user sees them.
void FrmSonderzeichenEditor::eingabeBegrenzen() {
    // The limit counts characters, not string length, so a character built from several code units
    // counts as one. With MaxPeculiars 5 and 7 characters pasted, the text is cut to the first 5.
    // The setText below fires textChanged again, and that call returns here because the count is
    // now 5.
    if (app_.MaxPeculiars <= 0 || SchriftzeichenAnzahl(txtNew_->text()) <= app_.MaxPeculiars)
        return;
    const int stelle = txtNew_->cursorPosition();
    txtNew_->setText(SchriftzeichenAnfang(txtNew_->text(), app_.MaxPeculiars));
    // The cursor stays where it was unless the shorter text now ends before that point.
    txtNew_->setCursorPosition(qMin(stelle, int(txtNew_->text().size())));
}

void FrmSonderzeichenEditor::cmdAdd_Click() {
    if (txtNew_->text().isEmpty()) {
        app_.ui().meldung(QStringLiteral("You haven't entered any new peculiars in the textbox!"),
                          UserInterface::Critical, QStringLiteral("Add peculiars"));
        return;
    }
    bool zuViele = false;
    // Once the list is full, the remaining characters are skipped and only marked. For example,
    // with 48 entries, a limit of 50 and 3 new characters, two are added and the third triggers
    // the message.
    for (const QString& z : SchriftzeichenListe(txtNew_->text())) {
        if (voll()) {
            zuViele = true;
            continue;
        }
        anhaengen(z);
        ListeGeaendert_ = true;
    }
    // The box is emptied only when every character fit; otherwise the text stays so the user can
    // see what was left out.
    if (!zuViele) {
        txtNew_->clear();
        return;
    }
    app_.ui().meldung(QStringLiteral("You can maximally create ") + QString::number(app_.MaxPeculiars) +
                          QStringLiteral(" peculiars!"),
                      UserInterface::Critical, QStringLiteral("Too much peculiars!"));
}

void FrmSonderzeichenEditor::cmdRemove_Click() {
    bool entfernt = false;
    // The loop runs backwards, so takeItem never shifts the index of an item not yet visited.
    for (int i = SZListe_->count() - 1; i >= 0; --i) {
        if (SZListe_->item(i)->isSelected()) {
            // takeItem only unlinks the item from the list; the delete frees it.
            delete SZListe_->takeItem(i);
            entfernt = true;
        }
    }
    if (entfernt) {
        ListeGeaendert_ = true;
        return;
    }
    app_.ui().meldung(QStringLiteral("You have to select peculiars first to remove them then."),
                      UserInterface::Critical, QStringLiteral("Remove peculiars"));
}

void FrmSonderzeichenEditor::cmdReset_Click() {
    if (app_.ui().loeschfrage(QStringLiteral("Do you really want to reset the peculiars?"),
                              UserInterface::YesNo | UserInterface::Question, QStringLiteral("Reset?"),
                              0) != UserInterface::Yes)
        return;
    // The defaults replace the list, but nothing is saved until SaveChanges.
    LoadList(app_.DefaultPeculiars);
    ListeGeaendert_ = true;
}

void FrmSonderzeichenEditor::SaveChanges() {
    // The offer is made only while there is room. cmdAdd_Click may still add just part of the text
    // if the limit is reached partway.
    if (!txtNew_->text().isEmpty() && !voll() &&
        app_.ui().meldung(QStringLiteral("Should the entered peculiars be added before saving?"),
                          UserInterface::YesNo | UserInterface::Question,
                          titelHinzufuegen) == UserInterface::Yes)
        cmdAdd_Click();
    // The characters are joined with no separator; LoadList splits them apart again by character.
    app_.Sonderzeichen = eintraege().join(QString());
    EinstellungenSpeichern(app_);
    ListeGeaendert_ = false;
    // The bar is rebuilt only when the editor was opened from one and that window is still
    // recorded.
    if (!app_.SZEditorAufruf || !app_.SZAufruferForm)
        return;
    // The calling window's bar is rebuilt in its present state; a caller without one is left alone.
    QObject* aufrufer = app_.SZAufruferForm;
    if (auto* rahmen = aufrufer->findChild<QWidget*>(QStringLiteral("SZFrame")))
        QMetaObject::invokeMethod(aufrufer, "ShowSZeichen", Q_ARG(bool, !rahmen->isHidden()));
}

// SaveChanges clears ListeGeaendert_, so the done() that accept() calls skips the save question.
void FrmSonderzeichenEditor::cmdOK_Click() {
    SaveChanges();
    accept();
}

// Run on every close, so the record never points at this caller once the editor is gone.
void FrmSonderzeichenEditor::aufruferVergessen() {
    app_.SZEditorAufruf = false;
    app_.SZAufruferForm = nullptr;
}

void FrmSonderzeichenEditor::done(int r) {
    constexpr int jaNeinAbbruch = UserInterface::YesNoCancel | UserInterface::Question;
    // Unsaved list changes take priority; the text box is asked about only when the list itself is
    // unchanged. Yes saves, No closes without saving, and Cancel returns before QDialog::done, so
    // the dialog stays open.
    if (ListeGeaendert_) {
        const int antwort =
            app_.ui().meldung(QStringLiteral("Do you want to save your changes before you exit?"),
                              jaNeinAbbruch, QStringLiteral("Save Modifications?"));
        if (antwort == UserInterface::Cancel)
            return;
        if (antwort == UserInterface::Yes)
            SaveChanges();
    } else if (!txtNew_->text().isEmpty() && !voll()) {
        const int antwort =
            app_.ui().meldung(QStringLiteral("Should the entered peculiars be added and saved?"),
                              jaNeinAbbruch, titelHinzufuegen);
        if (antwort == UserInterface::Cancel)
            return;
        if (antwort == UserInterface::Yes) {
            // The box is cleared even when some characters did not fit. SaveChanges then sees it
            // empty and does not ask again.
            cmdAdd_Click();
            txtNew_->clear();
            SaveChanges();
        }
    }
    // Reached on Yes or No in either prompt, and whenever there was nothing to ask.
    aufruferVergessen();
    QDialog::done(r);
}

bool FrmSonderzeichenEditor::eventFilter(QObject* o, QEvent* e) {
    // Both keys are consumed even when they do nothing: Delete while Remove is disabled, or Select
    // All on an empty list.
    if (o == SZListe_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete) {
            if (cmdRemove_->isEnabled())
                cmdRemove_Click();
            return true;
        }
        if (k->matches(QKeySequence::SelectAll)) {
            if (SZListe_->count() > 0)
                SZListe_->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
