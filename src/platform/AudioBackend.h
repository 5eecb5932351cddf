#pragma once

#include "AudioOutput.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;

// What the sound module gives the program: reading and writing sound files, converting sample
// rates, the sound device and the microphone. The module is a shared library of its own, loaded
// the first time sound is needed, so that its libraries (the codecs, the rate converter, the sound
// server's client) cost nothing to a run that plays nothing.

// Reads one sound file (MP3, WAV, FLAC, ...) as interleaved 16-bit PCM.
class SoundFileReader {
public:
    virtual ~SoundFileReader() = default;

    // Opens the file, closing any file open before; false, with Error(), when it is no sound.
    virtual bool Open(const QString &path) = 0;
    virtual QString Error() const = 0;
    virtual int SampleRate() const = 0;
    virtual int Channels() const = 0;
    // Total frames as the file declares them, -1 when unknown.
    virtual qint64 Frames() const = 0;
    // Frames read into `interleaved`; 0 at the end or on a decoding error (then Error() says why).
    virtual qint64 Read(qint16 *interleaved, qint64 frames) = 0;
    virtual bool Rewind() = 0;
    virtual void Close() = 0;
};

// Encodes 16-bit PCM to MP3 at a constant bit rate into a device that can seek.
class Mp3Encoder {
public:
    virtual ~Mp3Encoder() = default;

    // Takes `count` samples (interleaved frames); false, with Error(), when encoding failed.
    virtual bool Write(const qint16 *samples, qint64 count) = 0;
    // Ends the stream; false, with Error(), when its end could not be written.
    virtual bool Finish() = 0;
    virtual QString Error() const = 0;
};

// Converts one channel of float samples (-1 … 1) from one sample rate to another, a block at a
// time; the filter holds back a little of each block until the next one or the last.
class RateConverter {
public:
    virtual ~RateConverter() = default;

    // Converts the next `frames` samples, adding what comes out to the end of `output`;
    // `lastBlock` flushes what the filter holds back. False when the conversion failed.
    virtual bool Convert(const float *input, qint64 frames, bool lastBlock, std::vector<float> &output) = 0;
};

// An audio input of the machine: the name the sound server knows it by, and its description.
struct SoundInputDevice {
    QString Id;
    QString Description;

    bool operator==(const SoundInputDevice &) const = default;
};

// An audio input: interleaved 16-bit frames delivered on the thread that started it.
class SoundInput {
public:
    using Sink = std::function<void(const qint16 *frames, qint64 frameCount)>;
    // The input stopped for good after it started: the sound server did not open it in time, or
    // it went away. ErrorText() says why.
    using FailureSink = std::function<void()>;

    virtual ~SoundInput() = default;
    // Opens the input anew and starts delivering to `sink`, returning at once; false, with
    // ErrorText() (one sentence for the user), when there is nothing to record. An input that
    // cannot be opened after all calls `failed`, later, on the same thread.
    virtual bool Start(Sink sink, FailureSink failed) = 0;
    virtual void Stop() = 0;
    virtual int SampleRate() const = 0;
    virtual int Channels() const = 0;
    virtual QString ErrorText() const = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::unique_ptr<SoundFileReader> NewReader() = 0;
    // The default sound device of this moment for PCM of this rate and channel count, asked for
    // without waiting: the output is Opening() until the server has opened it, and Broken() when
    // it could not, or when the server went away or stopped answering.
    virtual std::unique_ptr<AudioOutput> OpenOutput(int sampleRate, int channels) = 0;
    // The input `device` (an Id of the inputs listed); empty, or gone when a take starts: the
    // default input of that moment.
    virtual std::unique_ptr<SoundInput> NewMicrophone(const QString &device) = 0;
    // Asks for the machine's audio inputs, without the outputs' monitors, and returns at once.
    // `answer` runs once, on the module's own thread: with the inputs, or with nothing when the
    // server did not answer in time.
    virtual void ListInputs(std::function<void(std::optional<QList<SoundInputDevice>>)> answer) = 0;
    // A converter from `inputRate` to `outputRate`; nothing when that ratio cannot be converted.
    virtual std::unique_ptr<RateConverter> NewRateConverter(int inputRate, int outputRate) = 0;
    // An encoder writing into `target` (open for writing); nothing, with `error`, when it cannot start.
    virtual std::unique_ptr<Mp3Encoder> OpenMp3Encoder(QIODevice &target, int sampleRate, int channels,
                                                       int kilobitsPerSecond, QString &error) = 0;
};

// The name of the function the module exports, which returns its one AudioBackend.
inline constexpr char AudioBackendEntry[] = "velor_audio_backend_v4";
using AudioBackendEntryFunction = AudioBackend *(*)();
