#pragma once

#include "platform/AudioDecoder.h"
#include "recordings/MonoResampler.h"

#include <QString>

#include <memory>
#include <vector>

class JobControl;
class SoundModule;

// An audio file read as mono samples at one rate, a block at a time: however long the file,
// only one block is held.
class MonoBlocks {
public:
    explicit MonoBlocks(SoundModule &sound);

    // Opens the file; false with error (the decoding library's words) when it is not audio.
    bool Open(const QString &path, int rate, QString &error);
    // The next samples; empty at the end.
    std::vector<qint16> Next();
    bool AtEnd() const { return Ended; }

    // The file's frames read so far and in all (-1 when the file does not say).
    qint64 FramesRead() const { return Read; }
    qint64 FramesTotal() const { return Decoder.Frames(); }
    int FileRate() const { return Decoder.SampleRate(); }

private:
    SoundModule &Sound;
    AudioDecoder Decoder;
    std::unique_ptr<MonoResampler> Resampler;
    std::vector<qint16> Block;
    qint64 Read = 0;
    bool Ended = true;
};

// Whether a file decodes as audio: it opens and gives at least one frame.
bool DecodesAsAudio(const QString &path, SoundModule &sound);

// Re-encodes any audio file the decoder reads as a recitation MP3 at target, block by block,
// reporting seconds of audio done. A cancel or a failure leaves the target as it was.
bool EncodeFileAsRecitation(const QString &source, const QString &target, SoundModule &sound, JobControl &control,
                            QString &error);
