#include "widgets/tastenregel.h"

#include <QDialog>
#include <QKeyEvent>
#include <QList>
#include <QWidget>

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

} // namespace

void EscapeOhneWirkung(QDialog* fenster) {
    fenster->installEventFilter(new EscapeSperre(fenster));
}

void TabReihenfolge(const QList<QWidget*>& reihe) {
    for (qsizetype i = 1; i < reihe.size(); ++i)
        QWidget::setTabOrder(reihe[i - 1], reihe[i]);
}
