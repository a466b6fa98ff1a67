/*
 * Passes plain text through unchanged and puts markup-like text, escaped, in a paragraph that
 * keeps its spaces.
 */
#include "quiz/klartext.h"

#include <QTextDocument>

QString KlartextTipp(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
