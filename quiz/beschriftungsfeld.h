#pragma once

class QColor;
class QLineEdit;
class QString;
class QWidget;

// A flat, read-only text box that reads like a caption on the given background. It keeps the width of its
// text and shows the text from its start, so a long language name in it is never cut.
QLineEdit* Beschriftungsfeld(QWidget* parent, const QString& name, const QString& text, const QColor& grund);
