/*
 * Builds the layout that the workbook export and import dialogs share, and fills its file name and
 * column lists. aufbauen must run first: it creates every control and stores the worksheet
 * control, the sixth annotation entry and the check-box layout that the other methods use. A
 * dialog then adds its check boxes with kontrollkaestchen, and only after that calls
 * tabReihenfolge, which reads the list those calls built. spaltenSetzen, dateinameLaden and
 * dateiAuswaehlen fill the controls and can be called again after that.
 */
#include "words/mappenoberflaeche.h"

#include "basegui/programmsymbol.h"
#include "core/appstate.h"
#include "widgets/dialogknoepfe.h"
#include "widgets/feldfuellen.h"
#include "widgets/kopfband.h"
#include "widgets/symbole.h"
#include "widgets/tastenregel.h"
#include "widgets/zugangsname.h"
#include "words/mappendateiwahl.h"
#include "words/mappenregeln.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Creates a label under its design name, parented to `parent` but not yet in any layout, and
// passes it with the control it names to NachBeschriftungBenennen; the caller adds it to a layout.
QLabel* beschriftung(const QString& name, const QString& text, QWidget* fuer, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    NachBeschriftungBenennen(fuer, l);
    return l;
}

QComboBox* spaltenListe(const QString& name, QWidget* parent) {
    auto* l = new QComboBox(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

void MappenOberflaeche::aufbauen(QDialog* fenster, const QString& info, QWidget* blatt,
                                 const QString& ohneSpalte, const QString& aktionsText,
                                 const QString& aktionsName) {
    // Both are kept for later calls: spaltenSetzen appends ohneSpalte_ to the annotation list, and
    // tabReihenfolge puts blatt_ after the chooser button.
    ohneSpalte_ = ohneSpalte;
    blatt_ = blatt;
    auto* band = new KopfBand(info, fenster);

    dateiname = new QLineEdit(fenster);
    dateiname->setObjectName(QStringLiteral("Dateiname"));
    dateiname->setMinimumWidth(340);
    dateiWaehlen = new QToolButton(fenster);
    dateiWaehlen->setObjectName(QStringLiteral("DateiWaehlen"));
    dateiWaehlen->setToolTip(QStringLiteral("Select file name"));
    NachTippBenennen(dateiWaehlen);
    dateiWaehlen->setIcon(Symbol(QStringLiteral("datei")));
    dateiWaehlen->setAutoRaise(true);
    EnterDrueckt(dateiWaehlen);
    auto* datei = new QHBoxLayout;
    datei->addWidget(beschriftung(QStringLiteral("Label1"), QStringLiteral("Filename:"), dateiname, fenster));
    datei->addWidget(dateiname, 1);
    datei->addWidget(dateiWaehlen);

    felder = new QGroupBox(QStringLiteral("Fields:"), fenster);
    felder->setObjectName(QStringLiteral("frmFelder"));
    deuSpalte = spaltenListe(QStringLiteral("DeuSpalte"), felder);
    freSpalte = spaltenListe(QStringLiteral("FreSpalte"), felder);
    anmSpalte = spaltenListe(QStringLiteral("AnmSpalte"), felder);
    // The caller's worksheet control moves into the frame, so it sits in the grid with the three
    // column lists.
    blatt->setParent(felder);
    auto* raster = new QGridLayout;
    // Only the control column grows with the dialog; the labels keep their width.
    raster->setColumnStretch(1, 1);
    raster->addWidget(beschriftung(QStringLiteral("Label5"), QStringLiteral("Worksheet:"), blatt, felder), 0,
                      0);
    raster->addWidget(blatt, 0, 1);
    raster->addWidget(
        beschriftung(QStringLiteral("Label4"), QStringLiteral("English meaning:"), deuSpalte, felder), 1, 0);
    raster->addWidget(deuSpalte, 1, 1);
    raster->addWidget(beschriftung(QStringLiteral("Label3"), QStringLiteral("Foreign language meaning:"),
                                   freSpalte, felder),
                      2, 0);
    raster->addWidget(freSpalte, 2, 1);
    raster->addWidget(
        beschriftung(QStringLiteral("Label2"), QStringLiteral("Annotations:"), anmSpalte, felder), 3, 0);
    raster->addWidget(anmSpalte, 3, 1);
    // Empty until kontrollkaestchen fills it; it sits under the grid, so the check boxes follow
    // the lists in the order they are added.
    kaestchen_ = new QVBoxLayout;
    auto* rahmen = new QVBoxLayout(felder);
    rahmen->addLayout(raster);
    rahmen->addLayout(kaestchen_);

    aktion = DialogKnopf(aktionsText, aktionsName, fenster);
    abbrechen = DialogKnopf(QStringLiteral("C&ancel"), QStringLiteral("cmdAbbrechen"), fenster);
    hilfe = DialogKnopf(QStringLiteral("&Help"), QStringLiteral("cmdHelp"), fenster);

    QVBoxLayout* inhalt = DialogMitBand(fenster, band);
    inhalt->setSpacing(10);
    inhalt->addLayout(datei);
    inhalt->addWidget(felder);
    inhalt->addLayout(DialogKnopfreihe({aktion, abbrechen, hilfe}));
}

// Needs aufbauen first, because felder and kaestchen_ are null before it. The box is also kept in
// kaestchenListe_, so a box added after tabReihenfolge stays outside the keyboard order.
QCheckBox* MappenOberflaeche::kontrollkaestchen(const QString& name, const QString& text) {
    auto* k = new QCheckBox(text, felder);
    k->setObjectName(name);
    kaestchen_->addWidget(k);
    kaestchenListe_.append(k);
    return k;
}

void MappenOberflaeche::tabReihenfolge() {
    QList<QWidget*> reihe{dateiname, dateiWaehlen, blatt_, deuSpalte, freSpalte, anmSpalte};
    reihe += kaestchenListe_;
    reihe += {aktion, abbrechen, hilfe};
    TabReihenfolge(reihe);
    dateiname->setFocus();
}

void MappenOberflaeche::spaltenSetzen(int deu, int fre, int anm) {
    const QStringList spalten{QStringLiteral("Column A"), QStringLiteral("Column B"),
                              QStringLiteral("Column C"), QStringLiteral("Column D"),
                              QStringLiteral("Column E")};
    for (QComboBox* l : {deuSpalte, freSpalte, anmSpalte}) {
        // Clearing first lets repeated calls refill the lists without doubling them. Each list
        // gets columns A to E at indexes 0 to 4; only the annotation list also gets ohneSpalte_,
        // as index 5.
        l->clear();
        l->addItems(spalten);
    }
    anmSpalte->addItem(ohneSpalte_);
    // An index outside the list takes the default: deu 7 gives 0 (five entries), anm 5 is kept
    // (six entries), but fre 5 falls back to 1.
    const auto setzen = [](QComboBox* l, int index, int vorgabe) {
        l->setCurrentIndex(index >= 0 && index < l->count() ? index : vorgabe);
    };
    setzen(deuSpalte, deu, 0);
    setzen(freSpalte, fre, 1);
    setzen(anmSpalte, anm, 2);
}

void MappenOberflaeche::beschriften(QDialog* fenster, const QString& titel, const AppState& app) {
    fenster->setWindowIcon(ProgrammSymbol()); // the main window's icon
    fenster->setWindowTitle(titel + QStringLiteral(" [") + app.ui().gewaehlteSprache() +
                            QStringLiteral(" - ") + app.ui().gewaehlteLektion() + QStringLiteral("]"));
}

void MappenOberflaeche::dateinameLaden(const AppState& app, const QString& gespeichert,
                                       bool (*pruefen)(const QString&)) {
    // The stored name is made whole, then tested with the dialog's own rule; a failing name is
    // replaced by KeineDatei, which both the export and the import rule reject.
    FeldFuellen(dateiname, Mappenregeln::DateinameAusEinstellung(app, gespeichert));
    if (!pruefen(dateiname->text()))
        FeldFuellen(dateiname, Mappenregeln::KeineDatei);
}

void MappenOberflaeche::dateiAuswaehlen(QDialog* fenster, const AppState& app, bool speichern,
                                        const QString& filter, bool gueltig) {
    MappenDateiWunsch wunsch;
    wunsch.speichern = speichern;
    wunsch.titel = QStringLiteral("Select file ...");
    wunsch.filter = filter;
    // A name that passes the check is offered as it stands; otherwise the chooser starts at the
    // unit's name with ".xlsx" in the user folder.
    wunsch.startname = gueltig
                           ? dateiname->text()
                           : app.BenutzerPfad + u'/' + app.ui().gewaehlteLektion() + QStringLiteral(".xlsx");
    const QString gewaehlt = MappenDateiWaehlen(fenster, wunsch);
    // An empty result leaves the file name as it was.
    if (!gewaehlt.isEmpty())
        FeldFuellen(dateiname, gewaehlt);
}
