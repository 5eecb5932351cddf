/*
 * Gives each picture slot its name and source and decodes a picture only when it is first asked
 * for. Load goes through the slots twice: text slots just receive a resource name, the others have
 * their JPEG file read, with the box and pixel ratio kept for later. ForRatio and Image then
 * decode on demand and keep the images, and both remember that they tried, so a failed picture is
 * not decoded again at the next drawing.
 */
#include "PrayerPictures.h"

#include "platform/DataFolder.h"
#include "platform/Resources.h"

#include <QGuiApplication>

// The position is the slot number, so an entry inserted or moved would give the slots after it the
// wrong file or resource.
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

bool IsCloseUpSlot(int slot)
{
    using enum PictureSlot;
    // The range leans on the numbering of PictureSlot: a slot numbered between the two ends is
    // fitted to CloseUpBox instead of PostureBox.
    return slot == SlotNumber(TakbirHands) || slot == SlotNumber(KiraatHands)
           || (slot >= SlotNumber(WomanKiraatHands) && slot <= SlotNumber(ProstrationFeet));
}

} // namespace

bool IsTextPictureSlot(int slot)
{
    using enum PictureSlot;
    return (slot >= SlotNumber(Kaaba) && slot <= SlotNumber(Istighfar)) || slot == SlotNumber(IqamahText);
}

QString PictureName(PictureSlot slot)
{
    using enum PictureSlot;
    switch (slot) {
    case Takbir: case WomanTakbir: return QStringLiteral("Tekbir");
    case TakbirHands: return QStringLiteral("Tekbirde ellerin kaldırılışı");
    case Kiraat: case WomanKiraat: return QStringLiteral("Kıyam");
    case KiraatHands: case WomanKiraatHands: return QStringLiteral("Kıyamda ellerin bağlanışı");
    case Bowing: case WomanBowing: return QStringLiteral("Rükû");
    case Kavme: return QStringLiteral("Kavme");
    case Prostration: case WomanProstration: return QStringLiteral("Secde");
    case ProstrationFeet: return QStringLiteral("Secdede ayakların duruşu");
    case Celse: case WomanCelse: return QStringLiteral("Oturuş");
    case CelseFeet: case WomanCelseFeet: return QStringLiteral("Oturuşta ayakların duruşu");
    case SalamRight: case WomanSalamRight: return QStringLiteral("Selâm, sağa");
    case SalamLeft: case WomanSalamLeft: return QStringLiteral("Selâm, sola");
    case Supplication: case WomanSupplication: return QStringLiteral("Duâ");
    case WomanStanding: return QStringLiteral("Ayakta duruş");
    case TesbihPosture: return QStringLiteral("Tesbîh");
    case Qibla: return QStringLiteral("Kıbleye dönük duruş");
    default: return {};
    }
}

QPixmap TextPicture::ForRatio(qreal devicePixelRatio)
{
    const bool sharp = devicePixelRatio >= 2.0;
    // The normal image is read for sharp screens too, as the fallback when there is no doubled
    // one. The flag rather than the image tells that reading was tried, since a failed read leaves
    // the image null.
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
        // Makes the doubled image take the same room as the normal one: 400 pixels across are
        // drawn 200 wide.
        pixmap.setDevicePixelRatio(2.0);
        return pixmap;
    }
    return QPixmap::fromImage(Normal);
}

bool JpegPicture::LoadFromFile(const QString &path, QSize shownBox, qreal devicePixelRatio)
{
    // Clearing the image and the count lets the same object take another file, which Image then
    // decodes afresh.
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

int PrayerPictures::Load(const DataFolder &data)
{
    for (int slot = 1; slot <= PrayerPictureCount; ++slot) {
        if (!IsTextPictureSlot(slot))
            continue;
        PrayerBitmaps[slot].Resource = QLatin1String(PrayerPictureNames[slot]);
    }
    // The ratio is taken once here, so the JPEG pictures stay sized for it until the next Load,
    // whatever screen they are drawn on. Without an application object it is 1.0.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    int missing = 0;
    for (int slot = 1; slot <= PrayerPictureCount; ++slot) {
        if (IsTextPictureSlot(slot))
            continue;
        const QString path = data.Picture(QLatin1String(PrayerPictureNames[slot]));
        const QSize box = IsCloseUpSlot(slot) ? CloseUpBox : PostureBox;
        if (!PrayerJpegs[slot].LoadFromFile(path, box, ratio))
            ++missing;
    }
    return missing;
}
