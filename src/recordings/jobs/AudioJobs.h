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

// The samples of one recitation, mono at Mp3Writer::SampleRate, handed to EncodeRecitation a block
// at a time: a file, a take, a reciter's verses joined.
class RecitationBlocks {
public:
    virtual ~RecitationBlocks() = default;

    virtual bool AtEnd() const = 0;
    // The next block, which may be empty; false, with `error` for the user, when it cannot be read.
    virtual bool Next(std::vector<qint16> &block, QString &error) = 0;
    // Tells `control` how far the blocks got: after each block, and once more when the recitation
    // is in place (`complete`).
    virtual void Report(JobControl &control, bool complete) = 0;
};

// How EncodeRecitation ended.
struct EncodeOutcome {
    enum class Kind { Written, Cancelled, NoSound, Failed };
    Kind Result = Kind::Failed;
    QString Error; // why it failed, for the user
};

// The loop of every job that makes a recitation: opens the MP3 writer at `target`, then for each
// block checks the cancel, writes the block and reports, and puts the file in place once every
// block is written. A cancel, blocks without a sample or a failure leave the target as it was.
EncodeOutcome EncodeRecitation(const QString &target, SoundModule &sound, RecitationBlocks &blocks, JobControl &control);

// Re-encodes any audio file the decoder reads as a recitation MP3 at target, block by block,
// reporting seconds of audio done. A cancel or a failure leaves the target as it was.
bool EncodeFileAsRecitation(const QString &source, const QString &target, SoundModule &sound, JobControl &control,
                            QString &error);
