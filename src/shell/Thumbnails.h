#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// The man's and the woman's thumbnails are a third of a posture photograph, stretched onto a
// canvas the size of the thumbnail with the photograph's top 5 pixels (and for the woman its
// left 5 pixels) cut off; whatever falls outside the canvas is lost.
QRect ThumbnailTarget(QSize picture, int left);

inline constexpr int ManThumbnailLeft = 0;
inline constexpr int WomanThumbnailLeft = -5;

// Draws the photograph at `path` onto a white canvas of `canvas` size into ThumbnailTarget, at
// the given device pixel ratio. A file that is missing or cannot be decoded gives a null image.
QImage DrawThumbnail(const QString &path, QSize canvas, int left, qreal devicePixelRatio = 1.0);
