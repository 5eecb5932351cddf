#include "AboutWindow.h"

#include "AboutLinks.h"
#include "AboutText.h"
#include "AboutTextView.h"
#include "AboutWindowMetrics.h"
#include "components/FormBuilder.h"
#include "components/GradientButton.h"
#include "components/KeyTable.h"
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

// The labels of the panel. An empty size lets the label size itself to its text.
struct LabelLayout {
    const char *Name;
    QPoint Place;
    QSize Size;
    const char *Caption;
    FontLook Font;
    // What a screen reader reads, where the caption alone does not say it.
    const char *Spoken = nullptr;
};

constexpr FontLook TitleFont{u"Tahoma", 12, true, false, clBlack};
constexpr FontLook LinkFont{u"MS Sans Serif", 12, false, false, clBlue};

const LabelLayout Labels[] = {
    {"ProductName", {95, 17}, {}, "VELOR", TitleFont},
    // Read with the name beside it: a screen reader passes over a lone number in a window.
    {"Version", {95, 43}, {}, "Sürüm: 1", TitleFont, "VELOR sürüm 1"},
    // Between the about text and the links: where the Qur'anic text and the meanings come from.
    {"lKaynak", {9, 213}, {336, 40},
     "Kur'ân metni: quran-json paketi (QuranEnc), CC BY-SA 4.0. Okunan metinlerin Türkçe anlamları "
     "VELOR için yazılmıştır.",
     {u"Tahoma", 11, false, false, clGray}},
    {"Label1", {9, 258}, {87, 31}, "Geniş bilgi ve sorularınız için", {u"Tahoma", 12, false, false, clBlack}},
};

// The two links, after the labels in the reading order.
const LabelLayout WebLinkLayout{"lWeb", {121, 258}, {}, VELOR_MAKER_WEB, LinkFont};
const LabelLayout MailLinkLayout{"lbEmail", {121, 276}, {}, VELOR_MAKER_EMAIL, LinkFont};

TextLabel *BuildLabel(QWidget *parent, const LabelLayout &layout)
{
    auto *label = new TextLabel(parent);
    label->setText(QString::fromUtf8(layout.Caption));
    label->setObjectName(QString::fromUtf8(layout.Name));
    label->setFont(MakeFont(layout.Font));
    SetTextColor(label, layout.Font.Color);
    label->move(layout.Place);
    if (layout.Spoken)
        label->setAccessibleName(QString::fromUtf8(layout.Spoken));
    if (layout.Size.isEmpty()) {
        label->adjustSize();
    } else {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFixedSize(layout.Size);
    }
    return label;
}

// The sky-blue frame inside the window's edge, as on every window of the program.
constexpr ShapeRow<AboutWindow> FrameRow{u"Shape1", nullptr, {0, 0, FormSize.width(), FormSize.height()}, Shape::Rectangle,
                                      clSkyBlue, FrameWidth, clWhite, Qt::NoBrush};

constexpr GradientLook CloseLook{{u"Times New Roman", 17, true, false, clGray}, clWhite, clSkyBlue, blGlyphTop, 1,
                                 true, false, true};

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
    FillAboutText();
    ProgramIcon->SetPicture(LoadBitmapResource(QStringLiteral("MAINICON")));
    BindKeys();
}

// Esc closes the window whatever control has the focus, and so does Alt and the letter the close
// button shows underlined.
void AboutWindow::BindKeys()
{
    const QList<QKeySequence> closeKeys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_K)};
    new KeyTable(this, {{QStringLiteral("Kapat"), closeKeys, [this] { Close(); }}});
    CloseButton->SetUnderlined(AltLetterIn(CloseButton->text(), closeKeys));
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

    // The close button, centred under the panel.
    constexpr GradientButtonRow<AboutWindow> closeButton{u"dtamam", nullptr, {138, 319, 96, 27}, u"   kapat", nullptr,
                                                         &CloseLook, &AboutWindow::CloseButton, &AboutWindow::Close};
    FormBuilder builder(this);
    builder.Build(FrameRow);

    Panel = new BevelPanel(this);
    Panel->setObjectName(QStringLiteral("Panel1"));
    Panel->setGeometry(Panel1Place);
    Panel->setFont(MakeFont({u"MS Sans Serif", 11, false, false, clBlack}));
    Panel->setMouseTracking(true);
    Panel->installEventFilter(this);

    ProgramIcon = new PictureBox(Panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(ProgramIconPlace);
    ProgramIcon->SetPlacement(PictureBox::Stretched);
    ProgramIcon->setAccessibleName(QStringLiteral("VELOR simgesi"));

    BuildLabels();
    BuildAboutText();
    builder.Build(closeButton);
}

void AboutWindow::BuildLabels()
{
    for (const LabelLayout &layout : Labels)
        BuildLabel(Panel, layout);
    WebLabel = BuildLabel(Panel, WebLinkLayout);
    MailLabel = BuildLabel(Panel, MailLinkLayout);
    for (TextLabel *link : {WebLabel, MailLabel}) {
        link->setCursor(Qt::ArrowCursor);
        link->SetAccessibleRole(QAccessible::Link);
        link->installEventFilter(this);
    }
    connect(WebLabel, &TextLabel::Clicked, this, &AboutWindow::OpenWebLink);
    connect(MailLabel, &TextLabel::Clicked, this, &AboutWindow::OpenMailLink);
}

void AboutWindow::BuildAboutText()
{
    // Disabled, so that the about text can be neither focused, selected nor scrolled.
    auto *textPanel = new QWidget(Panel);
    textPanel->setObjectName(QStringLiteral("Panel2"));
    textPanel->setGeometry(Panel2Place);
    textPanel->setEnabled(false);

    AboutText = new AboutTextView(textPanel);
    AboutText->setObjectName(QStringLiteral("Memo1"));
    AboutText->setGeometry(Memo1Place);
    AboutText->setFrameShape(QFrame::NoFrame);
    AboutText->setReadOnly(true);
    AboutText->setAcceptRichText(false);
    AboutText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AboutText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AboutText->setFont(MakeFont(TitleFont));
    AboutText->document()->setDocumentMargin(1);
    QTextOption centred = AboutText->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    AboutText->document()->setDefaultTextOption(centred);
    QPalette colours = AboutText->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::Text, Qt::black);
    }
    AboutText->setPalette(colours);
}

void AboutWindow::FillAboutText()
{
    // The text is put together one character at a time, each read back from the memo.
    for (char16_t stored : ShiftedAboutText()) {
        QString text = AboutText->toPlainText();
        text.append(QChar(UnshiftAboutChar(stored)));
        AboutText->setPlainText(text);
    }
}

void AboutWindow::Close() { done(QDialog::Accepted); }

void AboutWindow::OpenMailLink() { OpenLink(MailLink(MailLabel->text())); }

void AboutWindow::OpenWebLink() { OpenLink(WebLink(WebLabel->text())); }

void AboutWindow::PressLink(QLabel *link) { SetTextColor(link, clRed); }

void AboutWindow::ReleaseLink(QLabel *link) { SetTextColor(link, clBlue); }

void AboutWindow::UnderlineLink(QLabel *link)
{
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
}

void AboutWindow::PlainLink(QLabel *link)
{
    QFont font = link->font();
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    link->setFont(font);
}

void AboutWindow::PlainLinks()
{
    PlainLink(WebLabel);
    PlainLink(MailLabel);
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Panel && event->type() == QEvent::MouseMove) {
        // Moves that reach the panel itself: over its bare surface or the disabled text panel.
        const QWidget *under = Panel->childAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (under != WebLabel && under != MailLabel)
            PlainLinks();
    }
    if (watched == WebLabel || watched == MailLabel) {
        auto *link = static_cast<QLabel *>(watched);
        // The press and the release colour the link; the link itself reports the click.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            PressLink(link);
            break;
        case QEvent::MouseButtonRelease:
            ReleaseLink(link);
            break;
        case QEvent::Enter:
            UnderlineLink(link);
            break;
        case QEvent::Leave:
            PlainLink(link);
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
