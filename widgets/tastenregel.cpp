/*
 * Keyboard rules for dialogs, set up as event filters or focus policies: Escape swallowed, Enter
 * limited to the focused push button or made to click a chosen button, a fixed tab order, and tab
 * stops only on the checked option of a group. Each filter is parented to the widget it watches.
 */
#include "widgets/tastenregel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>

namespace {

class EscapeSperre : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Escape that no control took reaches the dialog, which would reject itself.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            e->accept();
            return true;
        }
        return QObject::eventFilter(o, e);
    }
};

class EnterNurAufKnopf : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return QObject::eventFilter(o, e);
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste != Qt::Key_Return && taste != Qt::Key_Enter)
            return QObject::eventFilter(o, e);
        // Enter that no control took reaches the window: only a focused button answers it.
        if (auto* knopf = qobject_cast<QPushButton*>(static_cast<QWidget*>(o)->focusWidget());
            knopf && knopf->isEnabled())
            knopf->click();
        // Enter and Return are eaten even when no enabled push button has the focus, so no default
        // button can react.
        return true;
    }
};

class EnterKlick : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int taste = static_cast<QKeyEvent*>(e)->key();
            if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
                // EnterDrueckt installs this filter only on buttons, so the cast holds.
                static_cast<QAbstractButton*>(o)->click();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};

// Only the checked option takes the focus by Tab; a group with none checked is entered at its first.
void optionenFokussierbar(const QList<QRadioButton*>& gruppe) {
    const bool eineGewaehlt =
        std::any_of(gruppe.begin(), gruppe.end(), [](auto* o) { return o->isChecked(); });
    for (QRadioButton* o : gruppe)
        o->setFocusPolicy(!eineGewaehlt || o->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

void EscapeOhneWirkung(QDialog* fenster) {
    fenster->installEventFilter(new EscapeSperre(fenster));
}

void TabReihenfolge(const QList<QWidget*>& reihe) {
    // Each widget is linked to the one before it; a list of fewer than two widgets sets nothing.
    for (qsizetype i = 1; i < reihe.size(); ++i)
        QWidget::setTabOrder(reihe[i - 1], reihe[i]);
}

void OhneVorgabeknopf(QDialog* fenster) {
    for (QPushButton* k : fenster->findChildren<QPushButton*>())
        k->setAutoDefault(false);
    fenster->installEventFilter(new EnterNurAufKnopf(fenster));
}

void EnterDrueckt(QAbstractButton* knopf) {
    knopf->installEventFilter(new EnterKlick(knopf));
}

void FokusAufGewaehlterOption(QWidget* fenster) {
    QHash<const QObject*, QList<QRadioButton*>> gruppen;
    for (QRadioButton* o : fenster->findChildren<QRadioButton*>()) {
        // Buttons are grouped by their button group, or by their parent when they are
        // auto-exclusive; a radio button that is neither keeps its own policy.
        if (o->group())
            gruppen[o->group()].append(o);
        else if (o->autoExclusive())
            gruppen[o->parent()].append(o);
    }
    for (const QList<QRadioButton*>& gruppe : std::as_const(gruppen)) {
        optionenFokussierbar(gruppe);
        for (QRadioButton* o : gruppe)
            QObject::connect(o, &QAbstractButton::toggled, o, [gruppe] { optionenFokussierbar(gruppe); });
    }
}
