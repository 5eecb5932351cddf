#include "AboutTextView.h"

#include <QAccessibleWidget>

namespace {

// A label whose name is the memo's whole text.
class AboutTextInterface : public QAccessibleWidget {
public:
    explicit AboutTextInterface(QWidget *view) : QAccessibleWidget(view, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const QTextEdit *>(widget())->toPlainText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *AboutTextFace(const QString &className, QObject *object)
{
    if (className == QLatin1String("AboutTextView") && object && object->isWidgetType())
        return new AboutTextInterface(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

AboutTextView::AboutTextView(QWidget *parent) : QTextEdit(parent)
{
    // A text to read, never a stop of the keyboard.
    setFocusPolicy(Qt::NoFocus);
    static const bool installed = (QAccessible::installFactory(AboutTextFace), true);
    Q_UNUSED(installed);
}
