// Draws every picture of the guide: the posture and close-up JPEGs, the ablution drawings,
// the Kaaba, the calligraphy, the glyphs and the icons. Run it from the build after changing a
// drawing; it rewrites the files in the source tree and, with --sheet, a contact sheet.
#include "Ablution.h"
#include "ContactSheet.h"
#include "Emblems.h"
#include "Output.h"
#include "Postures.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// True only when the file opens and takes the whole array, so a short write counts as a failure.
// An existing file is replaced. The folder must already be there, since QFile creates none.
bool saveBytes(const QByteArray &bytes, const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG holds no alpha channel, so the image goes to an opaque format first. Quality 92 is on
    // Qt's scale of 0 to 100.
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "jpg", 92);
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen when the application object is built, so the variable has to
    // be set before it. Offscreen lets the tool run without a display; a value already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the pictures of the guide."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Source tree to write into."),
                                       QStringLiteral("dir"), QStringLiteral(VELOR_SOURCE_DIR));
    const QCommandLineOption sheetOption(QStringLiteral("sheet"), QStringLiteral("Also write a contact sheet."),
                                         QStringLiteral("png"));
    parser.addOption(outOption);
    parser.addOption(sheetOption);
    // Exits by itself on --help or an unknown option, before any file is touched.
    parser.process(app);

    const QDir root(parser.value(outOption));
    const QString res = root.filePath(QStringLiteral("assets/res"));
    const QString pictures = root.filePath(QStringLiteral("assets/pictures"));
    const QString icons = root.filePath(QStringLiteral("assets/icons"));
    for (const QString &dir : {res, pictures, icons})
        QDir().mkpath(dir);
    if (!LoadDrawingFonts()) {
        std::fprintf(stderr, "The Amiri font is missing: install fonts-hosny-amiri\n");
        return 1;
    }

    bool ok = true;
    // A failed write is reported and the run goes on; ok never returns to true, so one failure
    // still makes the exit code 1.
    auto check = [&ok](bool written, const QString &path) {
        if (!written) {
            std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
            ok = false;
        }
    };

    const QList<Posture> postures = AllPostures();
    for (const Posture &posture : postures) {
        // Encoded once, so that TEKBIR.jpg and tekbir.jpg hold the same bytes. Where file names
        // ignore case, the second write just repeats the first.
        const QByteArray bytes = jpegBytes(RenderPosture(posture));
        const QString path = res + QLatin1Char('/') + posture.name + QStringLiteral(".jpg");
        check(saveBytes(bytes, path), path);
        // The main window's thumbnails open these two under lower-case names.
        if (posture.name == QLatin1String("TEKBIR") || posture.name == QLatin1String("K1")) {
            const QString lower = res + QLatin1Char('/') + posture.name.toLower() + QStringLiteral(".jpg");
            check(saveBytes(bytes, lower), lower);
        }
    }
    for (const CloseUp &closeUp : AllCloseUps()) {
        const QString path = res + QLatin1Char('/') + closeUp.name + QStringLiteral(".jpg");
        check(saveBytes(jpegBytes(RenderCloseUp(closeUp, FindPosture(postures, closeUp.posture))), path), path);
    }
    for (const AblutionDrawing &drawing : AblutionDrawings()) {
        const QString path = pictures + QLatin1Char('/') + drawing.name + QStringLiteral(".bmp");
        check(SaveBmp1(drawing.draw(), path), path);
    }
    // One result covers both folders, so the message names the pictures folder even when an icon
    // failed.
    check(WriteEmblems(pictures, icons), pictures);

    if (parser.isSet(sheetOption)) {
        const QString sheet = parser.value(sheetOption);
        // A relative sheet path counts from the working directory, not from --out.
        QDir().mkpath(QFileInfo(sheet).absolutePath());
        check(SavePng(ContactSheet(root), sheet), sheet);
    }
    return ok ? 0 : 1;
}
