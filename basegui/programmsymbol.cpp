#include "basegui/programmsymbol.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

static void symbolEinbinden() {
    Q_INIT_RESOURCE(programmsymbol); // the picture lives in this static library
}

QIcon ProgrammSymbol() {
    static const QIcon symbol = [] {
        symbolEinbinden();
        QSvgRenderer svg(QStringLiteral(":/programm/symbol.svg"));
        QIcon icon;
        for (int g : {16, 24, 32, 40, 48, 64}) {
            QPixmap bild(g, g);
            bild.fill(Qt::transparent);
            QPainter p(&bild);
            svg.render(&p);
            p.end();
            icon.addPixmap(bild);
        }
        return icon;
    }();
    return symbol;
}

int TitelBreite(const QString& titel) {
    // Title bars commonly set their text in the bold system font; their icon and three buttons come beside
    // it.
    constexpr int Rand = 4 * 32 + 2 * 16;
    QFont fett = QGuiApplication::font();
    fett.setBold(true);
    return QFontMetrics(fett).horizontalAdvance(titel) + Rand;
}
