/*
 * Builds the header band for dialogs: a fixed-height white frame with a centred, dark blue
 * plain-text prompt between two copies of a file-icon picture. It also provides two helpers that
 * stack such a band above a content column. The picture is looked up by the object name
 * imgFileIcon, first up the band's parent chain, then among parentless top-level windows. When
 * neither has one, it falls back to the style's standard file icon at 32×32.
 */
#include "widgets/kopfband.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPixmap dateiSymbolIn(QWidget* w) {
    // findChild searches all descendants, so the icon label may sit anywhere inside the window.
    if (auto* bild = w->findChild<QLabel*>(QStringLiteral("imgFileIcon")))
        return bild->pixmap();
    return {};
}

// A dialog shown without an owner still takes the main window's picture.
QPixmap dateiSymbol(QWidget* von) {
    for (QWidget* w = von; w; w = w->parentWidget()) {
        const QPixmap p = dateiSymbolIn(w);
        if (!p.isNull())
            return p;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Windows with a parent are skipped; only true top-level windows are searched in this
        // pass.
        const QPixmap p = w->parentWidget() ? QPixmap() : dateiSymbolIn(w);
        if (!p.isNull())
            return p;
    }
    // Reached only when no window shows a file icon; von must not be null here.
    return von->style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32);
}

} // namespace

KopfBand::KopfBand(const QString& text, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("frmInfo"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFrameShape(QFrame::NoFrame);
    // 880 twips high, a quarter of it above the dialog's edge
    setFixedHeight(43);

    const QPixmap symbol = dateiSymbol(parent);
    auto* icon1 = new QLabel(this);
    icon1->setObjectName(QStringLiteral("imgIcon1"));
    icon1->setPixmap(symbol);
    auto* icon2 = new QLabel(this);
    icon2->setObjectName(QStringLiteral("imgIcon2"));
    icon2->setPixmap(symbol);

    info_ = new QLabel(text, this);
    info_->setObjectName(QStringLiteral("lblInfo"));
    // Plain text keeps a prompt containing markup from rendering as rich text.
    info_->setTextFormat(Qt::PlainText);
    info_->setAlignment(Qt::AlignCenter);
    QPalette textPal = info_->palette();
    textPal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    info_->setPalette(textPal);

    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(12, 4, 12, 4);
    reihe->addWidget(icon1);
    // Stretch 1 gives the prompt all spare width, so the icons stay at the two edges.
    reihe->addWidget(info_, 1);
    reihe->addWidget(icon2);
}

QVBoxLayout* DialogMitBand(QWidget* dialog, QWidget* band) {
    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(12, 12, 12, 12);
    inhalt->setSpacing(12);
    auto* gesamt = new QVBoxLayout(dialog);
    gesamt->setContentsMargins(0, 0, 0, 0);
    gesamt->setSpacing(0);
    gesamt->addWidget(band);
    gesamt->addLayout(inhalt);
    // SetFixedSize pins the dialog to its layout's size hint, so it follows its contents and
    // cannot be resized by hand.
    gesamt->setSizeConstraint(QLayout::SetFixedSize);
    return inhalt;
}

QVBoxLayout* DialogMitBandEng(QWidget* dialog, QWidget* band) {
    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(12, 6, 12, 0);
    auto* gesamt = new QVBoxLayout(dialog);
    gesamt->setContentsMargins(0, 0, 0, 10);
    gesamt->addWidget(band);
    // Stretch 1 on the column leaves the band at its fixed height while the column takes any added
    // height.
    gesamt->addLayout(inhalt, 1);
    return inhalt;
}
