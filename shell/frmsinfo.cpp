/*
 * Splash window that animates while the program starts and then hands over to the main window. A
 * 100 ms timer calls Start_Timer_Timer. Each tick sets one of seven lamps; when a row ends, the
 * lamps switch between lit and dark, and the pass count and the status text move on. Fixed tick
 * counts hide the four question marks. Once the lamps have been lit for the second pass and that
 * row is done, the splash hides itself, gets the main window from zeigeHauptfenster_, emits
 * uebergeben, and shows the login and tips as the settings ask. It then closes and is deleted.
 */
#include "shell/frmsinfo.h"

#include "core/appstate.h"
#include "core/einstellungstabelle.h"
#include "core/statuszeile.h"
#include "shell/frmlogin.h"
#include "shell/frmtip.h"
#include "widgets/masse.h"
#include "widgets/symbole.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

// Lit colour for each lamp index.
const std::array<QColor, 7> lampenFarben{QColor(255, 128, 128), QColor(255, 192, 128), QColor(255, 255, 128),
                                         QColor(128, 255, 128), QColor(128, 255, 255), QColor(128, 128, 255),
                                         QColor(255, 128, 255)};

// Each label gets a fixed font, size and colour. adjustSize gives it its text's size, because most
// labels are only moved and never given a geometry.
QLabel* text(QWidget* parent, const char* name, const QString& inhalt, double punkte, bool fett,
             const QColor& farbe = QColor(0, 0, 0)) {
    auto* l = new QLabel(inhalt, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    l->setFont(f);
    textfarbeSetzen(l, farbe);
    l->adjustSize();
    return l;
}

// Converts a rectangle given in twips to pixels, one component at a time.
QRect tw(int x, int y, int b, int h) {
    return QRect(twipsZuPixelX(x), twipsZuPixelY(y), twipsZuPixelX(b), twipsZuPixelY(h));
}

} // namespace

FrmSInfo::FrmSInfo(AppState& app, std::function<QWidget*()> zeigeHauptfenster)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , app_(app)
    , zeigeHauptfenster_(std::move(zeigeHauptfenster)) {
    setObjectName(QStringLiteral("frmSInfo"));
    setAttribute(Qt::WA_DeleteOnClose);
    hintergrundSetzen(this, QColor(181, 205, 251));
    // The window is 7200 by 4200 twips.
    resize(tw(0, 0, 7200, 4200).size());

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(SymbolBild(QStringLiteral("logo"), twipsZuPixelX(2100)));
    logo->setGeometry(tw(240, 480, 2100, 2100));

    const std::array<QPoint, 4> fzOrt{QPoint(450, 615), QPoint(855, 480), QPoint(1275, 1695),
                                      QPoint(1665, 1575)};
    for (int i = 0; i < 4; ++i) {
        auto* fz = text(this, "", QStringLiteral("?"), 26.25, true, Qt::white);
        fz->setObjectName(QStringLiteral("FZ%1").arg(i + 1));
        fz->setAlignment(Qt::AlignCenter);
        // The platform's glyph may be wider than the designed box: widen it about its centre.
        QRect r = tw(fzOrt[i].x(), fzOrt[i].y(), 315, 615);
        const int breite = std::max(r.width(), fz->sizeHint().width());
        // For example, a 20-pixel box and a 25-pixel glyph give 5 extra pixels: 2 go to the left
        // and 3 to the right, so an odd extra pixel goes to the right.
        r.adjust(-(breite - r.width()) / 2, 0, (breite - r.width() + 1) / 2, 0);
        fz->setGeometry(r);
        // Slot i holds the question mark named FZ(i+1).
        fragezeichen_[i] = fz;
    }
    for (int i = 0; i < 7; ++i) {
        auto* lampe = new QLabel(this);
        lampe->setObjectName(QStringLiteral("Shape"));
        lampe->setProperty("index", i);
        lampe->setGeometry(tw(300 + 240 * i, 120, 135, 135));
        // Lamps start unlit; only the timer gives them their colour.
        lampe->setStyleSheet(QStringLiteral("border: 1px solid rgb(128,128,128); background: transparent;"));
        lampen_[i] = lampe;
    }

    auto* name = text(this, "lblProductName", QStringLiteral("Morvellanquist"), 24, true, QColor(0, 0, 128));
    name->move(twipsZuPixelX(2700), twipsZuPixelY(700));
    auto* firma = text(this, "lblCompanyProduct", QStringLiteral("Palvoro"), 11, false);
    firma->move(twipsZuPixelX(2720), twipsZuPixelY(420));
    auto* version = text(this, "lblVersion", QStringLiteral("Version ") + AppState::Version, 12, true);
    version->move(twipsZuPixelX(2720), twipsZuPixelY(1500));
    auto* build = text(this, "lblBuild", QStringLiteral("Build %1").arg(AppState::Build), 9, false,
                       QColor(128, 128, 128));
    build->move(twipsZuPixelX(2720), twipsZuPixelY(1850));
    action_ =
        text(this, "Action", QStringLiteral("Starting Morvellanquist..."), 9, false, QColor(128, 128, 128));
    action_->setGeometry(tw(2720, 2500, 4200, 300));

    for (auto [n, x, farbe] : {std::tuple{"Linie1", 2500, QColor(255, 192, 128)},
                               std::tuple{"Linie2", 2580, QColor(255, 128, 0)}}) {
        auto* linie = new QFrame(this);
        linie->setObjectName(QLatin1String(n));
        hintergrundSetzen(linie, farbe);
        linie->setGeometry(tw(x, 420, 45, 2400));
    }

    auto* unten = new QFrame(this);
    unten->setObjectName(QStringLiteral("Bottom"));
    hintergrundSetzen(unten, QColor(224, 224, 224));
    // Anchored to the bottom using the window's height, so it needs the resize done earlier.
    unten->setGeometry(0, height() - twipsZuPixelY(700), width(), twipsZuPixelY(700));
    auto* warnung = text(unten, "lblWarning", Copyrightzeile(), 8, false);
    warnung->setWordWrap(true);
    warnung->setGeometry(twipsZuPixelX(240), twipsZuPixelY(150), width() - twipsZuPixelX(480),
                         twipsZuPixelY(420));

    // Centred on the primary screen's available area; with no screen the window keeps its default
    // position.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());

    // Default hooks: they run the login and the tips modally, with the main window as parent.
    // Form_QueryUnload calls each only when it is set.
    loginZeigen = [this](QWidget* haupt) {
        FrmLogin dlg(app_, haupt, haupt);
        dlg.exec();
    };
    tippsZeigen = [](QWidget* haupt) {
        FrmTip dlg(haupt);
        dlg.exec();
    };

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Start_Timer"));
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &FrmSInfo::Start_Timer_Timer);
    timer_->start();
}

bool FrmSInfo::lampeAn(int index) const {
    // The "an" property is only set by the timer, so a lamp it has not reached reads as off.
    return lampen_.at(index)->property("an").toBool();
}

void FrmSInfo::Start_Timer_Timer() {
    ++tick_;
    // Values 0 to 6 pick the next lamp; 7 means the row is done.
    if (lampe_ != 7) {
        QLabel* l = lampen_[lampe_];
        l->setProperty("an", licht_);
        l->setStyleSheet(
            licht_ ? QStringLiteral("border: 1px solid rgb(128,128,128); background: %1;")
                         .arg(lampenFarben[lampe_].name())
                   : QStringLiteral("border: 1px solid rgb(128,128,128); background: transparent;"));
        ++lampe_;
    } else if (pass_ >= 2) {
        hide();
        // Lets the hide take effect before zeigeHauptfenster_ runs.
        QApplication::processEvents();
        // Stopped before any modal dialog opens, because a dialog's event loop would otherwise
        // deliver more ticks into this method.
        timer_->stop();
        QWidget* haupt = zeigeHauptfenster_ ? zeigeHauptfenster_() : nullptr;
        // haupt is null when there is no callback or it returns none; the receivers and the hooks
        // get it as it is.
        emit uebergeben(haupt);
        Form_QueryUnload(haupt);
        // With WA_DeleteOnClose the widget is deleted once control reaches the event loop, so
        // nothing may use its members afterwards.
        close();
        return;
    } else {
        lampe_ = 0;
        licht_ = !licht_;
        if (licht_)
            ++pass_;
        if (pass_ == 1)
            action_->setText(QStringLiteral("Loading settings..."));
        else if (pass_ == 2)
            action_->setText(QStringLiteral("Checking files..."));
    }
    // Ticks 7, 11, 15 and 19 hide the marks FZ2, FZ3, FZ1 and FZ4, in that order.
    const int fz = tick_ == 7 ? 1 : tick_ == 11 ? 2 : tick_ == 15 ? 0 : tick_ == 19 ? 3 : -1;
    if (fz >= 0) {
        QApplication::processEvents();
        fragezeichen_[fz]->hide();
    }
}

void FrmSInfo::Form_QueryUnload(QWidget* haupt) {
    Einstellungsspeicher speicher;
    // The login shows only when the setting is 1. Otherwise the caption gets the title and the
    // stored user name directly, matching what FrmLogin::done sets.
    if (speicher.lese(Einstellung::LoginAnzeigen) == 1) {
        if (loginZeigen)
            loginZeigen(haupt);
    } else if (haupt) {
        haupt->setWindowTitle(AppState::Titel + QStringLiteral(" - ") + app_.Benutzer);
    }
    // Tips follow the login, when TipAnzeigen is 1 and the hook is set; haupt may be null here.
    if (speicher.lese(Einstellung::TipAnzeigen) == 1 && tippsZeigen)
        tippsZeigen(haupt);
}
