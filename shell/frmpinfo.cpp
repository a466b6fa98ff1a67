#include "shell/frmpinfo.h"

#include "core/appstate.h"
#include "core/statuszeile.h"
#include "widgets/desktop.h"
#include "widgets/klickbild.h"
#include "widgets/masse.h"
#include "widgets/symbole.h"
#include "widgets/ziehgriff.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace {

// Window background and link colours.
const QColor hintergrund(181, 205, 251);
const QColor linkFarbe(56, 98, 177);

// The splash window's lamps, all lit.
const std::array<QColor, 7> lampenFarben{QColor(255, 128, 128), QColor(255, 192, 128), QColor(255, 255, 128),
                                         QColor(128, 255, 128), QColor(128, 255, 255), QColor(128, 128, 255),
                                         QColor(255, 128, 255)};

// Plain text, so the address strings and names are shown as typed and never read as rich text.
QLabel* text(QWidget* parent, const char* name, const QString& inhalt) {
    auto* l = new QLabel(inhalt, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QFrame* balken(QWidget* parent, const char* name, const QColor& farbe) {
    auto* b = new QFrame(parent);
    b->setObjectName(QLatin1String(name));
    hintergrundSetzen(b, farbe);
    // At least 2 pixels high, so the bar stays visible where 45 twips come out smaller.
    b->setFixedHeight(std::max(2, twipsZuPixelY(45)));
    return b;
}

} // namespace

QString FrmPInfo::Autorenzeile() {
    return QStringLiteral("Written by Tamsin Arvell and Joris Feldkamp.");
}

FrmPInfo::FrmPInfo(AppState& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmPInfo"));
    setWindowTitle(QStringLiteral("Info"));
    hintergrundSetzen(this, hintergrund);

    // The lamps are placed by geometry, outside the layouts, in a row from 3760 twips stepping
    // 240; lamp 2, for example, sits at 4240 twips.
    for (int i = 0; i < 7; ++i) {
        auto* lampe = new QLabel(this);
        lampe->setObjectName(QStringLiteral("Shape"));
        lampe->setProperty("index", i);
        lampe->setGeometry(twipsZuPixelX(3760 + 240 * i), twipsZuPixelY(120), twipsZuPixelX(135),
                           twipsZuPixelY(135));
        lampe->setStyleSheet(QStringLiteral("border: 1px solid rgb(128,128,128); background: %1;")
                                 .arg(lampenFarben[std::size_t(i)].name()));
    }

    auto* icon = text(this, "imgIcon", QString());
    icon->setPixmap(SymbolBild(QStringLiteral("logo"), 48));
    auto* titel = text(this, "lblTitle", AppState::AppName);
    fettVergroessern(titel, 2.0);
    textfarbeSetzen(titel, QColor(0, 0, 128));
    auto* version = text(this, "lblVersion", QStringLiteral("Version ") + AppState::Version);
    fettVergroessern(version, 1.1);
    auto* build = text(this, "lblBuild", QStringLiteral("Build %1").arg(AppState::Build));
    textfarbeSetzen(build, QColor(128, 128, 128));
    auto* firma = text(this, "lblCompany", QStringLiteral("Palvoro"));
    for (QLabel* l : {icon, titel, version, build, firma})
        l->setAlignment(Qt::AlignHCenter);

    auto* beschreibung = text(this, "lblDescription",
                              Autorenzeile() + QLatin1Char('\n') +
                                  QStringLiteral("Thanks to familiy, friends and teachers for their support "
                                                 "developing this application."));
    auto* homepageInfo = text(
        this, "lblHomepageInfo",
        QStringLiteral("For further information, updates and words to download look at: ") + app.HomepageURL);
    for (QLabel* l : {beschreibung, homepageInfo})
        l->setWordWrap(true);

    auto* adressen = new QGridLayout;
    adressen->setColumnStretch(1, 1);
    adressen->setHorizontalSpacing(twipsZuPixelX(120));
    // Each row gives the label's object name, the label text, the address and the link's object
    // name.
    const std::array<std::tuple<const char*, const char*, QString, const char*>, 2> zeilen{{
        {"Beschreibung3", "URL:", app.HomepageURL, "lblURL"},
        {"Beschreibung4", "Email:", app.SupportEmail, "lblEmail"},
    }};
    std::array<KlickBild*, 2> links{};
    QList<QWidget*> ziehen;
    for (int i = 0; i < 2; ++i) {
        const auto& [name, beschriftung, adresse, linkName] = zeilen[std::size_t(i)];
        // Each label is kept in ziehen, so it also drags the window; the links are left out so a
        // click opens them.
        ziehen.append(text(this, name, QString::fromLatin1(beschriftung)));
        adressen->addWidget(ziehen.last(), i, 0);
        auto* link = new KlickBild(adresse, this);
        link->setObjectName(QLatin1String(linkName));
        link->setTextFormat(Qt::PlainText);
        textfarbeSetzen(link, linkFarbe);
        QFont f = link->font();
        f.setUnderline(true);
        link->setFont(f);
        link->setCursor(Qt::PointingHandCursor);
        link->setFocusPolicy(Qt::StrongFocus); // reached with Tab, opened with Enter
        adressen->addWidget(link, i, 1, Qt::AlignLeft); // its focus frame and click area are its text
        links[std::size_t(i)] = link;
    }
    // The lambdas capture app by reference, so AppState must outlive the dialog; each reads the
    // address when it is clicked.
    connect(links[0], &KlickBild::geklickt, this, [&app] { WebseiteOeffnen(app, app.HomepageURL); });
    connect(links[1], &KlickBild::geklickt, this, [&app] { EmailSenden(app, app.SupportEmail); });

    auto* disclaimer = text(this, "lblDisclaimer", Copyrightzeile());
    QFont klein = disclaimer->font();
    // 85% of the current size; for example, 10 points becomes 8.5.
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    disclaimer->setFont(klein);
    disclaimer->setWordWrap(true);

    auto* unten = new QFrame(this);
    unten->setObjectName(QStringLiteral("Bottom"));
    hintergrundSetzen(unten, QColor(224, 224, 224));
    auto* strich = new QFrame(unten);
    strich->setObjectName(QStringLiteral("Line"));
    strich->setFixedHeight(1);
    hintergrundSetzen(strich, QColor(128, 128, 128));
    auto* weiteres = new QPushButton(QStringLiteral("&Acknowledgements..."), unten);
    weiteres->setObjectName(QStringLiteral("cmdWeiteres"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), unten);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(weiteres, &QPushButton::clicked, this, &FrmPInfo::danksagungenGewuenscht);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setContentsMargins(twipsZuPixelX(240), twipsZuPixelY(120), twipsZuPixelX(240),
                                twipsZuPixelY(120));
    knoepfe->setSpacing(twipsZuPixelX(120));
    knoepfe->addStretch();
    knoepfe->addWidget(weiteres);
    knoepfe->addWidget(ok);
    auto* untenSpalte = new QVBoxLayout(unten);
    untenSpalte->setContentsMargins(0, 0, 0, 0);
    untenSpalte->setSpacing(0);
    untenSpalte->addWidget(strich);
    untenSpalte->addLayout(knoepfe);

    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(twipsZuPixelX(480), twipsZuPixelY(360), twipsZuPixelX(480),
                               twipsZuPixelY(240));
    inhalt->addWidget(icon);
    inhalt->addWidget(titel);
    inhalt->addWidget(version);
    inhalt->addWidget(build);
    inhalt->addWidget(firma);
    inhalt->addSpacing(twipsZuPixelY(120));
    inhalt->addWidget(balken(this, "Linie1", QColor(255, 192, 128)));
    inhalt->addWidget(balken(this, "Linie2", QColor(255, 128, 0)));
    inhalt->addSpacing(twipsZuPixelY(120));
    inhalt->addWidget(beschreibung);
    inhalt->addSpacing(twipsZuPixelY(120));
    inhalt->addWidget(homepageInfo);
    inhalt->addLayout(adressen);
    inhalt->addSpacing(twipsZuPixelY(120));
    inhalt->addWidget(disclaimer);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    haupt->addLayout(inhalt);
    haupt->addWidget(unten);
    // The width is fixed at 7200 twips. The height comes from heightForWidth when the layout
    // reports one, for the word-wrapped labels, and from sizeHint otherwise.
    setFixedWidth(twipsZuPixelX(7200));
    setFixedHeight(heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());

    // Everything but the two addresses and the buttons moves the window.
    ziehen << unten << strich << icon << titel << version << build << firma << beschreibung << homepageInfo
           << disclaimer;
    new Ziehgriff(this, ziehen);
    // Tab runs through home page, email, Acknowledgements and OK. OK starts with the focus and is
    // the default button.
    setTabOrder(links[0], links[1]);
    setTabOrder(links[1], weiteres);
    setTabOrder(weiteres, ok);
    ok->setFocus();
}

void FrmPInfo::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this); // a frame of its own, as the window has none from the desktop
    p.setPen(QColor(128, 128, 128));
    // Shrunk by one pixel, because drawRect on the full rect would put the right and bottom edges
    // just outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
