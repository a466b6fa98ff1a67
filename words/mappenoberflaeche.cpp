#include "words/mappenoberflaeche.h"

#include "basegui/programmsymbol.h"
#include "core/appstate.h"
#include "widgets/kopfband.h"
#include "widgets/symbole.h"
#include "widgets/tastenregel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* beschriftung(const QString& name, const QString& text, QWidget* fuer, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setBuddy(fuer);
    return l;
}

QComboBox* spaltenListe(const QString& name, QWidget* parent) {
    auto* l = new QComboBox(parent);
    l->setObjectName(name);
    return l;
}

QPushButton* knopf(const QString& name, const QString& text, QWidget* parent) {
    auto* k = new QPushButton(text, parent);
    k->setObjectName(name);
    return k;
}

} // namespace

void MappenOberflaeche::aufbauen(QDialog* fenster, const QString& info, QWidget* blatt,
                                 const QString& ohneSpalte, const QString& aktionsText,
                                 const QString& aktionsName) {
    ohneSpalte_ = ohneSpalte;
    blatt_ = blatt;
    auto* band = new KopfBand(info, fenster);

    dateiname = new QLineEdit(fenster);
    dateiname->setObjectName(QStringLiteral("Dateiname"));
    dateiname->setMinimumWidth(340);
    dateiWaehlen = new QToolButton(fenster);
    dateiWaehlen->setObjectName(QStringLiteral("DateiWaehlen"));
    dateiWaehlen->setToolTip(QStringLiteral("Select file name"));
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
    blatt->setParent(felder);
    auto* raster = new QGridLayout;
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
    kaestchen_ = new QVBoxLayout;
    auto* rahmen = new QVBoxLayout(felder);
    rahmen->addLayout(raster);
    rahmen->addLayout(kaestchen_);

    aktion = knopf(aktionsName, aktionsText, fenster);
    aktion->setDefault(true);
    abbrechen = knopf(QStringLiteral("cmdAbbrechen"), QStringLiteral("C&ancel"), fenster);
    hilfe = knopf(QStringLiteral("cmdHelp"), QStringLiteral("&Help"), fenster);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(aktion);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(hilfe);

    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(12, 12, 12, 12);
    inhalt->setSpacing(10);
    inhalt->addLayout(datei);
    inhalt->addWidget(felder);
    inhalt->addLayout(knoepfe);
    auto* gesamt = new QVBoxLayout(fenster);
    gesamt->setContentsMargins(0, 0, 0, 0);
    gesamt->setSpacing(0);
    gesamt->addWidget(band);
    gesamt->addLayout(inhalt);
    gesamt->setSizeConstraint(QLayout::SetFixedSize);
}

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
        l->clear();
        l->addItems(spalten);
    }
    anmSpalte->addItem(ohneSpalte_);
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

QString MappenOberflaeche::startname(const AppState& app, bool gueltig) const {
    return gueltig ? dateiname->text()
                   : app.BenutzerPfad + u'/' + app.ui().gewaehlteLektion() + QStringLiteral(".xlsx");
}
