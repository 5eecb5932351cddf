#include "KeyLetter.h"

#include "components/CaptionDrawing.h"
#include "components/KeyTable.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr char16_t DottedCapitalI = u'\u0130';
constexpr char16_t DotlessI = u'\u0131';

QKeySequence Alt(int key) { return QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key)); }

// Leaves a key of the table unhandled by the control it is watching: ignored, the key press goes
// on to the control's parents and so to the window.
class TableKeysPasser : public QObject {
public:
    TableKeysPasser(QWidget &control, const KeyTable &keys) : QObject(&control), Keys(keys) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && Keys.RowFor(*static_cast<QKeyEvent *>(event))) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const KeyTable &Keys;
};

} // namespace

QList<QKeySequence> AltLetterKeys(QChar letter)
{
    if (letter == u'i' || letter == u'I' || letter == QChar(DottedCapitalI) || letter == QChar(DotlessI))
        return {Alt(Qt::Key_I), Alt(DottedCapitalI), Alt(DotlessI)};
    return {Alt(letter.toUpper().unicode())};
}

void PassTableKeysOn(QWidget &control, const KeyTable &keys)
{
    control.installEventFilter(new TableKeysPasser(control, keys));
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
