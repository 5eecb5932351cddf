#pragma once

#include <QString>

#include <memory>

class SoundFileReader;
class SoundModule;

// Reads an audio file (MP3, WAV, FLAC, ...) as interleaved 16-bit PCM, chunk by chunk, so that a
// long file never has to be held or decoded at once. Only regular files are opened: a pipe or a
// device named like a recording would block or never end. The decoding is the sound module's,
// asked for when the first file is opened.
class AudioDecoder {
public:
    // Decodes through `sound`, loaded when the first file is opened.
    explicit AudioDecoder(SoundModule &sound);
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder &) = delete;
    AudioDecoder &operator=(const AudioDecoder &) = delete;

    // Whether there is a sound module to decode with; false means no sound in this run.
    bool CanDecode();
    bool IsOpen() const { return FileOpen; }

    // Opens the file, closing any file open before. False when it cannot be read as audio:
    // Reason() then says why to the user, Error() to the log, in the decoding library's words.
    bool Open(const QString &path);
    QString Error() const { return ErrorText; }
    // Why the last Open or Read failed, in one Turkish sentence of our own; empty when it did not.
    QString Reason() const;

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
    enum class Problem { None, NotAFile, NoModule, NotSound, Damaged };

    SoundModule &Sound;
    Problem Trouble = Problem::None;
    std::unique_ptr<SoundFileReader> Reader;
    bool FileOpen = false;
    QString ErrorText;
    int Rate = 0;
    int ChannelCount = 0;
    qint64 DeclaredFrames = -1;
};
