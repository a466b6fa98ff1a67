#pragma once

// Whether a window shows every control whole: each label, button, tab, column heading, combo box, line edit
// and spin box has at least the room its text asks for, each list's rows the height theirs ask for, and
// every control lies inside every widget it sits in, up to the window, so that nothing cuts it off (a
// scrolled area's view may, as the user scrolls to what lies outside).
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

namespace GanzSichtbar {

inline QString name(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// What a tab of the bar asks for (the bar keeps it to itself and its kind).
struct TabBreite : QTabBar {
    using QTabBar::tabSizeHint;
};
inline QSize tabNoetig(const QTabBar* t, int i) {
    constexpr auto frage = &TabBreite::tabSizeHint;
    return (t->*frage)(i);
}

inline QString masse(const QSize& s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// Inside every widget it sits in, up to the window; a scrolled area's view is the end of the search.
inline bool umschlossen(const QWidget* w, const QWidget* fenster) {
    QRect r = w->rect();
    for (const QWidget* c = w; c != fenster && c->parentWidget(); c = c->parentWidget()) {
        r.translate(c->pos());
        const QWidget* p = c->parentWidget();
        if (auto* flaeche = qobject_cast<const QAbstractScrollArea*>(p ? p->parentWidget() : nullptr);
            flaeche && flaeche->viewport() == p)
            return true;
        if (!p->rect().contains(r))
            return false;
    }
    return true;
}

// The first row of the list whose text is cut: lower than its text asks for, or narrower where the list
// can't be scrolled sideways to the rest.
inline QString knappeZeile(const QListView* liste) {
    const QAbstractItemModel* m = liste->model();
    if (!m)
        return {};
    const bool seitwaerts = liste->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    for (int i = 0; i < m->rowCount(liste->rootIndex()); ++i) {
        const QModelIndex zeile = m->index(i, liste->modelColumn(), liste->rootIndex());
        const QRect ort = liste->visualRect(zeile);
        if (liste->isRowHidden(i) || ort.isEmpty())
            continue;
        const QSize noetig = liste->sizeHintForIndex(zeile);
        if (ort.height() < noetig.height() || (!seitwaerts && ort.width() < noetig.width()))
            return QStringLiteral("row \"%1\" %2, needs %3")
                .arg(zeile.data().toString(), masse(ort.size()), masse(noetig));
    }
    return {};
}

// What the control's text needs beyond what it has; empty where it has enough.
inline QString zuKnapp(const QWidget* w) {
    if (auto* liste = qobject_cast<const QListView*>(w))
        return knappeZeile(liste);
    // The least a box needs to show its frame and a line of its text (a combo box: its items' text, as its
    // rule for its width has it; a spin box: its longest value).
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w)) {
        // A line edit that belongs to a combo box or a spin box is judged with it.
        if (qobject_cast<const QComboBox*>(w->parentWidget()) ||
            qobject_cast<const QAbstractSpinBox*>(w->parentWidget()))
            return {};
        const QSize noetig = w->minimumSizeHint();
        return w->width() >= noetig.width() && w->height() >= noetig.height()
                   ? QString()
                   : masse(w->size()) + QStringLiteral(", needs ") + masse(noetig);
    }
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() && l->pixmap().isNull())
            return {};
        if (l->wordWrap() && l->hasHeightForWidth()) {
            const int noetig = l->heightForWidth(l->width());
            return l->height() >= noetig ? QString()
                                         : QStringLiteral("%1 high, needs %2").arg(l->height()).arg(noetig);
        }
    } else if (auto* t = qobject_cast<const QTabBar*>(w)) {
        for (const QToolButton* pfeil : t->findChildren<QToolButton*>())
            if (pfeil->isVisible())
                return QStringLiteral("scroll arrows");
        for (int i = 0; i < t->count(); ++i)
            if (t->tabRect(i).width() < tabNoetig(t, i).width())
                return QStringLiteral("tab \"%1\" %2 wide, needs %3")
                    .arg(t->tabText(i))
                    .arg(t->tabRect(i).width())
                    .arg(tabNoetig(t, i).width());
        return {};
    } else if (auto* h = qobject_cast<const QHeaderView*>(w)) {
        QStringList knapp;
        for (int i = 0; i < h->count(); ++i) {
            const int noetig = h->orientation() == Qt::Horizontal ? h->sectionSizeHint(i) : 0;
            if (!h->isSectionHidden(i) && h->sectionSize(i) < noetig)
                knapp.append(
                    QStringLiteral("heading \"%1\" %2 wide, needs %3")
                        .arg(h->model() ? h->model()->headerData(i, h->orientation()).toString() : QString())
                        .arg(h->sectionSize(i))
                        .arg(noetig));
        }
        return knapp.join(QStringLiteral("; "));
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        // A button with a picture alone needs room for the picture.
        if (b->text().isEmpty())
            return b->width() >= b->iconSize().width() && b->height() >= b->iconSize().height()
                       ? QString()
                       : masse(b->size()) + QStringLiteral(", its picture ") + masse(b->iconSize());
    } else {
        return {};
    }
    QSize hint = w->sizeHint();
    // A push button's hint has a least width for every button with text; what its text needs may be less.
    if (auto* k = qobject_cast<const QPushButton*>(w)) {
        const QStyle* s = k->style();
        int breite = k->fontMetrics().size(Qt::TextShowMnemonic, k->text()).width() +
                     s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, k) +
                     2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, k);
        if (!k->icon().isNull())
            breite += k->iconSize().width() + 4;
        hint.setWidth(std::min(hint.width(), breite));
    }
    if (w->width() >= hint.width() && w->height() >= hint.height())
        return {};
    return masse(w->size()) + QStringLiteral(", needs ") + masse(hint);
}

// Every shown control that is cut, with what it lacks.
inline QStringList abgeschnitten(const QWidget* fenster) {
    QStringList befund;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || w->window() != fenster)
            continue;
        // A tab bar's arrows are judged with the bar.
        if (qobject_cast<const QTabBar*>(w->parentWidget()))
            continue;
        const QString knapp = zuKnapp(w);
        if (!knapp.isEmpty())
            befund.append(name(w) + QStringLiteral(": ") + knapp);
        else if ((qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
                  qobject_cast<const QTabBar*>(w) || qobject_cast<const QComboBox*>(w) ||
                  qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
                  qobject_cast<const QListView*>(w)) &&
                 !umschlossen(w, fenster))
            befund.append(name(w) + QStringLiteral(": outside what holds it"));
    }
    return befund;
}

} // namespace GanzSichtbar
