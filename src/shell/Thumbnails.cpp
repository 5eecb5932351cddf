#include "Thumbnails.h"

#include "platform/PictureFile.h"

#include <QPainter>

QRect ThumbnailTarget(QSize picture, int left)
{
    const int top = -5;
    return QRect(QPoint(left, top), QSize(picture.width() / 3, picture.height() / 3));
}

QImage DrawThumbnail(const QString &path, QSize canvas, int left, qreal devicePixelRatio)
{
    JpegFile file;
    if (!file.Read(path))
        return {};
    const QRect target = ThumbnailTarget(file.Size(), left);
    const QRect shown = target.intersected(QRect(QPoint(0, 0), canvas));
    QImage thumbnail((QSizeF(canvas) * devicePixelRatio).toSize(), QImage::Format_RGB32);
    thumbnail.setDevicePixelRatio(devicePixelRatio);
    thumbnail.fill(Qt::white);
    if (shown.isEmpty())
        return thumbnail;
    // Only the part of the photograph that lands on the canvas is decoded: at a third of the
    // photograph's size that is at most three times the canvas, however large the photograph.
    const qreal scaleX = qreal(file.Size().width()) / target.width();
    const qreal scaleY = qreal(file.Size().height()) / target.height();
    const QRectF source((shown.left() - target.left()) * scaleX, (shown.top() - target.top()) * scaleY,
                        shown.width() * scaleX, shown.height() * scaleY);
    const QRect decoded = source.toAlignedRect();
    const QImage part = file.DecodePart(decoded);
    if (part.isNull())
        return {};
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(shown), part, source.translated(-decoded.topLeft()));
    return thumbnail;
}
