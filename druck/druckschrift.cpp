#include "druck/druckschrift.h"

namespace {

int schluessel(const DruckSchriftart& s) {
    return s.groesse * 2 + (s.fett ? 1 : 0); // underlining changes no width
}

} // namespace

QFont DruckFont(const QString& familie, const DruckSchriftart& schrift) {
    QFont f(familie);
    f.setPixelSize(qMax(1, schrift.groesse * 20)); // 20 twips to the point
    f.setBold(schrift.fett);
    f.setUnderline(schrift.unterstrichen);
    // Hinting would round widths for the screen; printed and measured widths must agree.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

Druckschrift::Druckschrift(QString familie)
    : familie_(std::move(familie)) {}

const QFontMetricsF& Druckschrift::metrik(const DruckSchriftart& schrift) const {
    const int k = schluessel(schrift);
    auto it = metriken_.find(k);
    if (it == metriken_.end())
        it = metriken_.insert(k, QFontMetricsF(DruckFont(familie_, schrift)));
    return *it;
}

double Druckschrift::breite(const QString& text, const DruckSchriftart& schrift) const {
    return metrik(schrift).horizontalAdvance(text);
}

double Druckschrift::zeilenhoehe(const DruckSchriftart& schrift) const {
    return metrik(schrift).lineSpacing();
}
