/*
 * Builds named push buttons and lays them out in a right-aligned row whose first button becomes
 * the dialog's default.
 */
#include "widgets/dialogknoepfe.h"

#include <QHBoxLayout>
#include <QPushButton>

QPushButton* DialogKnopf(const QString& text, const QString& name, QWidget* eltern) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

QHBoxLayout* DialogKnopfreihe(std::initializer_list<QPushButton*> knoepfe) {
    auto* reihe = new QHBoxLayout;
    // The stretch before the buttons pushes them to the right edge.
    reihe->addStretch(1);
    for (QPushButton* k : knoepfe)
        reihe->addWidget(k);
    // An empty list gives a row with only the stretch and no default button.
    if (knoepfe.size() > 0)
        (*knoepfe.begin())->setDefault(true);
    return reihe;
}
