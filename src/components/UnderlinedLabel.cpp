/*
 * Draws a caption through the style, with the chosen letter marked only in the text handed over
 * for drawing; text() stays without the mark.
 */
#include "UnderlinedLabel.h"

#include "CaptionDrawing.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

UnderlinedLabel::UnderlinedLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    // Otherwise QLabel could take a caption with tags for rich text, while paintEvent would draw
    // the tags as characters.
    setTextFormat(Qt::PlainText);
}

void UnderlinedLabel::SetUnderlined(qsizetype letter)
{
    UnderlinedLetter = letter;
    update();
}

// As QLabel draws a plain caption with a mnemonic.
void UnderlinedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    // Taken from the caption's own letters, not the widget's layout: a left-aligned caption in a
    // right-to-left script moves to the right.
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    int flags = int(QStyle::visualAlignment(direction, alignment())) | Qt::TextExpandTabs | Qt::TextShowMnemonic |
                (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    // The mark is still removed from the drawn text, but no line appears under the letter.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    QRect place = contentsRect();
    place.adjust(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, place, flags, option.palette, isEnabled(), MarkedForDrawing(text(), UnderlinedLetter),
                          foregroundRole());
}
