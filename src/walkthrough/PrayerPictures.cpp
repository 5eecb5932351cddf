#include "PrayerPictures.h"

#include "platform/Desktop.h"
#include "platform/Resources.h"

#include <QGuiApplication>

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

bool IsCloseUpSlot(int slot) { return slot == 2 || slot == 4 || (slot >= 55 && slot <= 58); }
} // namespace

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

bool JpegPicture::LoadFromFile(const QString &path, QSize shownBox, qreal devicePixelRatio)
{
    Decoded = QImage();
    Decodes = 0;
    Box = shownBox;
    Ratio = devicePixelRatio;
    return File.Read(path);
}

const QImage &JpegPicture::Image()
{
    if (Decodes == 0 && !File.IsEmpty()) {
        ++Decodes;
        Decoded = File.DecodeToFit(Box, Ratio);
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
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    for (int slot = 1; slot <= PrayerPictureCount; ++slot) {
        if (IsTextPictureSlot(slot))
            continue;
        const QString path = QStringLiteral("res/") + QLatin1String(PrayerPictureNames[slot]) + QStringLiteral(".jpg");
        const QSize box = IsCloseUpSlot(slot) ? CloseUpBox : PostureBox;
        if (!PrayerJpegs[slot].LoadFromFile(path, box, ratio))
            Desktop::Beep();
    }
}
