/*
 * Builds the app-info bubble from two sibling widgets on the given surface: a white area holding a
 * picture and a text, and a black shadow behind it. Both stay hidden until zeigen lays them out.
 * Clicks on the picture and the text arrive through their KlickBild signals, and clicks on the
 * area's margin or on the shadow arrive through the event filter. All of them leave as the one
 * geklickt signal.
 */
#include "shell/appinfoblase.h"

#include "widgets/klickbild.h"
#include "widgets/masse.h"
#include "widgets/symbole.h"

#include <QEvent>
#include <algorithm>

AppInfoBlase::AppInfoBlase(QWidget* flaeche)
    : QObject(flaeche) {
    // The shadow is made before the area, so the area lies above it from the start; zeigen raises
    // both again in that order.
    schatten_ = new QWidget(flaeche);
    schatten_->setObjectName(QStringLiteral("AppInfoShadow"));
    hintergrundSetzen(schatten_, Qt::black);
    flaeche_ = new QWidget(flaeche);
    flaeche_->setObjectName(QStringLiteral("AppInfoArea"));
    bild_ = new KlickBild(flaeche_);
    bild_->setObjectName(QStringLiteral("AppInfoImage"));
    text_ = new KlickBild(flaeche_);
    text_->setObjectName(QStringLiteral("AppInfoText"));
    text_->setTextFormat(Qt::PlainText);
    flaeche_->hide();
    schatten_->hide();
    connect(bild_, &KlickBild::geklickt, this, &AppInfoBlase::geklickt);
    connect(text_, &KlickBild::geklickt, this, &AppInfoBlase::geklickt);
    flaeche_->installEventFilter(this);
    schatten_->installEventFilter(this);
}

void AppInfoBlase::zeigen(const QString& text, const QString& tipp, const QString& bild, qint32 textfarbe,
                          const QPoint& ort) {
    text_->setText(text);
    text_->setToolTip(tipp);
    textfarbeSetzen(text_, vbFarbe(textfarbe));
    bild_->setPixmap(SymbolBild(bild, 32));
    hintergrundSetzen(flaeche_, Qt::white);
    flaeche_->setToolTip(tipp);
    bild_->setToolTip(tipp);
    bild_->setGeometry(twipsZuPixelX(100), twipsZuPixelY(100), 32, 32);
    flaeche_->move(ort);
    // The text must take its size before its height is compared with the 32-pixel picture and
    // before the area is sized around it.
    text_->adjustSize();
    // A text taller than the picture starts level with it, 100 twips down; a shorter one sits 150
    // twips down.
    const int textOben = text_->height() > bild_->height() ? twipsZuPixelY(100) : twipsZuPixelY(150);
    text_->move(bild_->x() + bild_->width() + twipsZuPixelX(100), textOben);
    const int unten = std::max(bild_->y() + bild_->height(), text_->y() + text_->height());
    // The area reaches 150 twips past the text's right edge and 150 twips below whichever of
    // picture and text ends lower.
    flaeche_->resize(text_->x() + text_->width() + twipsZuPixelX(150), unten + twipsZuPixelY(150));
    // The shadow has the area's size, moved 30 twips right and 30 twips down, so it shows as a
    // strip along two edges.
    schatten_->setGeometry(flaeche_->geometry().translated(twipsZuPixelX(30), twipsZuPixelY(30)));
    schatten_->show();
    flaeche_->show();
    schatten_->raise();
    flaeche_->raise();
}

void AppInfoBlase::verbergen() {
    flaeche_->hide();
    schatten_->hide();
}

bool AppInfoBlase::sichtbar() const {
    // The bubble counts as shown while either of its parts is shown.
    return !flaeche_->isHidden() || !schatten_->isHidden();
}

bool AppInfoBlase::eventFilter(QObject* o, QEvent* e) {
    if ((o == flaeche_ || o == schatten_) && e->type() == QEvent::MouseButtonRelease) {
        emit geklickt();
        // The release is consumed here and goes no further.
        return true;
    }
    return QObject::eventFilter(o, e);
}
