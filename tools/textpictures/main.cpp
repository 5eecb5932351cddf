// Renders the Arabic text pictures of the walkthrough from assets/content/arabic.txt into
// assets/pictures/NAME.bmp and NAME@2x.bmp (16 colours), and optionally a contact sheet of
// all of them for checking by eye. The output depends only on the text and the Amiri fonts,
// so running it again reproduces the files byte for byte.
//
//   velor_textpictures <arabic.txt> <pictures folder> [<contact sheet .png>]

#include "ArabicTextPicture.h"
#include "Bmp4Writer.h"
#include "TextPictureSlots.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

const QString FontFolder = QStringLiteral("/usr/share/fonts/opentype/fonts-hosny-amiri/");

void fail(const QString &message)
{
    std::fprintf(stderr, "velor_textpictures: %s\n", qPrintable(message));
}

// The entries of arabic.txt: one line per slot, the slot name, a tab, the text.
QHash<QString, QString> readEntries(const QString &path)
{
    QHash<QString, QString> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QString content = QString::fromUtf8(file.readAll());
    for (const QString &line : content.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            entries.insert(line.left(tab), line.mid(tab + 1));
    }
    return entries;
}

// The source writes the open (staggered) tanwin of the Madinah mushaf with the code points that
// the King Fahd Complex fonts use for them; Amiri Quran draws them from their own Unicode code
// points.
QString withUnicodeOpenTanwin(QString text)
{
    text.replace(QChar(0x0657), QChar(0x08F0)); // open fathatan
    text.replace(QChar(0x065E), QChar(0x08F1)); // open dammatan
    text.replace(QChar(0x0656), QChar(0x08F2)); // open kasratan
    return text;
}

bool loadFont(const QString &file)
{
    return QFontDatabase::addApplicationFont(FontFolder + file) >= 0;
}

// All pictures of one scale in a grid, each framed one pixel outside its bounds and named.
QImage contactSheet(const QList<QImage> &pictures, int columns)
{
    constexpr int gap = 16;
    constexpr int label = 16;
    int cellWidth = 0;
    int cellHeight = 0;
    for (const QImage &picture : pictures) {
        cellWidth = std::max(cellWidth, picture.width());
        cellHeight = std::max(cellHeight, picture.height());
    }
    const int rows = int((pictures.size() + columns - 1) / columns);
    QImage sheet(columns * (cellWidth + gap) + gap, rows * (cellHeight + label + gap) + gap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(12);
    painter.setFont(font);
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const int x = gap + int(i % columns) * (cellWidth + gap);
        const int y = gap + int(i / columns) * (cellHeight + label + gap);
        const QString name = QString::fromLatin1(TextPictureSlots[size_t(i)].name);
        painter.setPen(Qt::black);
        painter.drawText(x, y + 12, QStringLiteral("%1  %2×%3")
                                        .arg(name)
                                        .arg(pictures[i].width())
                                        .arg(pictures[i].height()));
        painter.setPen(Qt::red);
        painter.drawRect(x - 1, y + label - 1, pictures[i].width() + 1, pictures[i].height() + 1);
        painter.drawImage(x, y + label, pictures[i]);
    }
    return sheet;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4) {
        fail(QStringLiteral("usage: velor_textpictures <arabic.txt> <pictures folder> [<sheet.png>]"));
        return 2;
    }
    if (!loadFont(QStringLiteral("Amiri-Regular.ttf")) || !loadFont(QStringLiteral("AmiriQuran.ttf"))) {
        fail(QStringLiteral("the Amiri fonts are missing: install fonts-hosny-amiri"));
        return 1;
    }
    const QHash<QString, QString> entries = readEntries(args[1]);
    const QDir out(args[2]);
    // Qur'anic lines carry the marks above and below of the Uthmani script, so they stand
    // further apart than the lines of the prayers.
    const ArabicTextPicture::Style quranic{QStringLiteral("Amiri Quran"), 1.75, 4};
    const ArabicTextPicture::Style prayer{QStringLiteral("Amiri"), 1.5, 4};
    const QList<QRgb> palette = InkRamp(qRgb(0, 0, 0), qRgb(255, 255, 255));

    QList<QImage> singles;
    QList<QImage> doubles;
    bool ok = true;
    for (const TextPictureSlot &slot : TextPictureSlots) {
        const QString name = QString::fromLatin1(slot.name);
        const QString text = entries.value(name);
        if (text.isEmpty()) {
            fail(QStringLiteral("no text for %1").arg(name));
            ok = false;
            continue;
        }
        ArabicTextPicture picture(slot.quranic ? withUnicodeOpenTanwin(text) : text,
                                  slot.quranic ? quranic : prayer,
                                  QSize(slot.width, slot.height),
                                  std::min(slot.height, ShownTextPictureHeight));
        if (!picture.fit()) {
            fail(QStringLiteral("%1 does not fit in %2×%3").arg(name).arg(slot.width).arg(slot.height));
            ok = false;
            continue;
        }
        for (int scale : {1, 2}) {
            const QImage image = picture.render(scale);
            const QString file = name + (scale == 1 ? QString() : QStringLiteral("@2x")) + QStringLiteral(".bmp");
            if (image.isNull() || !WriteBmp4(image, palette, out.filePath(file))) {
                fail(QStringLiteral("cannot write %1").arg(file));
                ok = false;
                continue;
            }
            QImage written(out.filePath(file));
            written.setDevicePixelRatio(1); // the sheet shows every pixel of the @2x files
            (scale == 1 ? singles : doubles).append(written);
        }
        QTextStream(stdout) << name << ": " << picture.pixelSize() << " px, "
                            << picture.lines().size() << " lines\n";
    }
    if (args.size() == 4 && ok) {
        const QString sheet = args[3];
        QString doubleSheet = sheet;
        doubleSheet.insert(sheet.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        ok = contactSheet(singles, 3).save(sheet) && contactSheet(doubles, 2).save(doubleSheet);
    }
    return ok ? 0 : 1;
}
