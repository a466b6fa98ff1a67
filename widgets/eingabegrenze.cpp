/*
 * Keeps a line edit's limit in two dynamic properties, the chosen limit and the length of a longer
 * text the program put in, and recomputes maxLength from both; a textChanged handler clears the
 * second once the text fits the limit again.
 */
#include "widgets/eingabegrenze.h"

#include "widgets/feldfuellen.h"

#include <QLineEdit>
#include <QVariant>
#include <algorithm>

namespace {

constexpr char Grenze[] = "eingabeGrenze";
constexpr char Gezeigt[] = "eingabeGezeigt"; // length of a longer text the program put in
constexpr int OhneGrenze = 32767;            // a line edit's own largest length

void anpassen(QLineEdit* feld) {
    const int grenze = feld->property(Grenze).toInt();
    const int gezeigt = feld->property(Gezeigt).toInt();
    // Example: limit 20 and shown 35 give maxLength 35; limit 0 gives 32767 whatever was shown.
    feld->setMaxLength(grenze > 0 ? std::min(std::max(grenze, gezeigt), OhneGrenze) : OhneGrenze);
}

} // namespace

void EingabeBegrenzen(QLineEdit* feld, int grenze) {
    // The handler is connected only on the first call, so calling again does not add further
    // handlers.
    const bool erstesMal = !feld->property(Grenze).isValid();
    feld->setProperty(Grenze, grenze);
    feld->setProperty(Gezeigt, int(std::min<qsizetype>(feld->text().size(), OhneGrenze)));
    anpassen(feld);
    if (erstesMal)
        QObject::connect(feld, &QLineEdit::textChanged, feld, [feld](const QString& text) {
            if (text.size() <= feld->property(Grenze).toInt() && feld->property(Gezeigt).toInt() > 0) {
                feld->setProperty(Gezeigt, 0);
                anpassen(feld);
            }
        });
}

void TextZeigen(QLineEdit* feld, const QString& text) {
    feld->setProperty(Gezeigt, int(std::min<qsizetype>(text.size(), OhneGrenze)));
    anpassen(feld);
    FeldFuellen(feld, text);
}
