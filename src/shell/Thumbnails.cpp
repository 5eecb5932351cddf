#include "Thumbnails.h"

#include <QImageReader>
#include <QPainter>

QRect ThumbnailTarget(QSize picture, int left)
{
    const int top = -5;
    return QRect(QPoint(left, top), QSize(picture.width() / 3, picture.height() / 3));
}

QImage DrawThumbnail(const QString &path, QSize canvas, int left, qreal devicePixelRatio)
{
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        return {};
    QImage thumbnail((QSizeF(canvas) * devicePixelRatio).toSize(), QImage::Format_RGB32);
    thumbnail.setDevicePixelRatio(devicePixelRatio);
    thumbnail.fill(Qt::white);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(ThumbnailTarget(picture.size(), left), picture);
    return thumbnail;
}
