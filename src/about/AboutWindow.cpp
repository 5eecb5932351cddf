#include "AboutWindow.h"

#include "AboutLinks.h"
#include "AboutText.h"
#include "AboutWindowMetrics.h"
#include "components/FormBuilder.h"
#include "components/GradientButton.h"
#include "components/PictureBox.h"
#include "components/TextLabel.h"
#include "platform/FontLook.h"
#include "platform/Palette.h"
#include "platform/Resources.h"
#include "platform/TColor.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>

using namespace AboutWindowMetrics;

namespace {

// The labels of Panel1. An empty size lets the label size itself to its text.
struct LabelLayout {
    TextLabel *AboutWindow::*control;
    const char *name;
    QPoint place;
    QSize size;
    const char *caption;
    FontLook font;
};

constexpr FontLook TitleFont{u"Tahoma", 12, true, false, clBlack};
constexpr FontLook LinkFont{u"MS Sans Serif", 12, false, false, clBlue};

const LabelLayout Labels[] = {
    {&AboutWindow::ProductName, "ProductName", {95, 17}, {}, "VELOR", TitleFont},
    {&AboutWindow::Version, "Version", {95, 43}, {}, "Sürüm: 1", TitleFont},
    // Between the about text and the links: where the Qur'anic text and the meanings come from.
    {&AboutWindow::lKaynak, "lKaynak", {9, 213}, {336, 40},
     "Kur'ân metni: quran-json paketi (QuranEnc), CC BY-SA 4.0. Okunan metinlerin Türkçe anlamları "
     "VELOR için yazılmıştır.",
     {u"Tahoma", 11, false, false, clGray}},
    {&AboutWindow::Label1, "Label1", {9, 258}, {87, 31}, "Geniş bilgi ve sorularınız için",
     {u"Tahoma", 12, false, false, clBlack}},
    {&AboutWindow::lWeb, "lWeb", {121, 258}, {}, VELOR_MAKER_WEB, LinkFont},
    {&AboutWindow::lbEmail, "lbEmail", {121, 276}, {}, VELOR_MAKER_EMAIL, LinkFont},
};

// The sky-blue frame inside the window's edge, as on every window of the program.
constexpr ShapeRow<AboutWindow> frame{u"Shape1", u"", {0, 0, FormSize.width(), FormSize.height()}, Shape::Rectangle,
                                      clSkyBlue, FrameWidth, clWhite, Qt::NoBrush};

constexpr GradientLook CloseLook{{u"Times New Roman", 17, true, false, clGray}, clWhite, clSkyBlue, blGlyphTop, 1,
                                 true, false, true};
// The close button, centred under the panel.
constexpr GradientButtonRow<AboutWindow> closeButton{u"dtamam", u"", {138, 319, 96, 27}, u"   &kapat", nullptr,
                                                     &CloseLook, &AboutWindow::dtamam, &AboutWindow::dtamamClick};

// A panel with a lowered outer and a raised inner bevel, one pixel each.
class BevelPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor shadow = ResolveColor(clBtnShadow);
        const QColor highlight = ResolveColor(clBtnHighlight);
        const auto ring = [&](QRect r, const QColor &topLeft, const QColor &bottomRight) {
            painter.setPen(topLeft);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(bottomRight);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        };
        ring(rect(), shadow, highlight);
        ring(rect().adjusted(1, 1, -1, -1), highlight, shadow);
    }
};

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    BuildControls();
    FormCreate();
}

void AboutWindow::BuildControls()
{
    setObjectName(QStringLiteral("frmHk"));
    setWindowTitle(QStringLiteral("Hakkında — VELOR"));
    setFixedSize(FormSize);
    SetWhiteBackground(this);
    setFont(MakeFont({u"MS Sans Serif", 11, false, false, clBlack}));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        move(desktop.center() - QPoint(FormSize.width() / 2, FormSize.height() / 2));
    }

    FormBuilder builder(this);
    builder.Build(frame);

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(Panel1Place);
    Panel1->setFont(MakeFont({u"MS Sans Serif", 11, false, false, clBlack}));
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);

    ProgramIcon = new PictureBox(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(ProgramIconPlace);
    ProgramIcon->setPlacement(PictureBox::Stretched);
    ProgramIcon->setAccessibleName(QStringLiteral("VELOR simgesi"));

    for (const LabelLayout &layout : Labels) {
        auto *label = new TextLabel(Panel1);
        label->setText(QString::fromUtf8(layout.caption));
        label->setObjectName(QString::fromUtf8(layout.name));
        label->setFont(MakeFont(layout.font));
        SetTextColor(label, layout.font.color);
        label->move(layout.place);
        if (layout.size.isEmpty()) {
            label->adjustSize();
        } else {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setFixedSize(layout.size);
        }
        this->*layout.control = label;
    }
    for (TextLabel *link : {lWeb, lbEmail}) {
        link->setCursor(Qt::ArrowCursor);
        link->setAccessibleRole(QAccessible::Link);
        link->installEventFilter(this);
    }
    connect(lWeb, &TextLabel::clicked, this, &AboutWindow::lWebClick);
    connect(lbEmail, &TextLabel::clicked, this, &AboutWindow::lbEmailClick);

    // Disabled, so that the about text can be neither focused, selected nor scrolled.
    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(Panel2Place);
    Panel2->setEnabled(false);

    Memo1 = new QTextEdit(Panel2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(Memo1Place);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setAcceptRichText(false);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFont(MakeFont(TitleFont));
    Memo1->setAccessibleName(QStringLiteral("Program hakkında"));
    Memo1->document()->setDocumentMargin(1);
    QTextOption centred = Memo1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Memo1->document()->setDefaultTextOption(centred);
    QPalette memoColours = Memo1->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        memoColours.setColor(group, QPalette::Base, Qt::white);
        memoColours.setColor(group, QPalette::Text, Qt::black);
    }
    Memo1->setPalette(memoColours);

    builder.Build(closeButton);

    // Key preview: the window sees a key before whichever of its controls has the focus.
    for (QWidget *control : std::initializer_list<QWidget *>{Panel1, ProgramIcon, ProductName, Version, Label1, lWeb,
                                                             lbEmail, Panel2, Memo1, Memo1->viewport(), dtamam})
        control->installEventFilter(this);
}

void AboutWindow::FormCreate()
{
    // The text is put together one character at a time, each read back from the memo.
    for (char16_t stored : ShiftedAboutText()) {
        QString text = Memo1->toPlainText();
        text.append(QChar(UnshiftAboutChar(stored)));
        Memo1->setPlainText(text);
    }
    ProgramIcon->setPicture(LoadBitmapResource(QStringLiteral("MAINICON")));
}

bool AboutWindow::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Escape)
        return false;
    done(QDialog::Accepted);
    return true;
}

void AboutWindow::dtamamClick() { done(QDialog::Accepted); }

void AboutWindow::lbEmailClick() { OpenLink(MailLink(lbEmail->text())); }

void AboutWindow::lWebClick() { OpenLink(WebLink(lWeb->text())); }

void AboutWindow::lbEmailMouseDown(QLabel *sender) { SetTextColor(sender, clRed); }

void AboutWindow::lbEmailMouseUp(QLabel *sender) { SetTextColor(sender, clBlue); }

void AboutWindow::lWebMouseEnter(QLabel *sender)
{
    QFont font = sender->font();
    font.setUnderline(true);
    sender->setFont(font);
}

void AboutWindow::lWebMouseLeave(QLabel *sender)
{
    QFont font = sender->font();
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    sender->setFont(font);
}

void AboutWindow::Panel1MouseMove()
{
    lWebMouseLeave(lWeb);
    lWebMouseLeave(lbEmail);
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (FormKeyDown(key->key(), key->modifiers()))
            return true;
    }
    if (watched == Panel1 && event->type() == QEvent::MouseMove) {
        // Moves that reach the panel itself: over its bare surface or the disabled text panel.
        const QWidget *under = Panel1->childAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (under != lWeb && under != lbEmail)
            Panel1MouseMove();
    }
    if (watched == lWeb || watched == lbEmail) {
        auto *link = static_cast<QLabel *>(watched);
        // The press and the release colour the link; the link itself reports the click.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            lbEmailMouseDown(link);
            break;
        case QEvent::MouseButtonRelease:
            lbEmailMouseUp(link);
            break;
        case QEvent::Enter:
            lWebMouseEnter(link);
            break;
        case QEvent::Leave:
            lWebMouseLeave(link);
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    if (!FormKeyDown(event->key(), event->modifiers()))
        QDialog::keyPressEvent(event);
}
