#include "quiz/beschriftungsfeld.h"

#include "widgets/zugangsname.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace {

void breiteAnpassen(QLineEdit* e) {
    // The box's own margins on either side of the text, and a little room for the cursor.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(e->text()) + 10);
    e->setCursorPosition(0);
}

} // namespace

QLineEdit* Beschriftungsfeld(QWidget* parent, const QString& name, const QString& text, const QColor& grund) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFrame(false);
    e->setFocusPolicy(Qt::NoFocus);
    AlsBeschriftungMelden(e);
    e->setAutoFillBackground(true);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, grund);
    e->setPalette(p);
    breiteAnpassen(e);
    QObject::connect(e, &QLineEdit::textChanged, e, [e] { breiteAnpassen(e); });
    return e;
}
