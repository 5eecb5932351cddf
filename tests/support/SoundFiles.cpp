/*
 * Makes and measures sound files through libsndfile. The tone makers all end in one writer that
 * takes its length in frames; those given seconds convert at 22050 Hz first. Reading decodes the
 * file block by block.
 */
#include "SoundFiles.h"

#include <QFile>

#include <sndfile.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int ToneRate = 22050;
constexpr double ToneHz = 440;
// In 16-bit sample units, about a quarter of the 32767 maximum, so the sine cannot overflow a
// short.
constexpr double Amplitude = 8000;

struct CloseSoundFile {
    void operator()(SNDFILE *file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, CloseSoundFile>;

bool WriteTone(const QString &path, int format, int rate, int channels, qint64 frames)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    // A plain pointer, not SoundFile, because the result of closing decides success too.
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    std::vector<short> samples(static_cast<std::size_t>(frames * channels));
    for (qint64 frame = 0; frame < frames; ++frame) {
        const auto value = static_cast<short>(Amplitude * std::sin(2 * M_PI * ToneHz * double(frame) / rate));
        // Channels interleave: in stereo, frame 3 fills samples 6 and 7.
        for (int channel = 0; channel < channels; ++channel)
            samples[static_cast<std::size_t>(frame * channels + channel)] = value;
    }
    // Kept in a variable so that the file is closed even after a short write.
    const bool written = sf_writef_short(file, samples.data(), frames) == frames;
    // Closing writes what the encoder still holds, and the MP3's length header.
    return sf_close(file) == 0 && written;
}

// Rounds, so that 0.3 s gives 6615 frames even if the product falls just below.
qint64 ToneFrames(double seconds) { return std::llround(seconds * ToneRate); }

} // namespace

bool WriteToneMp3(const QString &path, int rate, int channels, qint64 frames)
{
    return WriteTone(path, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, rate, channels, frames);
}

bool MakeWav(const QString &path, double seconds)
{
    return WriteTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, ToneRate, 1, ToneFrames(seconds));
}

bool MakeMp3(const QString &path, double seconds) { return WriteToneMp3(path, ToneRate, 1, ToneFrames(seconds)); }

QByteArray NotAnMp3()
{
    QByteArray noise(4000, '\0');
    // Remainders stay below 251, so the byte 0xFF, which starts every MP3 frame header, never
    // occurs.
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919) % 251);
    return noise;
}

SoundFacts ReadFacts(const QString &path)
{
    SF_INFO info{};
    const SoundFile file(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    if (!file)
        return {};
    // Count what decodes, not what the header claims.
    std::vector<short> block(static_cast<std::size_t>(4096 * info.channels));
    qint64 frames = 0;
    for (sf_count_t got; (got = sf_readf_short(file.get(), block.data(), 4096)) > 0;)
        frames += got;
    return {frames, info.samplerate, info.channels};
}
