#pragma once

#include <QDir>
#include <QImage>

// Every picture of the tree at its real size on one sheet: the man's and the woman's posture
// side by side, the close-ups, the ablution drawings, the emblems and the icons.
QImage ContactSheet(const QDir &root);
