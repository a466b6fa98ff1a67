#include "widgets/zugangsname.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace {

const char* const fensterMerkmal = "morvFenster";
const char* const beschriftetMerkmal = "morvBeschriftet";

// A label that shows a word beside its caption is called by the caption; the word it shows is its value,
// and its description too, which screen readers read with the name.
class BeschriftetesLabel : public QAccessibleWidget {
public:
    explicit BeschriftetesLabel(QLabel* l)
        : QAccessibleWidget(l, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || t == QAccessible::Description)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// "&Filename:" reads "Filename:", "A && B" reads "A & B".
QString ohneKuerzel(const QString& text) {
    QString aus;
    aus.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&') {
            aus += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == u'&') {
            aus += u'&';
            ++i;
        }
    }
    return aus;
}

QAccessibleInterface* eigenerZugang(const QString&, QObject* o) {
    if (!o || !o->isWidgetType())
        return nullptr;
    if (o->property(fensterMerkmal).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Window);
    if (auto* l = qobject_cast<QLabel*>(o); l && l->property(beschriftetMerkmal).toBool())
        return new BeschriftetesLabel(l);
    return nullptr;
}

// Before anything asks for the interface of a widget marked here: Qt keeps the first it made.
void zugangEinrichten() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&eigenerZugang);
        return true;
    }();
    Q_UNUSED(eingerichtet);
}

} // namespace

void NachBeschriftungBenennen(QWidget* feld, QLabel* beschriftung) {
    beschriftung->setBuddy(feld);
    feld->setAccessibleName(ohneKuerzel(beschriftung->text()));
}

void NachBeschriftungBenennen(QWidget* feld, QLineEdit* beschriftung) {
    if (qobject_cast<QLabel*>(feld)) {
        zugangEinrichten();
        feld->setProperty(beschriftetMerkmal, true);
    }
    feld->setAccessibleName(beschriftung->text());
    QObject::connect(beschriftung, &QLineEdit::textChanged, feld,
                     [feld](const QString& text) { feld->setAccessibleName(text); });
}

void NachTippBenennen(QWidget* feld) {
    feld->setAccessibleName(feld->toolTip());
}

void AlsFensterMelden(QWidget* fenster) {
    zugangEinrichten();
    fenster->setProperty(fensterMerkmal, true);
}
