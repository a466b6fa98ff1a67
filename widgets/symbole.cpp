#include "widgets/symbole.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

static void symboleEinbinden() {
    Q_INIT_RESOURCE(symbole); // the pictures live in this static library
}

namespace {

QString pfad(const QString& name) {
    static const bool eingebunden = (symboleEinbinden(), true);
    Q_UNUSED(eingebunden);
    return QStringLiteral(":/symbole/") + name + QStringLiteral(".svg");
}

} // namespace

QPixmap SymbolBild(const QString& name, int groesse) {
    const qreal faktor = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap bild(QSize(groesse, groesse) * faktor);
    bild.fill(Qt::transparent);
    QSvgRenderer svg(pfad(name));
    if (svg.isValid()) {
        QPainter p(&bild);
        svg.render(&p);
    }
    bild.setDevicePixelRatio(faktor);
    return bild;
}

// Rendered by Qt's SVG icon engine when a size is first drawn, not at start.
QIcon Symbol(const QString& name) {
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, QIcon(pfad(name)));
    return *it;
}
