/*
 * Shows the acknowledgements in a fixed-size, frameless white window with two coloured vertical
 * stripes, a label of credit lines, and a grey bottom panel holding the OK button. The hidden logo
 * label only supplies the pixmap that paintEvent draws faintly above the panel. A 100 ms timer
 * drives MoveIt_Timer, which slides the credits label upwards behind the raised panel. The music
 * starts in the constructor. beenden stops both the timer and the music, and it runs from done and
 * from the destructor, so either way of closing ends them.
 */
#include "shell/frmdanksagungen.h"

#include "core/appstate.h"
#include "widgets/audio.h"
#include "widgets/masse.h"
#include "widgets/symbole.h"
#include "widgets/ziehgriff.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int ruheOben = 25; // pixels between the top and the first line while the text rests
// Ticks the text rests at ruheOben; at the 100 ms interval set below that is two and a half
// seconds.
constexpr int ruheTicks = 25;
// Height in pixels of the bottom panel; the stripes stop at its top, and the credits restart from
// there.
constexpr int panelHoehe = 40;
constexpr int logoGroesse = 140;

const QString zwischenstueck = QStringLiteral(".:::.");

// Appends n empty entries, each a blank line once the list is joined with '\n'; n of zero or less
// appends nothing.
void leer(QStringList& z, int n) {
    for (int i = 0; i < n; ++i)
        z.append(QString());
}

// Always five entries: two blank lines, the centre piece, two blank lines.
void trenner(QStringList& z) {
    leer(z, 2);
    z.append(zwischenstueck);
    leer(z, 2);
}

} // namespace

// Lists a heading over 26 underscores, an intro, then for each section its title, a rule of 13
// U+00AF characters, a blank line and the names with blank lines between them, each section closed
// by a separator. A section with two names thus adds 3 + 3 + 5 = 11 entries.
QStringList FrmDanksagungen::Danksagungszeilen() {
    const std::array<std::pair<QString, QStringList>, 4> abschnitte{{
        {QStringLiteral("Translation"), {QStringLiteral(u"In\u00E8s Valcourt")}},
        {QStringLiteral("Design"), {QStringLiteral("Bram Oosterhuis"), QStringLiteral("Lidia Marchetti")}},
        {QStringLiteral("Motivation"),
         {QStringLiteral("Aurelia Brandt"), QStringLiteral("Cosmo Haverkamp"),
          QStringLiteral("Dagny Solheim"), QStringLiteral("Emil Rautenberg"),
          QStringLiteral("Fenna de Wilde"), QStringLiteral("Greta Lindqvist"),
          QStringLiteral("Hugo Pellerin"), QStringLiteral("Mirela Ionescu")}},
        {QStringLiteral("Beta-Tests"),
         {QStringLiteral("Anselm Kettler"), QStringLiteral("Bettina Voss"), QStringLiteral("Cyrill Amsel"),
          QStringLiteral(u"Dora Kr\u00FCmmel"), QStringLiteral("Elias Nordby"),
          QStringLiteral("Frieda Hollmann"), QStringLiteral("Gideon Trask"), QStringLiteral("Ilka Behrends"),
          QStringLiteral("Konrad Wiesel"), QStringLiteral("Tilda Rosenquist")}},
    }};
    QStringList z;
    z << QStringLiteral("AcKnOwLeDgMeNt") << QString(26, QLatin1Char('_'));
    leer(z, 2);
    z << QStringLiteral("Thanks to everybody who has taken part in")
      << QStringLiteral("the development of Morvellanquist");
    trenner(z);
    for (const auto& [titel, namen] : abschnitte) {
        z << titel << QString(13, QChar(0x00AF));
        leer(z, 1);
        // The blank line goes before every name but the first, so no section gets an extra blank
        // under its rule.
        for (int i = 0; i < namen.size(); ++i) {
            if (i > 0)
                leer(z, 1);
            z << namen[i];
        }
        trenner(z);
    }
    z << QStringLiteral("... and to everybody we forgot.");
    leer(z, 1);
    z << QStringLiteral("Thanks!");
    leer(z, 2);
    z << QStringLiteral("Tamsin Arvell & Joris Feldkamp");
    return z;
}

FrmDanksagungen::FrmDanksagungen(AppState& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmDanksagungen"));
    setWindowTitle(QStringLiteral("Acknowledgements"));
    hintergrundSetzen(this, Qt::white);
    // The size is fixed first because the stripes, label and panel below all take their geometry
    // from width() and height().
    setFixedSize(twipsZuPixelX(5520), twipsZuPixelY(4680));

    for (auto [name, x, breite, farbe] : {std::tuple{"Linie1", 240, 45, QColor(255, 192, 128)},
                                          std::tuple{"Linie2", 360, 30, QColor(255, 128, 0)}}) {
        auto* linie = new QFrame(this);
        linie->setObjectName(QLatin1String(name));
        hintergrundSetzen(linie, farbe);
        // At least one pixel wide, so a stripe whose twips round to zero still shows.
        linie->setGeometry(twipsZuPixelX(x), 0, std::max(1, twipsZuPixelX(breite)), height() - panelHoehe);
    }

    imgLogo_ = new QLabel(this);
    imgLogo_->setObjectName(QStringLiteral("imgLogo"));
    imgLogo_->setPixmap(SymbolBild(QStringLiteral("logo"), logoGroesse));
    imgLogo_->resize(logoGroesse, logoGroesse);
    imgLogo_->hide(); // only the source of the picture painted on the background

    lblPeople_ = new QLabel(this);
    lblPeople_->setObjectName(QStringLiteral("lblPeople"));
    lblPeople_->setTextFormat(Qt::PlainText);
    lblPeople_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPeople_->setWordWrap(true);
    textfarbeSetzen(lblPeople_, QColor(0, 0, 128));
    lblPeople_->setText(Danksagungszeilen().join(QLatin1Char('\n')));
    const int breite = width() - twipsZuPixelX(500);
    // heightForWidth gives the full wrapped height, which MoveIt_Timer uses to tell when the last
    // line has left the top.
    lblPeople_->setGeometry((width() - breite) / 2, ruheOben, breite, lblPeople_->heightForWidth(breite));

    bottom_ = new QFrame(this);
    bottom_->setObjectName(QStringLiteral("Bottom"));
    hintergrundSetzen(bottom_, QColor(224, 224, 224));
    bottom_->setGeometry(0, height() - panelHoehe, width(), panelHoehe);
    auto* strich = new QFrame(bottom_);
    strich->setObjectName(QStringLiteral("Line"));
    strich->setGeometry(0, 0, width(), 1);
    hintergrundSetzen(strich, QColor(128, 128, 128));
    auto* danke = new QLabel(QStringLiteral("Thanks"), bottom_);
    danke->setObjectName(QStringLiteral("lblBottom"));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    // The font is 1.3 times the label's default point size, e.g. 9 pt becomes 11.7 pt.
    f.setPointSizeF(danke->font().pointSizeF() * 1.3);
    danke->setFont(f);
    textfarbeSetzen(danke, Qt::white);
    dunkleKanteSetzen(danke); // white alone hardly shows on the light grey band
    auto* ok = new QPushButton(QStringLiteral("&OK"), bottom_);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* reihe = new QHBoxLayout(bottom_);
    reihe->setContentsMargins(12, 1, 8, 0);
    reihe->addWidget(danke);
    reihe->addStretch();
    reihe->addWidget(ok);
    bottom_->raise(); // the panel hides the credits passing behind it
    ok->setFocus();

    // The OK button is left out of this list of widgets.
    new Ziehgriff(this, {bottom_, strich, danke, lblPeople_});

    // The window is centred on the primary screen's free area; if there is no primary screen, the
    // window stays where the system puts it.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());

    moveIt_ = new QTimer(this);
    moveIt_->setObjectName(QStringLiteral("MoveIt"));
    moveIt_->setInterval(100);
    connect(moveIt_, &QTimer::timeout, this, &FrmDanksagungen::MoveIt_Timer);
    moveIt_->start();

    PlayMP3(app.MusikPfad, MusikAlias);
}

// Stops the timer and music even when the dialog is destroyed without passing through done.
FrmDanksagungen::~FrmDanksagungen() {
    beenden();
}

// With the label starting at ruheOben and ticks_ at 0, the first 25 calls only count and the 26th
// moves the text to y = 24. After the text has gone off the top, it jumps to the panel's top and
// climbs back. Stepping from 26 to 25 resets ticks_, so it rests again.
void FrmDanksagungen::MoveIt_Timer() {
    if (ticks_ < ruheTicks) {
        ++ticks_;
        return;
    }
    int oben = lblPeople_->y() - 1;
    // The label is gone once its top lies a full label height above the window.
    if (oben <= -lblPeople_->height())
        oben = bottom_->y();
    lblPeople_->move(lblPeople_->x(), oben);
    // The test is exact equality, which a climb of one pixel per tick from below cannot skip.
    if (oben == ruheOben)
        ticks_ = 0;
}

void FrmDanksagungen::beenden() {
    moveIt_->stop();
    StopMP3(MusikAlias);
}

// Stops the timer and music before the base class closes the dialog.
void FrmDanksagungen::done(int r) {
    beenden();
    QDialog::done(r);
}

void FrmDanksagungen::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    const QPixmap logo = imgLogo_->pixmap();
    p.setOpacity(0.25); // faint, so that the credits passing over it stay readable
    // The logo is centred in the area above the panel: with the panel at y = 300 and the 140-pixel
    // logo, it is drawn at y = 80. Child widgets paint over this, so the credits appear on top of
    // the logo.
    p.drawPixmap((width() - logo.width()) / 2, (bottom_->y() - logo.height()) / 2, logo);
    p.setOpacity(1);
    p.setPen(QColor(128, 128, 128));
    // Trimmed by one pixel on the right and bottom so the grey border lies inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
