#include "KeyLetter.h"

#include "components/KeyTable.h"

#include <QKeyEvent>
#include <QPainter>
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

void PassTableKeysOn(QWidget &control, const KeyTable &keys)
{
    control.installEventFilter(new TableKeysPasser(control, keys));
}

QList<QKeySequence> AltLetterKeys(QChar letter)
{
    if (letter == u'i' || letter == u'I' || letter == QChar(DottedCapitalI) || letter == QChar(DotlessI))
        return {Alt(Qt::Key_I), Alt(DottedCapitalI), Alt(DotlessI)};
    return {Alt(letter.toUpper().unicode())};
}

QString MarkedCaption(const QString &caption, int position)
{
    QString marked;
    for (qsizetype index = 0; index < caption.size(); ++index) {
        if (index == position)
            marked += u'&';
        marked += caption[index];
        if (caption[index] == u'&')
            marked += u'&';
    }
    return marked;
}

void KeyLetterButton::SetKeyLetter(int position)
{
    Letter = position;
    update();
}

// QPushButton's own painting, with the caption as its mnemonic would have it.
void KeyLetterButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = MarkedCaption(text(), Letter);
    painter.drawControl(QStyle::CE_PushButton, option);
}

void KeyLetterLabel::SetKeyLetter(int position)
{
    Letter = position;
    update();
}

// QLabel's painting of one line of plain text, with the caption as its mnemonic would have it.
void KeyLetterLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), MarkedCaption(text(), Letter),
                          foregroundRole());
}
