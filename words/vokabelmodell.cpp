/*
 * A read-only table model that fuellen fills from AppState in one model reset. data serves column
 * 0 as the word number, column 1 as the learning-status picture (through BildRolle, a tooltip and
 * accessible text) and columns 2 to 4 as the two meanings and the annotation. The headings come
 * from DisplayUeberschriften and also set the column count.
 */
#include "words/vokabelmodell.h"

#include "core/appstate.h"
#include "core/lernwert.h"
#include "words/vokabeldisplaylogik.h"

namespace {

const QString lernfortschritt = QStringLiteral("Learning Progress");

} // namespace

void VokabelModell::fuellen(const AppState& app, int reihenfolge, bool anmerkungen, const QString& sprache) {
    // The reset makes attached views drop all indexes and selections before the rows are replaced.
    beginResetModel();
    kopf_ = DisplayUeberschriften(reihenfolge, sprache, anmerkungen);
    // Clamped to 0..MaxVokabeln; words are read from index 1 on, so entry 0 of app.Vokabeln is
    // never shown.
    const int anzahl = qBound(0, app.VokabelAnzahl, AppState::MaxVokabeln);
    // Read once, so every row's status is computed for the same day even if the fill crosses
    // midnight.
    const qint64 heute = HeuteTag();
    zeilen_.clear();
    zeilen_.reserve(std::size_t(anzahl));
    for (int i = 1; i <= anzahl; ++i) {
        const Vokabel& v = app.Vokabeln[std::size_t(i)];
        // Only 0 puts the foreign word on the left; any other value puts the English word there.
        const bool fremdZuerst = reihenfolge == 0;
        zeilen_.push_back(
            Zeile{fremdZuerst ? v.Fremdwort : v.Deutschwort, fremdZuerst ? v.Deutschwort : v.Fremdwort,
                  anmerkungen ? v.Anmerkung : QString(), LernstatusBildNr(v, app.Gewichte, heute)});
    }
    endResetModel();
}

int VokabelModell::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(zeilen_.size());
}

int VokabelModell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(kopf_.size());
}

QVariant VokabelModell::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(zeilen_.size()))
        return {};
    const Zeile& z = zeilen_[std::size_t(index.row())];
    const int spalte = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (spalte) {
        case 0:
            // Row 0 shows 1, matching the grid's row numbering.
            return QString::number(index.row() + 1);
        case 2:
            return z.links;
        case 3:
            return z.rechts;
        case 4:
            return z.anmerkung;
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        // Numbers stand right as the grid's general alignment puts them, words left.
        return int(Qt::AlignVCenter | (spalte == 0 ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ToolTipRole:
        return spalte == 1 ? QVariant(lernfortschritt) : QVariant();
    case Qt::AccessibleTextRole:
        // The picture in words; the other cells read as they show.
        return spalte == 1 ? QVariant(LernstatusText(z.bild)) : QVariant();
    case BildRolle:
        // 0 outside column 1, so the delegate draws no picture there.
        return spalte == 1 ? z.bild : 0;
    default:
        return {};
    }
}

QVariant VokabelModell::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections outside the heading list fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= kopf_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return kopf_.at(section);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter | Qt::AlignLeft);
    case Qt::ToolTipRole:
        return section == 1 ? QVariant(lernfortschritt) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags VokabelModell::flags(const QModelIndex& index) const {
    // Enabled and selectable, never editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
