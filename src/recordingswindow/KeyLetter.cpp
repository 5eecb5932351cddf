/*
 * Builds the Alt key sequences for a caption's letter and draws that letter underlined on a
 * button, leaving the key itself unregistered.
 */
#include "KeyLetter.h"

#include "components/CaptionDrawing.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr char16_t DottedCapitalI = u'\u0130';
constexpr char16_t DotlessI = u'\u0131';

QKeySequence Alt(int key) { return QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key)); }

} // namespace

QList<QKeySequence> AltLetterKeys(QChar letter)
{
    // Any of the four forms of i gives the same three sequences, so "Dinle" answers whichever key
    // the layout reports.
    if (letter == u'i' || letter == u'I' || letter == QChar(DottedCapitalI) || letter == QChar(DotlessI))
        return {Alt(Qt::Key_I), Alt(DottedCapitalI), Alt(DotlessI)};
    return {Alt(letter.toUpper().unicode())};
}

void UnderlinedButton::SetUnderlined(qsizetype letter)
{
    Underlined = letter;
    update();
}

// QPushButton's own painting, with the caption as its mnemonic would have it.
void UnderlinedButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = MarkedForDrawing(text(), Underlined);
    painter.drawControl(QStyle::CE_PushButton, option);
}
