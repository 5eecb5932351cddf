#pragma once

#include <QSaveFile>
#include <QString>

#include <memory>

class Mp3Encoder;
class SoundModule;

// Encodes mono 16-bit samples at 44.1 kHz to an MP3 file of 64 kb/s, through the sound module. The samples go to a
// temporary file in the target's folder, which takes the target's name only when Commit
// succeeds: a crash, a full disk or a cancel never leaves half a recording under the name, and
// an older file of that name stays as it was until the new one is complete.
class Mp3Writer {
public:
    static constexpr int SampleRate = 44100;

    Mp3Writer(const QString &path, SoundModule &sound);
    ~Mp3Writer();
    Mp3Writer(const Mp3Writer &) = delete;
    Mp3Writer &operator=(const Mp3Writer &) = delete;

    // Creates the target's folder when needed and starts the temporary file.
    bool Open();
    bool Write(const qint16 *samples, qint64 count);
    // Finishes the stream and puts the file in place.
    bool Commit();
    // Drops everything written so far; the target is left untouched.
    void Discard();

    // Why it failed, in one Turkish sentence.
    QString ErrorText() const { return Error; }

private:
    // Keeps our sentence for the user; the library's or the system's words go to the log.
    bool Fail(const QString &message, const QString &libraryText = {});
    QString CannotWrite() const;
    static QString CannotEncode();

    SoundModule &Sound;
    QSaveFile File;
    std::unique_ptr<Mp3Encoder> Encoder;
    QString Error;
};
