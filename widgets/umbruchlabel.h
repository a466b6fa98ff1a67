#pragma once

#include <QLabel>
#include <QStringList>

class QFont;
class QPaintDevice;

// The lines a plain text takes at a width, broken between words where it can and inside a word where a word
// alone is wider than the line, so that no character lies past the width. A text of no characters takes one
// empty line. The line breaks of the text itself (LF or U+2028) start new lines.
struct Textumbruch {
    QStringList zeilen;
    qreal hoehe = 0; // the lines' height, each with the font's line spacing
};
Textumbruch TextUmbrechen(const QString& text, const QFont& schrift, qreal breite,
                          const QPaintDevice* geraet = nullptr);

// A label for a word, meaning or annotation: its plain text breaks into as many lines as its width needs,
// between words and inside a word that has no room on a line, so every character is seen. text() stays the
// text as set; heightForWidth() is the height of those lines. Where the label keeps its height (the
// default), its minimum height is that of its lines at its present width, so that a layout that knows
// nothing of heights for widths, a window's own among them, still gives it all its lines.
class UmbruchLabel : public QLabel {
    Q_OBJECT
public:
    explicit UmbruchLabel(QWidget* parent = nullptr);
    UmbruchLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;

    // Whether the minimum height follows the width; off where the owner works out the heights itself.
    void setHoeheHalten(bool halten);
    // The lines the text shows in at the label's present width.
    QStringList zeilen() const;
    // The width at which no word of the text has to break, frame and margins included.
    int wortbreite() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // What the frame and the margins take round the text, across and down.
    QSize umrandung() const;
    int natuerlicheBreite() const;

    bool hoeheHalten_ = true;
    // The last height of the lines worked out, for the text, font and text width it was worked out for:
    // layouts ask often.
    mutable QString gemessenerText_;
    mutable QString gemesseneSchrift_;
    mutable int gemesseneBreite_ = -1;
    mutable int gemesseneHoehe_ = 0;
};

// An UmbruchLabel that looks like a read-only text box: the text colour and background of a box, in a
// sunken frame.
UmbruchLabel* UmbruchFeld(QWidget* eltern, const QString& name);
