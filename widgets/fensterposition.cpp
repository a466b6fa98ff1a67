#include "widgets/fensterposition.h"

#include "core/einstellungstabelle.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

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

// A stretch of pixels, both ends included.
struct Strecke {
    int von = 0;
    int bis = -1;
    int laenge() const { return bis + 1 - von; }
};

// The longest part of the stretch that none of the blocked stretches touches.
Strecke laengsteLuecke(Strecke ganz, std::vector<Strecke> gesperrt) {
    std::sort(gesperrt.begin(), gesperrt.end(), [](Strecke a, Strecke b) { return a.von < b.von; });
    Strecke beste{ganz.von, ganz.von - 1};
    int anfang = ganz.von;
    const auto bis = [&](int ende) {
        if (ende + 1 - anfang > beste.laenge())
            beste = {anfang, ende};
    };
    for (const Strecke& s : gesperrt) {
        if (s.von > ganz.bis)
            break;
        if (s.bis >= anfang) {
            bis(s.von - 1);
            anfang = s.bis + 1;
        }
    }
    bis(ganz.bis);
    return beste;
}

int gemeinsameFlaeche(const QRect& a, const QRect& b) {
    const QRect s = a.intersected(b);
    return s.isEmpty() ? 0 : s.width() * s.height();
}

// A window of the least size at an edge of the screen, over as little of the owner as it can and over no
// button; as long or as wide as it wants where the buttons leave room for that.
QRect PlatzUeber(const QRect& besitzer, int w, int h, const QRect& bildschirm, const QSize& mindestens,
                 const QList<QRect>& knoepfe) {
    constexpr int luft = 4; // between the window and a button
    // The stretch of a strip of the screen, across or down, that no button's stretch touches.
    const auto frei = [&](bool senkrecht, int von, int bis) {
        std::vector<Strecke> gesperrt;
        for (const QRect& k : knoepfe) {
            const QRect r = k.adjusted(-luft, -luft, luft, luft);
            if (senkrecht && r.right() >= von && r.left() <= bis)
                gesperrt.push_back({r.top(), r.bottom()});
            if (!senkrecht && r.bottom() >= von && r.top() <= bis)
                gesperrt.push_back({r.left(), r.right()});
        }
        return senkrecht ? laengsteLuecke({bildschirm.top(), bildschirm.bottom()}, gesperrt)
                         : laengsteLuecke({bildschirm.left(), bildschirm.right()}, gesperrt);
    };
    std::vector<QRect> moeglich;
    for (const int x : {bildschirm.right() + 1 - mindestens.width(), bildschirm.left()}) {
        const Strecke l = frei(true, x, x + mindestens.width() - 1);
        const int hoehe = std::min(h, l.laenge());
        if (hoehe >= mindestens.height())
            moeglich.emplace_back(x, std::clamp(besitzer.top(), l.von, l.bis + 1 - hoehe), mindestens.width(),
                                  hoehe);
    }
    for (const int y : {bildschirm.bottom() + 1 - mindestens.height(), bildschirm.top()}) {
        const Strecke l = frei(false, y, y + mindestens.height() - 1);
        const int breite = std::min(w, l.laenge());
        if (breite >= mindestens.width())
            moeglich.emplace_back(std::clamp(besitzer.left(), l.von, l.bis + 1 - breite), y, breite,
                                  mindestens.height());
    }
    if (moeglich.empty()) // buttons everywhere: at least the owner's left part stays in sight
        return {bildschirm.right() + 1 - mindestens.width(), bildschirm.top(), mindestens.width(), h};
    return *std::min_element(moeglich.begin(), moeglich.end(), [&besitzer](const QRect& a, const QRect& b) {
        return gemeinsameFlaeche(a, besitzer) < gemeinsameFlaeche(b, besitzer);
    });
}

// The frame Qt reports for the window, where it is one. While the window manager is still taking the window
// into its frame, Qt may measure a frame that is smaller than the window (a side below nought): none yet.
QMargins gemeldeterRahmen(const QWidget* fenster) {
    const QMargins m = fenster->windowHandle()->frameMargins();
    return m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0 ? QMargins() : m;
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
    return fenster && fenster->isVisible() && fenster->windowHandle() ? gemeldeterRahmen(fenster)
                                                                      : QMargins();
}

QMargins ErwarteterFensterrahmen(const QWidget* fenster) {
    if (fenster && fenster->windowHandle() && !gemeldeterRahmen(fenster).isNull())
        return gemeldeterRahmen(fenster);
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

QRect PlatzNeben(const QRect& besitzer, const QSize& groesse, const QRect& bildschirm,
                 const QSize& mindestens, const QList<QRect>& knoepfe) {
    constexpr int abstand = 8; // room for the window's frame
    const int w = std::min(groesse.width(), bildschirm.width());
    const int h = std::min(groesse.height(), bildschirm.height());
    const int minW = std::min(mindestens.width(), w);
    const int minH = std::min(mindestens.height(), h);
    const int oben =
        std::clamp(besitzer.top(), bildschirm.top(), std::max(bildschirm.top(), bildschirm.bottom() + 1 - h));
    const int links = std::clamp(besitzer.left(), bildschirm.left(),
                                 std::max(bildschirm.left(), bildschirm.right() + 1 - w));
    const int rechtsFrei = bildschirm.right() - besitzer.right() - abstand;
    const int linksFrei = besitzer.left() - abstand - bildschirm.left();
    const int untenFrei = bildschirm.bottom() - besitzer.bottom() - abstand;
    const int obenFrei = besitzer.top() - abstand - bildschirm.top();
    if (rechtsFrei >= w)
        return {besitzer.right() + 1 + abstand, oben, w, h};
    if (linksFrei >= w)
        return {besitzer.left() - abstand - w, oben, w, h};
    if (untenFrei >= h)
        return {links, besitzer.bottom() + 1 + abstand, w, h};
    if (obenFrei >= h)
        return {links, besitzer.top() - abstand - h, w, h};
    // A narrower or a shorter window still reads well; one over the owner would hide what it explains.
    if (std::max(rechtsFrei, linksFrei) >= minW) {
        if (rechtsFrei >= linksFrei)
            return {besitzer.right() + 1 + abstand, oben, rechtsFrei, h};
        return {bildschirm.left(), oben, linksFrei, h};
    }
    if (std::max(untenFrei, obenFrei) >= minH) {
        if (untenFrei >= obenFrei)
            return {links, besitzer.bottom() + 1 + abstand, w, untenFrei};
        return {links, bildschirm.top(), w, obenFrei};
    }
    return PlatzUeber(besitzer, w, h, bildschirm, QSize(minW, minH), knoepfe);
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
