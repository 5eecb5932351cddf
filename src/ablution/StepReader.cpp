/*
 * Gets each step read out by moving the focus between two widgets, with Turn marking the one used
 * last.
 */
#include "StepReader.h"

#include <QAccessibleWidget>

namespace {

// Must match the class name Qt passes to the factory, or the readers lose their paragraph role.
constexpr char ReaderClass[] = "StepReaderFace";

// A paragraph: neither a static text nor a control, so the focus may rest on it.
class StepReaderFace : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

QAccessibleInterface *MakeReaderInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(ReaderClass) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Paragraph);
    return nullptr;
}

} // namespace

StepReader::StepReader(QWidget *parent, const QRect &place) : QObject(parent)
{
    // The static installs the factory once per process, however many StepReaders are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(MakeReaderInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    for (QWidget *&reader : Readers) {
        reader = new StepReaderFace(parent);
        reader->setGeometry(place);
        reader->setAttribute(Qt::WA_TransparentForMouseEvents);
        reader->setFocusPolicy(Qt::ClickFocus);
        reader->hide();
    }
}

void StepReader::Read(const QString &words)
{
    QWidget *previous = Readers[Turn];
    // Turn starts at 1, so the readers are used in the order 0, 1, 0.
    Turn = 1 - Turn;
    QWidget *reader = Readers[Turn];
    reader->setAccessibleName(words);
    // A hidden widget cannot take the focus, so show() comes first. The previous reader is hidden
    // last, since hiding it while focused would make Qt move the focus elsewhere.
    reader->show();
    reader->setFocus(Qt::OtherFocusReason);
    previous->hide();
}

void StepReader::Hide()
{
    for (QWidget *reader : Readers)
        reader->hide();
}

#include "StepReader.moc"
