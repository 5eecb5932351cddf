#include "PrayerPictures.h"

#include "platform/Desktop.h"
#include "platform/Resources.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

const std::array<const char *, PrayerPictureCount + 1> PrayerPictureNames = {
    "",         "TEKBIR",  "TEKBIR2", "KIRAAT",   "KIRAAT2",  "RUKU",     "KAVME",  "SECDE",
    "CELSE",    "SELAM1",  "SELAM2",  "DUA",      "KABE",     "FATIHA",   "FIL",    "KUREYS",
    "MAUN",     "KEVSER",  "KAFIRUN", "NASR",     "LEHEB",    "IHLAS",    "FELAK",  "NAS",
    "SUBHANEKE", "AKURSI", "TAHIYYAT", "ASALLI",  "ABARIK",   "RABBENA",  "KUNUT1", "KUNUT2",
    "TEKBIR_",  "EUZU",    "RABBLK",  "ESSELAMU", "SRAZM",    "SRALA",    "AENTES", "SEMIA",
    "TESBIH",   "THLL",    "ISTGFR",  "K1",       "K2",       "K3",       "K4",     "K5",
    "K6",       "K7",      "K8",      "K9",       "IKAMET",   "TSBH",     "KIBLE",  "K10",
    "CELSE2",   "K11",     "SECDE2",
};

namespace {
constexpr int IkametSlot = 52;
}

bool IsTextPictureSlot(int slot) { return (slot >= 12 && slot <= 42) || slot == IkametSlot; }

QPixmap TextPicture::ForRatio(qreal devicePixelRatio)
{
    const bool sharp = devicePixelRatio >= 2.0;
    if (!Resource.isEmpty() && !NormalRead) {
        Normal = LoadBitmapResource(Resource);
        NormalRead = true;
    }
    if (!Resource.isEmpty() && sharp && !DoubledRead) {
        Doubled = LoadBitmapResource(Resource + QStringLiteral("@2x"));
        DoubledRead = true;
    }
    if (sharp && !Doubled.isNull()) {
        QPixmap pixmap = QPixmap::fromImage(Doubled);
        pixmap.setDevicePixelRatio(2.0);
        return pixmap;
    }
    return QPixmap::fromImage(Normal);
}

bool JpegPicture::LoadFromFile(const QString &path)
{
    Data.clear();
    Decoded = QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    // Only the header is read here; the picture itself is decoded when first drawn.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "jpeg");
    if (!reader.canRead() || !reader.size().isValid())
        return false;
    Data = std::move(bytes);
    return true;
}

const QImage &JpegPicture::Image()
{
    if (Decoded.isNull() && !Data.isEmpty()) {
        ++Decodes;
        Decoded = QImage::fromData(Data, "JPEG");
    }
    return Decoded;
}

void PrayerPictures::Load()
{
    for (int slot = 1; slot <= PrayerPictureCount; ++slot) {
        if (!IsTextPictureSlot(slot))
            continue;
        PrayerBitmaps[slot].Resource = QLatin1String(PrayerPictureNames[slot]);
    }
    for (int slot = 1; slot <= PrayerPictureCount; ++slot) {
        if (IsTextPictureSlot(slot))
            continue;
        const QString path = QStringLiteral("res/") + QLatin1String(PrayerPictureNames[slot]) + QStringLiteral(".jpg");
        if (!PrayerJpegs[slot].LoadFromFile(path))
            Desktop::Beep();
    }
}
