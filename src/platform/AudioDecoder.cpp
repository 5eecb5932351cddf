/*
 * Decodes one sound file at a time through a reader obtained from the sound module. Open closes
 * the previous file, checks the path, gets the reader if there is none yet and caches the format
 * it reports. Read and Rewind then work only while a file is open, and a failure in Open or Read
 * is kept both as raw text and as a problem kind that Reason turns into a sentence.
 */
#include "AudioDecoder.h"

#include "AudioBackend.h"
#include "AudioModule.h"

#include <QFileInfo>

AudioDecoder::AudioDecoder(SoundModule &sound) : Sound(sound) {}

AudioDecoder::~AudioDecoder() { Close(); }

bool AudioDecoder::CanDecode()
{
    // The reader is created once and reused for later files; while there is none, each call asks
    // the module again.
    if (!Reader) {
        if (AudioBackend *backend = Sound.Backend())
            Reader = backend->NewReader();
    }
    return Reader != nullptr;
}

bool AudioDecoder::Open(const QString &path)
{
    // Closing first also resets the format, so a failed open leaves rate and channels at 0 and
    // frames at -1.
    Close();
    ErrorText.clear();
    Trouble = Problem::None;
    // Checked before opening: opening a named pipe waits for a writer that may never come.
    if (!QFileInfo(path).isFile()) {
        ErrorText = QStringLiteral("not a regular file");
        Trouble = Problem::NotAFile;
        return false;
    }
    if (!CanDecode()) {
        ErrorText = QStringLiteral("no sound module");
        Trouble = Problem::NoModule;
        return false;
    }
    FileOpen = Reader->Open(path);
    if (!FileOpen) {
        ErrorText = Reader->Error();
        Trouble = Problem::NotSound;
        return false;
    }
    Rate = Reader->SampleRate();
    ChannelCount = Reader->Channels();
    DeclaredFrames = Reader->Frames();
    return true;
}

qint64 AudioDecoder::Read(qint16 *interleaved, qint64 frames)
{
    if (!FileOpen || frames <= 0)
        return 0;
    const qint64 read = Reader->Read(interleaved, frames);
    // Zero means either the end or a decoding error, and only a non-empty error text tells them
    // apart.
    if (read == 0) {
        ErrorText = Reader->Error();
        if (!ErrorText.isEmpty())
            Trouble = Problem::Damaged;
    }
    return read;
}

QString AudioDecoder::Reason() const
{
    switch (Trouble) {
    case Problem::None:
        break;
    case Problem::NotAFile:
        return QStringLiteral("Dosya yok ya da sıradan bir dosya değil.");
    case Problem::NoModule:
        return QStringLiteral("Ses modülü kurulu değil; ses dosyaları okunamıyor.");
    case Problem::NotSound:
        return QStringLiteral("Dosya bir ses dosyası olarak okunamıyor.");
    case Problem::Damaged:
        return QStringLiteral("Dosya bozuk; sesi sonuna kadar okunamıyor.");
    }
    return {};
}

// The open check comes first because Reader may still be null.
bool AudioDecoder::Rewind() { return FileOpen && Reader->Rewind(); }

// Keeps the reader for the next file, and the error state too, so Reason() still answers after
// closing.
void AudioDecoder::Close()
{
    if (FileOpen)
        Reader->Close();
    FileOpen = false;
    Rate = 0;
    ChannelCount = 0;
    DeclaredFrames = -1;
}
