#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

// One Arabic text set in a picture of fixed size: right to left, shaped by the font, broken
// into lines at word boundaries, at the largest whole pixel size whose ink fits the picture
// less its margin, with lines of balanced length, centred. A word that begins with the
// end-of-verse mark (U+06DD) stays on the line of the word before it; a no-break space joins
// the words of a phrase that should not be broken.
class ArabicTextPicture {
public:
    struct Style {
        QString family;
        qreal linePitch; // least distance between baselines, in font pixel sizes
        int margin;      // free pixels on every side, at scale 1
    };

    // usableHeight: the rows, centred in the picture, that the ink may use.
    ArabicTextPicture(const QString &text, const Style &style, QSize size, int usableHeight);

    // Chooses the font size and the lines; false when even the smallest size does not fit.
    bool fit();

    // The picture at the given scale (1, or 2 for high-density screens): dark ink on white.
    // Returns a null image when the ink would not fit at that scale.
    QImage render(int scale) const;

    int pixelSize() const { return m_pixelSize; }
    QStringList lines() const { return m_lines; }

private:
    struct Block {
        QList<QPointF> offsets; // where each line's layout is drawn, block centred on (0, 0)
        QRectF ink;
    };

    QFont fontAt(int pixelSize) const;
    QList<QStringList> pack(const QFont &font, qreal width) const;
    Block place(const QStringList &lines, const QFont &font, qreal pitch) const;
    qreal clearPitch(const QStringList &lines, const QFont &font) const;
    bool fits(const QRectF &ink, int scale) const;

    QStringList m_units;
    Style m_style;
    QSize m_size;
    int m_usableHeight;
    int m_pixelSize = 0;
    qreal m_pitch = 0; // distance between baselines at scale 1
    QStringList m_lines;
};
