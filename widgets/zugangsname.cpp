#include "widgets/zugangsname.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace {

const char* const fensterMerkmal = "morvFenster";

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

QAccessibleInterface* fensterZugang(const QString&, QObject* o) {
    if (!o || !o->isWidgetType() || !o->property(fensterMerkmal).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Window);
}

} // namespace

void NachBeschriftungBenennen(QWidget* feld, QLabel* beschriftung) {
    beschriftung->setBuddy(feld);
    feld->setAccessibleName(ohneKuerzel(beschriftung->text()));
}

void NachBeschriftungBenennen(QWidget* feld, QLineEdit* beschriftung) {
    feld->setAccessibleName(beschriftung->text());
    QObject::connect(beschriftung, &QLineEdit::textChanged, feld,
                     [feld](const QString& text) { feld->setAccessibleName(text); });
}

void NachTippBenennen(QWidget* feld) {
    feld->setAccessibleName(feld->toolTip());
}

void AlsFensterMelden(QWidget* fenster) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&fensterZugang);
        return true;
    }();
    Q_UNUSED(eingerichtet);
    fenster->setProperty(fensterMerkmal, true);
}
