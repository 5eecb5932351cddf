/*
 * Gives four of the shell's widgets their own accessible roles or states, and lets two of them
 * draw an underlined letter in their captions. Each constructor makes sure that one shared
 * accessibility factory is installed; when Qt asks for a widget's interface, the factory picks it
 * by class name. The underline is kept as an index and enters the caption only while painting.
 */
#include "ScreenReaderRoles.h"

#include "components/CaptionDrawing.h"

#include <QAccessibleWidget>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// What shows only to the eye.
class ForTheEyeOnly : public QAccessibleWidget {
public:
    explicit ForTheEyeOnly(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    // Reported invisible although it is drawn on screen; the flags not set here stay as Qt
    // computes them.
    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.invisible = true;
        shown.focusable = false;
        return shown;
    }
};

// Classes are matched by name as text, so renaming one means changing it here too.
QAccessibleInterface *ShellInterface(const QString &className, QObject *object)
{
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("RakatPanel"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == QLatin1String("PageStack"))
        return new QAccessibleWidget(widget, QAccessible::Client);
    if (className == QLatin1String("ChoiceMark") || className == QLatin1String("OptionBox"))
        return new ForTheEyeOnly(widget);
    // Null leaves other classes to Qt's remaining factories and defaults.
    return nullptr;
}

// Draws the button as its style does, with the caption in its drawing form.
void PaintWithUnderline(QAbstractButton &button, const QStyleOptionButton &option, QStyle::ControlElement element,
                        qsizetype underlined)
{
    // A copy takes the marked text, so the button's own text() stays as it was.
    QStyleOptionButton drawn = option;
    drawn.text = MarkedForDrawing(button.text(), underlined);
    QStylePainter painter(&button);
    painter.drawControl(element, drawn);
}

void InstallShellInterfaces()
{
    // The static's initialiser runs once, however many widgets are made, so the factory is
    // registered a single time.
    static const bool installed = (QAccessible::installFactory(ShellInterface), true);
    Q_UNUSED(installed);
}

} // namespace

RakatPanel::RakatPanel(QWidget *parent) : QFrame(parent) { InstallShellInterfaces(); }

PageStack::PageStack(QWidget *parent) : QStackedWidget(parent) { InstallShellInterfaces(); }

ChoiceMark::ChoiceMark(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
    InstallShellInterfaces();
    setFocusPolicy(Qt::NoFocus);
}

OptionBox::OptionBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent)
{
    InstallShellInterfaces();
    setFocusPolicy(Qt::NoFocus);
}

void ChoiceMark::SetUnderlined(qsizetype letter)
{
    UnderlinedLetter = letter;
    update();
}

void ChoiceMark::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintWithUnderline(*this, option, QStyle::CE_RadioButton, UnderlinedLetter);
}

void OptionBox::SetUnderlined(qsizetype letter)
{
    UnderlinedLetter = letter;
    update();
}

void OptionBox::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintWithUnderline(*this, option, QStyle::CE_CheckBox, UnderlinedLetter);
}
