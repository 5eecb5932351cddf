#pragma once

#include <QByteArray>
#include <QString>

// Sound files a test makes for itself: a 440 Hz tone of an exact length, as MP3 or as WAV, bytes
// that no decoder takes for an MP3 stream, and what a file decodes to.

// An MP3 of a tone of exactly `frames` frames: the encoder marks its delay and padding in the
// file, so that a decoder gives back exactly these frames.
bool WriteToneMp3(const QString &path, int rate, int channels, qint64 frames);

// The tone as a 16-bit WAV file (whatever the name), mono at 22050 Hz.
bool MakeWav(const QString &path, double seconds);
// The tone as an MP3, mono at 22050 Hz.
bool MakeMp3(const QString &path, double seconds);

QByteArray NotAnMp3();

// What a sound file decodes to; Frames is -1 for a file that does not open.
struct SoundFacts {
    qint64 Frames = -1;
    int Rate = 0;
    int Channels = 0;
};
SoundFacts ReadFacts(const QString &path);
