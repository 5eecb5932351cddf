#include "ArabicTextPicture.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <memory>

namespace {

constexpr QChar EndOfAyah(0x06DD);
constexpr int SmallestPixelSize = 6;

// A shaped single line of right-to-left text.
std::unique_ptr<QTextLayout> shapeLine(const QString &text, const QFont &font)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(100000);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

// The glyph outlines of a shaped line, one path per glyph, in its layout's coordinates. The
// pictures are drawn by filling each outline on its own: a mark that overlaps its letter must
// not cut a hole into it, as it would in one path of both.
QList<QPainterPath> outlinesOf(const QTextLayout &layout)
{
    QList<QPainterPath> outlines;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outlines.append(font.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    return outlines;
}

QRectF inkOf(const QTextLayout &layout)
{
    QRectF ink;
    for (const QPainterPath &outline : outlinesOf(layout))
        ink |= outline.boundingRect();
    return ink;
}

QStringList joined(const QList<QStringList> &lines)
{
    QStringList texts;
    for (const QStringList &units : lines)
        texts.append(units.join(QLatin1Char(' ')));
    return texts;
}

qreal inkWidth(const QString &text, const QFont &font)
{
    return inkOf(*shapeLine(text, font)).width();
}

} // namespace

ArabicTextPicture::ArabicTextPicture(const QString &text, const Style &style, QSize size,
                                     int usableHeight)
    : m_style(style), m_size(size), m_usableHeight(usableHeight)
{
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(EndOfAyah) && !m_units.isEmpty())
            m_units.last() += QLatin1Char(' ') + word;
        else
            m_units.append(word);
    }
}

QFont ArabicTextPicture::fontAt(int pixelSize) const
{
    QFont font(m_style.family);
    font.setPixelSize(pixelSize);
    // Unhinted outlines scale exactly, so the double-size picture matches the single one.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    return font;
}

// Greedy filling: the fewest lines of at most the given ink width. Empty when one unit alone
// is wider.
QList<QStringList> ArabicTextPicture::pack(const QFont &font, qreal width) const
{
    QList<QStringList> lines;
    QStringList current;
    for (const QString &unit : m_units) {
        QStringList candidate = current;
        candidate.append(unit);
        if (inkWidth(candidate.join(QLatin1Char(' ')), font) <= width) {
            current = candidate;
            continue;
        }
        if (current.isEmpty())
            return {};
        lines.append(current);
        current = {unit};
        if (inkWidth(unit, font) > width)
            return {};
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

ArabicTextPicture::Block ArabicTextPicture::place(const QStringList &lines, const QFont &font,
                                                  qreal pitch) const
{
    Block block;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto layout = shapeLine(lines[i], font);
        const QRectF ink = inkOf(*layout);
        const qreal baseline = layout->lineAt(0).ascent();
        const QPointF offset(-ink.center().x(), qreal(i) * pitch - baseline);
        block.offsets.append(offset);
        block.ink |= ink.translated(offset);
    }
    const QPointF centre = block.ink.center();
    for (QPointF &offset : block.offsets)
        offset -= centre;
    block.ink.translate(-centre);
    return block;
}

// The distance between baselines: the style's, or more where a glyph of one line would come
// too close to a glyph of the line above (the pause marks of the Qur'anic text stand high).
qreal ArabicTextPicture::clearPitch(const QStringList &lines, const QFont &font) const
{
    const qreal gap = 0.1 * font.pixelSize();
    qreal pitch = m_style.linePitch * font.pixelSize();
    QList<QRectF> above;
    for (const QString &line : lines) {
        const auto layout = shapeLine(line, font);
        const QPointF toBaseline(-inkOf(*layout).center().x(), -layout->lineAt(0).ascent());
        QList<QRectF> glyphs;
        for (const QPainterPath &outline : outlinesOf(*layout)) {
            if (!outline.isEmpty())
                glyphs.append(outline.boundingRect().translated(toBaseline));
        }
        for (const QRectF &upper : above) {
            for (const QRectF &lower : glyphs) {
                if (upper.left() < lower.right() + gap && lower.left() < upper.right() + gap)
                    pitch = std::max(pitch, upper.bottom() - lower.top() + gap);
            }
        }
        above = glyphs;
    }
    return pitch;
}

bool ArabicTextPicture::fits(const QRectF &ink, int scale) const
{
    const int margin = m_style.margin * scale;
    return ink.width() <= m_size.width() * scale - 2 * margin
           && ink.height() <= m_usableHeight * scale - 2 * margin;
}

bool ArabicTextPicture::fit()
{
    const qreal width = m_size.width() - 2 * m_style.margin;
    for (int size = m_usableHeight; size >= SmallestPixelSize; --size) {
        const QFont font = fontAt(size);
        const QList<QStringList> greedy = pack(font, width);
        if (greedy.isEmpty())
            continue;
        const QStringList greedyLines = joined(greedy);
        const qreal greedyPitch = clearPitch(greedyLines, font);
        if (!fits(place(greedyLines, font, greedyPitch).ink, 1))
            continue;
        // The narrowest width that keeps the number of lines balances their lengths; a
        // slightly wider one may be needed when the balanced lines must stand further apart.
        int low = 1;
        int high = int(width);
        while (low < high) {
            const int middle = (low + high) / 2;
            const QList<QStringList> lines = pack(font, middle);
            if (!lines.isEmpty() && lines.size() <= greedy.size())
                high = middle;
            else
                low = middle + 1;
        }
        m_lines = greedyLines;
        m_pitch = greedyPitch;
        for (int w = high; w < int(width); w += 2) {
            const QStringList balanced = joined(pack(font, w));
            const qreal balancedPitch = clearPitch(balanced, font);
            if (!balanced.isEmpty() && balanced.size() <= greedyLines.size()
                && fits(place(balanced, font, balancedPitch).ink, 1)) {
                m_lines = balanced;
                m_pitch = balancedPitch;
                break;
            }
        }
        m_pixelSize = size;
        return true;
    }
    return false;
}

QImage ArabicTextPicture::render(int scale) const
{
    const QFont font = fontAt(m_pixelSize * scale);
    const Block block = place(m_lines, font, m_pitch * scale);
    if (m_lines.isEmpty() || !fits(block.ink, scale))
        return {};
    QImage image(m_size * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        for (const QPainterPath &outline : outlinesOf(*shapeLine(m_lines[i], font)))
            painter.fillPath(outline.translated(centre + block.offsets[i]), Qt::black);
    }
    return image;
}
