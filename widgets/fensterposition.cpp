#include "widgets/fensterposition.h"

#include "core/einstellungstabelle.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Stored values are read as 16-bit integers; anything else leaves the default.
int wert(const QString& schluessel, int vorgabe) {
    const auto text = Einstellungsspeicher().roh(Einstellung::FensterPositionen, schluessel);
    const auto n = text ? textAlsZahl(*text) : std::nullopt;
    return n && *n >= -32768 && *n <= 32767 ? *n : vorgabe;
}

void schreiben(const QString& schluessel, int n) {
    Einstellungsspeicher().schreibeZahl(Einstellung::FensterPositionen, schluessel, n);
}

std::function<void(QWidget*)>& fensterZieher() {
    static std::function<void(QWidget*)> z;
    return z;
}

} // namespace

QRect FensterAufBildschirm(const QRect& gespeichert, const QList<QRect>& bildschirme) {
    if (bildschirme.isEmpty())
        return gespeichert;
    for (const QRect& b : bildschirme) {
        // Enough of the window on a screen to grab it again.
        const QRect schnitt = b.intersected(gespeichert);
        if (schnitt.width() >= std::min(gespeichert.width(), 100) &&
            schnitt.height() >= std::min(gespeichert.height(), 30))
            return gespeichert;
    }
    return AufBildschirm(gespeichert, bildschirme.first());
}

QRect AufBildschirm(const QRect& fenster, const QRect& bildschirm) {
    QRect r = fenster;
    r.setWidth(std::min(r.width(), bildschirm.width()));
    r.setHeight(std::min(r.height(), bildschirm.height()));
    r.moveLeft(std::clamp(r.left(), bildschirm.left(), bildschirm.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), bildschirm.top(), bildschirm.bottom() + 1 - r.height()));
    return r;
}

QMargins Fensterrahmen(const QWidget* fenster) {
    return fenster && fenster->isVisible() && fenster->windowHandle()
               ? fenster->windowHandle()->frameMargins()
               : QMargins();
}

QMargins ErwarteterFensterrahmen(const QWidget* fenster) {
    if (fenster && fenster->windowHandle() && !fenster->windowHandle()->frameMargins().isNull())
        return fenster->windowHandle()->frameMargins();
    for (const QWidget* w = fenster && fenster->parentWidget() ? fenster->parentWidget()->window() : nullptr;
         w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (const QMargins m = Fensterrahmen(w); !m.isNull())
            return m;
    return {};
}

int SchmalsteBreite(int zuSchmal, int hoechstens, const std::function<bool(int)>& passt) {
    int genug = hoechstens;
    while (genug - zuSchmal > 1) {
        const int mitte = zuSchmal + (genug - zuSchmal) / 2;
        (passt(mitte) ? genug : zuSchmal) = mitte;
    }
    return genug;
}

QRect PlatzNeben(const QRect& besitzer, const QSize& groesse, const QRect& bildschirm) {
    constexpr int abstand = 8; // room for the window's frame
    const int w = groesse.width();
    const int h = groesse.height();
    const int oben =
        std::clamp(besitzer.top(), bildschirm.top(), std::max(bildschirm.top(), bildschirm.bottom() + 1 - h));
    const int links = std::clamp(besitzer.left(), bildschirm.left(),
                                 std::max(bildschirm.left(), bildschirm.right() + 1 - w));
    const int rechtsFrei = bildschirm.right() - besitzer.right() - abstand;
    const int linksFrei = besitzer.left() - abstand - bildschirm.left();
    if (rechtsFrei >= w)
        return {besitzer.right() + 1 + abstand, oben, w, h};
    if (linksFrei >= w)
        return {besitzer.left() - abstand - w, oben, w, h};
    if (besitzer.bottom() + 1 + abstand + h <= bildschirm.bottom() + 1)
        return {links, besitzer.bottom() + 1 + abstand, w, h};
    if (besitzer.top() - abstand - h >= bildschirm.top())
        return {links, besitzer.top() - abstand - h, w, h};
    // A narrower help still reads well; one over the question would hide what it explains.
    if (std::max(rechtsFrei, linksFrei) >= w / 2) {
        if (rechtsFrei >= linksFrei)
            return {besitzer.right() + 1 + abstand, oben, rechtsFrei, h};
        return {bildschirm.left(), oben, linksFrei, h};
    }
    return {besitzer.center() - QPoint(w / 2, h / 2), groesse};
}

void FensterpositionLaden(QWidget* fenster) {
    const QString n = fenster->objectName();
    const int status = wert(n + QStringLiteral("Status"), 0);
    QRect r(wert(n + QStringLiteral("XPosition"), 50), wert(n + QStringLiteral("YPosition"), 50),
            wert(n + QStringLiteral("Breite"), 750), wert(n + QStringLiteral("H\u00F6he"), 550));
    QList<QRect> bildschirme;
    for (const QScreen* s : QGuiApplication::screens())
        bildschirme.append(s->geometry());
    r = FensterAufBildschirm(r, bildschirme);
    // Position of the frame, size of the inside: what Speichern writes, so a run gives back the same window.
    // It is set in every state, so that restoring a maximised window gives the last normal rectangle.
    fenster->setWindowState(fenster->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    fenster->move(r.topLeft());
    fenster->resize(std::max(r.width(), 1), std::max(r.height(), 1));
    if (status == 2)
        fenster->setWindowState(fenster->windowState() | Qt::WindowMaximized);
}

void FensterpositionSpeichern(QWidget* fenster) {
    const QString n = fenster->objectName();
    const bool maximiert = fenster->isMaximized() && !fenster->isMinimized();
    schreiben(n + QStringLiteral("Status"), maximiert ? 2 : 0);
    if (fenster->isMinimized() || maximiert)
        return;
    schreiben(n + QStringLiteral("XPosition"), fenster->x());
    schreiben(n + QStringLiteral("YPosition"), fenster->y());
    schreiben(n + QStringLiteral("Breite"), fenster->width());
    schreiben(n + QStringLiteral("H\u00F6he"), fenster->height());
}

void setzeFensterZieher(std::function<void(QWidget*)> zieher) {
    fensterZieher() = std::move(zieher);
}

void FensterZiehen(QWidget* fenster) {
    if (fensterZieher()) {
        fensterZieher()(fenster);
        return;
    }
    if (QWindow* w = fenster ? fenster->window()->windowHandle() : nullptr)
        w->startSystemMove();
}
