#pragma once

#include "platform/PictureFile.h"
#include "knowledge/PictureSlot.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include <array>

class DataFolder;

// The walkthrough's pictures, addressed by slot 1..58: postures and close-ups are JPEG files in
// the folder "res" of the program's data folder (DataFolder), the pictures of the recited texts are bitmap resources.

// Slot names; index 0 is unused.
extern const std::array<const char *, PrayerPictureCount + 1> PrayerPictureNames;

// The slots that hold text pictures (12..42 and 52) and those read from "res" (the others).
bool IsTextPictureSlot(int slot);

// What a posture or close-up picture shows, in words, for those who cannot see it ("Rükû",
// "Kıyamda ellerin bağlanışı"); empty for the text pictures and no picture.
QString PictureName(PictureSlot slot);

// A picture of a recited text, with its twice-as-large variant for screens of device pixel ratio 2.
// Loading only names its bitmap resource; each variant is decoded when it is first drawn, so
// that start-up decodes none of them.
struct TextPicture {
    QString Resource; // the variant is Resource + "@2x"; empty: nothing to decode
    QImage Normal;
    QImage Doubled;

    // The picture to draw on a screen of the given device pixel ratio.
    QPixmap ForRatio(qreal devicePixelRatio);

private:
    bool NormalRead = false;
    bool DoubledRead = false;
};

// The boxes the JPEG pictures are shown in: postures in `iResim`, close-ups in `iEk`.
inline constexpr QSize PostureBox(240, 323);
inline constexpr QSize CloseUpBox(174, 104);

// A JPEG picture whose file is read at load time and decoded when it is first drawn, at the
// size it is shown in its box on a screen of the given device pixel ratio.
class JpegPicture {
public:
    // Reads the file and checks that it holds a whole JPEG picture of a sensible size; false
    // leaves the picture empty.
    bool LoadFromFile(const QString &path, QSize shownBox = PostureBox, qreal devicePixelRatio = 1.0);
    bool IsEmpty() const { return File.IsEmpty(); }
    // The decoded picture; the first call decodes it. A picture that fails to decode stays
    // empty and is not tried again.
    const QImage &Image();
    int DecodeCount() const { return Decodes; }

private:
    JpegFile File;
    QSize Box;
    qreal Ratio = 1.0;
    QImage Decoded;
    int Decodes = 0;
};

class PrayerPictures {
public:
    // Loads every slot once: names the text pictures' resources (a missing one stays empty when
    // drawn), then the JPEG files of slots 1-11 and 43-58 but 52 from the res folder of `data`.
    // Returns how many of those files are missing or unreadable: the window beeps once for each.
    int Load(const DataFolder &data);

    std::array<TextPicture, PrayerPictureCount + 1> PrayerBitmaps;
    std::array<JpegPicture, PrayerPictureCount + 1> PrayerJpegs;
};
