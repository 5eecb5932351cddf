#pragma once

#include <QList>
#include <QString>

#include <optional>

struct sf_private_tag; // libsndfile's SNDFILE

// Reads an audio file (MP3, WAV, FLAC, ...) as interleaved 16-bit PCM, chunk by chunk, so that a
// long file never has to be held or decoded at once. Only regular files are opened: a pipe or a
// device named like a recording would block or never end.
class AudioDecoder {
public:
    AudioDecoder() = default;
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder &) = delete;
    AudioDecoder &operator=(const AudioDecoder &) = delete;

    // Opens the file, closing any file open before. False when it cannot be read as audio:
    // Error() then says why, in the decoding library's words.
    bool Open(const QString &path);
    QString Error() const { return ErrorText; }

    int SampleRate() const { return Rate; }
    int Channels() const { return ChannelCount; }
    // Total frames as the file declares them, -1 when unknown. A damaged file may deliver fewer.
    qint64 Frames() const { return DeclaredFrames; }

    // Reads up to `frames` frames into `interleaved` (room for frames × Channels() samples).
    // Returns the frames actually read: 0 at the end of what can be decoded, or when no file is open.
    qint64 Read(qint16 *interleaved, qint64 frames);
    // Goes back to the first frame; false when the file cannot seek.
    bool Rewind();

    void Close();

private:
    sf_private_tag *File = nullptr;
    QString ErrorText;
    int Rate = 0;
    int ChannelCount = 0;
    qint64 DeclaredFrames = -1;
};

// A whole file decoded into memory.
struct PcmAudio {
    int SampleRate = 0;
    int Channels = 0;
    QList<qint16> Samples; // interleaved
};

// Decodes the whole file; nothing when it cannot be opened or holds no sound (`error` says why).
std::optional<PcmAudio> DecodeWholeFile(const QString &path, QString *error = nullptr);
