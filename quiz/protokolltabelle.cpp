/*
 * Table model over the protocol. fuellen stores, for each row, the index of a shown entry, and
 * data builds the cell text from that entry on each request through ProtokollZelle. The date form
 * changes only the displayed text of the date column: the edit role always holds the long form,
 * and the tooltip holds it when the column shows another form. Rows keep pointing at their stored
 * indices in the app state until fuellen runs again.
 */
#include "quiz/protokolltabelle.h"

#include "core/appstate.h"
#include "quiz/protokollzeile.h"
#include "widgets/masse.h"

namespace {

constexpr int ProzentSpalte = 8;
constexpr qint32 ProzentFarbe = 0x80FF;

} // namespace

ProtokollTabelle::ProtokollTabelle(const AppState& app, QObject* parent)
    : QAbstractTableModel(parent)
    , app_(app) {}

void ProtokollTabelle::fuellen(bool alleBenutzer) {
    // A full reset tells views that every row may differ.
    beginResetModel();
    eintraege_.clear();
    const int anzahl = qBound(0, app_.ProtokollAnzahl, AppState::MaxProtokollEintraege);
    eintraege_.reserve(anzahl);
    for (int i = 1; i <= anzahl; ++i) {
        if (ProtokollEintragGezeigt(app_.ProtokollEintraege[std::size_t(i)], app_.Benutzer, alleBenutzer))
            eintraege_.append(i);
    }
    endResetModel();
}

void ProtokollTabelle::setzeDatumsform(Datumsform form) {
    if (form == datumsform_)
        return;
    datumsform_ = form;
    // Only the date column changes; with no rows there is no valid range to report.
    if (!eintraege_.isEmpty())
        emit dataChanged(index(0, ProtokollDatumSpalte), index(rowCount() - 1, ProtokollDatumSpalte));
}

int ProtokollTabelle::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(eintraege_.size());
}

int ProtokollTabelle::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ProtokollSpalten;
}

QVariant ProtokollTabelle::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= eintraege_.size())
        return QVariant();
    const auto zelle = [this, &index](Datumsform form) {
        const ProtokollEintrag& e = app_.ProtokollEintraege[std::size_t(eintraege_.at(index.row()))];
        // Row numbers count shown rows from 1, so they stay consecutive under the user filter; for
        // example, the third shown entry reads 3 whatever its table index.
        return ProtokollZelle(e, index.column(), index.row() + 1, app_.AppLanguage, form);
    };
    switch (role) {
    case Qt::DisplayRole:
        return zelle(datumsform_);
    case Qt::EditRole:
        // The edit role holds the full date whatever form is displayed.
        return zelle(Datumsform::Lang);
    case Qt::ToolTipRole:
        return index.column() == ProtokollDatumSpalte && datumsform_ != Datumsform::Lang
                   ? QVariant(zelle(Datumsform::Lang))
                   : QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // Only the percent column gets a colour; every other column keeps the view's default.
        return index.column() == ProzentSpalte ? QVariant(vbFarbe(ProzentFarbe)) : QVariant();
    default:
        return QVariant();
    }
}

QVariant ProtokollTabelle::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole)
        return ProtokollSpaltenkopf(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}
