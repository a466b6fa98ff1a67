#include "widgets/umbruchlabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

// A label's preferred line, in average characters; a longer text prefers to wrap.
constexpr int BevorzugteZeichen = 60;
// The narrowest a label will go, in average characters, where its text is longer.
constexpr int MindestZeichen = 10;
// A width no line reaches: the text's own breaks alone.
constexpr qreal OhneGrenze = 1 << 24;

// The text laid out in lines of the width; the lines' height. Line breaks of the text start new lines:
// the layout knows only its own separator for them, one character for one, so places stay the same.
qreal auslegen(QTextLayout& layout, qreal breite, Qt::Alignment ausrichtung, Qt::LayoutDirection richtung,
               QTextOption::WrapMode umbruch = QTextOption::WrapAtWordBoundaryOrAnywhere) {
    QString text = layout.text();
    text.replace(u'\n', QChar::LineSeparator);
    layout.setText(text);
    QTextOption option(ausrichtung & Qt::AlignHorizontal_Mask);
    option.setWrapMode(umbruch);
    option.setTextDirection(richtung);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
        zeile.setLeadingIncluded(true);
        zeile.setLineWidth(breite);
        zeile.setPosition(QPointF(0, y));
        y += zeile.height();
    }
    layout.endLayout();
    return y;
}

// The widest line of the text laid out at the width, breaking only between words.
int breitesteZeile(const QLabel* l, qreal breite) {
    QTextLayout layout(l->text(), l->font(), l);
    auslegen(layout, breite, l->alignment(), l->layoutDirection(), QTextOption::WordWrap);
    qreal breit = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        breit = std::max(breit, layout.lineAt(i).naturalTextWidth());
    return int(std::ceil(breit));
}

} // namespace

Textumbruch TextUmbrechen(const QString& text, const QFont& schrift, qreal breite,
                          const QPaintDevice* geraet) {
    QTextLayout layout(text, schrift, geraet);
    Textumbruch u;
    u.hoehe = auslegen(layout, breite, Qt::AlignLeft, Qt::LeftToRight);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine zeile = layout.lineAt(i);
        u.zeilen.append(text.mid(zeile.textStart(), zeile.textLength()));
    }
    return u;
}

UmbruchLabel::UmbruchLabel(QWidget* parent)
    : UmbruchLabel(QString(), parent) {}

UmbruchLabel::UmbruchLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QSizePolicy platz = sizePolicy();
    platz.setHeightForWidth(true);
    setSizePolicy(platz);
}

void UmbruchLabel::setHoeheHalten(bool halten) {
    hoeheHalten_ = halten;
    updateGeometry();
}

QSize UmbruchLabel::umrandung() const {
    const QMargins innen = contentsMargins();
    return {innen.left() + innen.right() + 2 * margin(), innen.top() + innen.bottom() + 2 * margin()};
}

int UmbruchLabel::natuerlicheBreite() const {
    return breitesteZeile(this, OhneGrenze);
}

int UmbruchLabel::wortbreite() const {
    // At the least width every word stands on a line of its own, as wide as it is.
    return breitesteZeile(this, 1) + umrandung().width();
}

int UmbruchLabel::heightForWidth(int breite) const {
    const int textbreite = std::max(1, breite - umrandung().width());
    if (textbreite != gemesseneBreite_ || text() != gemessenerText_ || font().key() != gemesseneSchrift_) {
        QTextLayout layout(text(), font(), this);
        gemesseneHoehe_ = int(std::ceil(auslegen(layout, textbreite, alignment(), layoutDirection())));
        gemesseneBreite_ = textbreite;
        gemessenerText_ = text();
        gemesseneSchrift_ = font().key();
    }
    return gemesseneHoehe_ + umrandung().height();
}

QSize UmbruchLabel::sizeHint() const {
    const int breite = std::min(natuerlicheBreite(), fontMetrics().averageCharWidth() * BevorzugteZeichen) +
                       umrandung().width();
    return {breite, heightForWidth(breite)};
}

QSize UmbruchLabel::minimumSizeHint() const {
    const int breite = std::min(natuerlicheBreite(), fontMetrics().averageCharWidth() * MindestZeichen) +
                       umrandung().width();
    // Before a layout has given the label its width, the lines are those of the width it prefers.
    const int jetzt = testAttribute(Qt::WA_Resized) ? width() : sizeHint().width();
    const int hoehe =
        hoeheHalten_ ? heightForWidth(jetzt) : fontMetrics().lineSpacing() + umrandung().height();
    return {breite, hoehe};
}

QStringList UmbruchLabel::zeilen() const {
    return TextUmbrechen(text(), font(), std::max(1, width() - umrandung().width()), this).zeilen;
}

void UmbruchLabel::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    // Another width, other lines: the minimum height is asked for afresh.
    if (hoeheHalten_ && e->size().width() != e->oldSize().width())
        updateGeometry();
}

void UmbruchLabel::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    drawFrame(&maler);
    const QRect feld = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    QTextLayout layout(text(), font(), this);
    const qreal hoehe = auslegen(layout, std::max(1, feld.width()), alignment(), layoutDirection());
    qreal oben = feld.top();
    if (alignment() & Qt::AlignBottom)
        oben = feld.bottom() + 1 - hoehe;
    else if (alignment() & Qt::AlignVCenter)
        oben = feld.top() + (feld.height() - hoehe) / 2;
    maler.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    // Where the label is too short for its lines, the first ones show.
    layout.draw(&maler, QPointF(feld.left(), std::max<qreal>(oben, feld.top())));
}

UmbruchLabel* UmbruchFeld(QWidget* eltern, const QString& name) {
    auto* feld = new UmbruchLabel(eltern);
    feld->setObjectName(name);
    feld->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    feld->setBackgroundRole(QPalette::Base);
    feld->setForegroundRole(QPalette::Text);
    feld->setAutoFillBackground(true);
    feld->setMargin(2);
    feld->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return feld;
}
