#pragma once

#include "core/allgemeinesdatum.h"

#include <QAbstractTableModel>
#include <QList>

class AppState;
struct ProtokollEintrag;

// The protocol viewer's table: one row per shown entry of the protocol table, oldest first. Cell texts
// are made when the view asks for them, so filling it costs no more than choosing the rows.
class ProtokollTabelle : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ProtokollTabelle(const AppState& app, QObject* parent = nullptr);

    // Chooses the rows anew from the protocol table.
    void fuellen(bool alleBenutzer);
    // The form the date column shows its dates in; the edit role, and the tip where the column shows
    // another, hold the long form.
    void setzeDatumsform(Datumsform form);
    Datumsform datumsform() const { return datumsform_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const AppState& app_;
    QList<int> eintraege_; // index into ProtokollEintraege of each shown row
    Datumsform datumsform_ = Datumsform::Lang;
};
