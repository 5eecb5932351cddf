/*
 * Shows the Markdown guide from the program's resources in a text view. The constructor loads the
 * text through GuideText, then scans the same text for picture names and gives the document a
 * bitmap for each.
 */
#include "HelpWindow.h"

#include "platform/FontLook.h"
#include "platform/Palette.h"
#include "platform/Resources.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr QSize WindowSize{640, 560};

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QDialog(parent), Text(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmYardim"));
    setWindowTitle(QStringLiteral("Yardım — VELOR"));
    SetWhiteBackground(this);
    setFont(MakeFont({u"Tahoma", 13, false, false, clBlack}));
    Text->setObjectName(QStringLiteral("tbYardim"));
    Text->setAccessibleName(QStringLiteral("Yardım metni"));
    // A click on a link must not replace the guide with the link's target.
    Text->setOpenLinks(false);
    Text->setFrameShape(QFrame::NoFrame);
    const QString guide = GuideText();
    Text->setMarkdown(guide);
    // The pictures the installed guide finds beside it come from the program's own bitmaps (a
    // new text clears the document's resources: they are added after it).
    const QRegularExpression picture(QStringLiteral(R"(resimler/([A-Za-z_]+)\.bmp)"));
    for (auto match = picture.globalMatch(guide); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // The resource's name has to be the path exactly as the guide writes it, or the view would
        // not find the picture; the bitmap is loaded by the bare name, without folder and ending.
        Text->document()->addResource(QTextDocument::ImageResource, QUrl(found.captured(0)),
                                      LoadBitmapResource(found.captured(1)));
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    resize(WindowSize);
    Text->setFocus(Qt::OtherFocusReason);
}

QString HelpWindow::GuideText()
{
    QFile file(QStringLiteral(":/help/KILAVUZ.md"));
    // A guide that cannot be opened gives an empty string, and the window then has no text.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
