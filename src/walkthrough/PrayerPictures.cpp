#include "PrayerPictures.h"

#include "platform/DataFolder.h"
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

QString PictureName(int slot)
{
    switch (slot) {
    case 1: case 43: return QStringLiteral("Tekbir");
    case 2: return QStringLiteral("Tekbirde ellerin kaldırılışı");
    case 3: case 44: return QStringLiteral("Kıyam");
    case 4: case 55: return QStringLiteral("Kıyamda ellerin bağlanışı");
    case 5: case 45: return QStringLiteral("Rükû");
    case 6: return QStringLiteral("Kavme");
    case 7: case 46: return QStringLiteral("Secde");
    case 58: return QStringLiteral("Secdede ayakların duruşu");
    case 8: case 47: return QStringLiteral("Oturuş");
    case 56: case 57: return QStringLiteral("Oturuşta ayakların duruşu");
    case 9: case 48: return QStringLiteral("Selâm, sağa");
    case 10: case 49: return QStringLiteral("Selâm, sola");
    case 11: case 51: return QStringLiteral("Duâ");
    case 50: return QStringLiteral("Ayakta duruş");
    case 53: return QStringLiteral("Tesbîh");
    case 54: return QStringLiteral("Kıbleye dönük duruş");
    default: return {};
    }
}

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
    const DataFolder data = DataFolder::OfThisProgram();
    for (int slot = 1; slot <= PrayerPictureCount; ++slot) {
        if (IsTextPictureSlot(slot))
            continue;
        const QString path = data.Picture(QLatin1String(PrayerPictureNames[slot]));
        const QSize box = IsCloseUpSlot(slot) ? CloseUpBox : PostureBox;
        if (!PrayerJpegs[slot].LoadFromFile(path, box, ratio))
            Desktop::Beep();
    }
}
