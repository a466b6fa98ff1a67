#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class AppState;

// The unit table's contents: one row per word of the loaded unit, in table order, with its number, its
// learning-status picture, the two meanings in the display order and, when shown, the annotation. A fill
// takes everything the grid shows at once, so the grid keeps showing the table as it was filled.
class VokabelModell : public QAbstractTableModel {
    Q_OBJECT
public:
    // The learning-status picture of a row: 1 to 3, or 0 for none.
    static constexpr int BildRolle = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // Words 1 to VokabelAnzahl; the learning status is computed for the one day the fill reads.
    void fuellen(const AppState& app, int reihenfolge, bool anmerkungen, const QString& sprache);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Zeile {
        QString links;
        QString rechts;
        QString anmerkung;
        int bild = 0;
    };
    std::vector<Zeile> zeilen_;
    QStringList kopf_ = QStringList{QStringLiteral("No."), QStringLiteral("LP:"), QString(), QString()};
};
