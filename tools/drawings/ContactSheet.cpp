/*
 * Loads a fixed table of picture files from below a root directory and paints them on one image,
 * each with a label and a thin frame. It takes two passes: the first loads the pictures and adds
 * up the sheet's size, the second places them. Both passes use the same spacing, so a change to a
 * gap or a minimum width must be made in both. A plain file that fails to load does not stop the
 * work; its label then reads 0x0.
 */
#include "ContactSheet.h"

#include <QPainter>

namespace {

// `path` is relative to the root directory, or carries the prefix "thumb:" when the picture is to
// be shown through thumbnail().
struct Cell {
    QString label;
    QString path;
};

const QList<QList<Cell>> &rows()
{
    auto res = [](const char *name) { return Cell{QString::fromLatin1(name), QStringLiteral("assets/res/%1.jpg").arg(QString::fromLatin1(name))}; };
    auto pic = [](const char *name, const char *ext = "bmp") {
        return Cell{QString::fromLatin1(name), QStringLiteral("assets/pictures/%1.%2").arg(QString::fromLatin1(name), QString::fromLatin1(ext))};
    };
    // Built once, on the first call, and kept, so the returned reference stays valid. A picture
    // listed twice, such as K8, is loaded twice.
    static const QList<QList<Cell>> all = {
        {res("KIBLE"), res("K8"), res("TEKBIR"), res("K1"), res("KIRAAT"), res("K2")},
        {res("RUKU"), res("K3"), res("KAVME"), res("K8"), res("SECDE"), res("K4")},
        {res("CELSE"), res("K5"), res("SELAM1"), res("K6"), res("SELAM2"), res("K7")},
        {res("DUA"), res("K9"), res("TSBH"), res("K5")},
        {res("TEKBIR2"), res("KIRAAT2"), res("K10"), res("SECDE2"), res("CELSE2"), res("K11")},
        {pic("A1"), pic("A2"), pic("A3")},
        {pic("A4"), pic("A5"), pic("A6")},
        {pic("A7"), pic("A8"), pic("A9")},
        {pic("KABE"), pic("TEVHID"), pic("G_GERI"), pic("G_ILERI"), pic("G_YURUT"), pic("CL_MPPLAY"), pic("A_GERI"),
         pic("A_ILERI"), pic("MAINICON", "png"), Cell{QStringLiteral("velor-48"), QStringLiteral("assets/icons/velor-48.png")},
         Cell{QStringLiteral("velor-128"), QStringLiteral("assets/icons/velor-128.png")},
         Cell{QStringLiteral("tekbir 1/3"), QStringLiteral("thumb:assets/res/tekbir.jpg")},
         Cell{QStringLiteral("k1 1/3"), QStringLiteral("thumb:assets/res/k1.jpg")}},
    };
    return all;
}

// The main window's thumbnail: the picture at a third of its size, cut to 57 x 50 (man) or
// 56 x 50 (woman) with the offsets the main window uses.
QImage thumbnail(const QImage &picture, bool woman)
{
    QImage out(woman ? 56 : 57, 50, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int w = picture.width() / 3, h = picture.height() / 3;
    // The negative offsets cut 5 rows off the top and, for the woman, 5 columns off the left. A
    // 180 x 180 picture shrinks to 60 x 60, and the man's version shows its columns 0 to 56 and
    // rows 5 to 54.
    p.drawImage(QRect(woman ? -5 : 0, -5, w, h), picture);
    return out;
}

} // namespace

QImage ContactSheet(const QDir &root)
{
    constexpr int gap = 14;
    constexpr int labelHeight = 16;
    // The images are held here because the sheet can be created only when its full size is known.
    QList<QList<QPair<QString, QImage>>> loaded;
    int width = 0, height = gap;
    for (const QList<Cell> &row : rows()) {
        QList<QPair<QString, QImage>> cells;
        int rowWidth = gap, rowHeight = 0;
        for (const Cell &cell : row) {
            QImage image;
            // mid(6) removes the six characters of "thumb:". The crop is chosen by the label: a
            // small k at the start, as in "k1 1/3", means the woman's, so renaming a label can
            // change the picture.
            if (cell.path.startsWith(QLatin1String("thumb:")))
                image = thumbnail(QImage(root.filePath(cell.path.mid(6))), cell.label.startsWith(QLatin1Char('k')));
            else
                image = QImage(root.filePath(cell.path));
            // A slot is at least 60 wide, so narrow glyphs leave some room for their labels.
            rowWidth += std::max(image.width(), 60) + gap;
            rowHeight = std::max(rowHeight, image.height());
            cells.append({cell.label + QStringLiteral("  %1x%2").arg(image.width()).arg(image.height()), image});
        }
        loaded.append(cells);
        width = std::max(width, rowWidth);
        height += rowHeight + labelHeight + gap;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(236, 238, 242));
    QPainter p(&sheet);
    QFont font;
    font.setPixelSize(11);
    p.setFont(font);
    int y = gap;
    for (const auto &cells : loaded) {
        int x = gap, rowHeight = 0;
        for (const auto &[label, image] : cells) {
            p.setPen(Qt::black);
            p.drawText(QPointF(x, y + 11), label);
            p.drawImage(QPointF(x, y + labelHeight), image);
            p.setPen(QColor(180, 186, 196));
            p.setBrush(Qt::NoBrush);
            // One pixel larger than the image both ways, so the frame runs around the picture and
            // not over its edge.
            p.drawRect(QRectF(x - 0.5, y + labelHeight - 0.5, image.width() + 1, image.height() + 1));
            // Has to match the step in the first pass, or the row would no longer fit the computed
            // width.
            x += std::max(image.width(), 60) + gap;
            rowHeight = std::max(rowHeight, image.height());
        }
        y += rowHeight + labelHeight + gap;
    }
    return sheet;
}
