#include "AudioDecoder.h"

#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

AudioDecoder::~AudioDecoder() { Close(); }

bool AudioDecoder::Open(const QString &path)
{
    Close();
    ErrorText.clear();
    // Checked before opening: opening a named pipe waits for a writer that may never come.
    if (!QFileInfo(path).isFile()) {
        ErrorText = QStringLiteral("not a regular file");
        return false;
    }
    SF_INFO info{};
    File = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!File) {
        ErrorText = QString::fromLocal8Bit(sf_strerror(nullptr));
        return false;
    }
    if (info.samplerate <= 0 || info.channels <= 0) {
        Close();
        ErrorText = QStringLiteral("no sample rate or channels");
        return false;
    }
    // Floating-point files would otherwise be read as values near zero.
    sf_command(File, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    Rate = info.samplerate;
    ChannelCount = info.channels;
    DeclaredFrames = info.frames > 0 && info.frames < SF_COUNT_MAX ? info.frames : -1;
    return true;
}

qint64 AudioDecoder::Read(qint16 *interleaved, qint64 frames)
{
    if (!File || frames <= 0)
        return 0;
    const sf_count_t read = sf_readf_short(File, interleaved, frames);
    if (read <= 0 && sf_error(File) != SF_ERR_NO_ERROR)
        ErrorText = QString::fromLocal8Bit(sf_strerror(File));
    return read > 0 ? read : 0;
}

bool AudioDecoder::Rewind() { return File && sf_seek(File, 0, SEEK_SET) == 0; }

void AudioDecoder::Close()
{
    if (File)
        sf_close(File);
    File = nullptr;
    Rate = 0;
    ChannelCount = 0;
    DeclaredFrames = -1;
}

std::optional<PcmAudio> DecodeWholeFile(const QString &path, QString *error)
{
    AudioDecoder decoder;
    const auto fail = [&](const QString &why) -> std::optional<PcmAudio> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (!decoder.Open(path))
        return fail(decoder.Error());
    PcmAudio audio;
    audio.SampleRate = decoder.SampleRate();
    audio.Channels = decoder.Channels();
    constexpr qint64 chunkFrames = 8192;
    for (;;) {
        const qsizetype used = audio.Samples.size();
        audio.Samples.resize(used + chunkFrames * audio.Channels);
        const qint64 read = decoder.Read(audio.Samples.data() + used, chunkFrames);
        audio.Samples.resize(used + read * audio.Channels);
        if (read == 0)
            break;
    }
    if (audio.Samples.isEmpty())
        return fail(decoder.Error().isEmpty() ? QStringLiteral("no sound in the file") : decoder.Error());
    return audio;
}
