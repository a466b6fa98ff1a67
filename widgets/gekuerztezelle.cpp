/*
 * An event filter on an item view's viewport answers tool-tip events for cells whose display text
 * is wider than the room the cell has, by showing the whole text through KlartextTipp.
 * GekuerzteZellenZeigen installs it, and the filter is a child of the view, so the view deletes
 * it.
 */
#include "widgets/gekuerztezelle.h"

#include "widgets/klartext.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace {

class GekuerzteZelle : public QObject {
public:
    explicit GekuerzteZelle(QAbstractItemView* sicht)
        : QObject(sicht)
        , sicht_(sicht) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::ToolTip)
            return QObject::eventFilter(o, e);
        const auto* hilfe = static_cast<QHelpEvent*>(e);
        const QModelIndex zelle = sicht_->indexAt(hilfe->pos());
        // Returning false leaves a point outside any cell, or a cell with a tip of its own, to the
        // view's usual handling.
        if (!zelle.isValid() || !zelle.data(Qt::ToolTipRole).toString().isEmpty())
            return false;
        const QString text = zelle.data(Qt::DisplayRole).toString();
        const QRect platz = sicht_->visualRect(zelle);
        if (text.isEmpty() || !gekuerzt(zelle, platz))
            return false;
        // The cell's rectangle keeps the tip up only while the pointer stays in that cell;
        // returning true keeps the view from showing a tip of its own.
        QToolTip::showText(hilfe->globalPos(), KlartextTipp(text), sicht_->viewport(), platz);
        return true;
    }

private:
    // What the cell's delegate needs for the whole text, margins included, against what the cell has.
    bool gekuerzt(const QModelIndex& zelle, const QRect& platz) const {
        QStyleOptionViewItem option;
        option.initFrom(sicht_->viewport());
        option.font = sicht_->font();
        option.rect = platz;
        option.features |= QStyleOptionViewItem::HasDisplay;
        return sicht_->itemDelegateForIndex(zelle)->sizeHint(option, zelle).width() > platz.width();
    }

    QAbstractItemView* sicht_;
};

} // namespace

void GekuerzteZellenZeigen(QAbstractItemView* sicht) {
    sicht->viewport()->installEventFilter(new GekuerzteZelle(sicht));
}
