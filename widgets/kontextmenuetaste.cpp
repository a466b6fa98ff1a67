/*
 * Installs one application-wide event filter. It turns Shift+F10 on any widget other than a menu
 * into a keyboard context-menu event at the widget's input cursor, and swallows the key.
 */
#include "widgets/kontextmenuetaste.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace {

class ShiftF10 : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Menus keep their key handling: an open popup gets no context-menu event from this.
        if (e->type() != QEvent::KeyPress || !o->isWidgetType() || qobject_cast<QMenu*>(o))
            return QObject::eventFilter(o, e);
        const auto* taste = static_cast<QKeyEvent*>(e);
        // Only Shift may be held, with the keypad flag ignored, so Ctrl+Shift+F10 passes through
        // untouched.
        if (taste->key() != Qt::Key_F10 || (taste->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return QObject::eventFilter(o, e);
        // Where Qt places the Menu key's event: the middle of the control's text cursor, or of the control.
        auto* w = static_cast<QWidget*>(o);
        const QPoint ort = w->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menue(QContextMenuEvent::Keyboard, ort, w->mapToGlobal(ort), taste->modifiers());
        QApplication::sendEvent(w, &menue);
        // Returning true swallows the key, so the widget never sees Shift+F10 itself.
        return true;
    }
};

} // namespace

void KontextmenueTasteEinrichten() {
    // The QPointer turns null when the filter dies with qApp, so a later application gets a new
    // one; with no application, nothing is set up.
    static QPointer<ShiftF10> filter;
    if (filter || !qApp)
        return;
    filter = new ShiftF10(qApp);
    qApp->installEventFilter(filter);
}
