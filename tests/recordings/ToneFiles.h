/*
 * Makes MP3 files of known length through libsndfile and measures MP3 files by decoding them, so
 * that a test can compare the two.
 */
#pragma once

#include <QString>

#include <sndfile.h>

#include <cmath>
#include <vector>

// Writes an MP3 of a 440 Hz tone of exactly the given number of frames.
inline bool WriteToneMp3(const QString &path, int rate, int channels, qint64 frames)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE *file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // Samples are interleaved: in stereo, frame 3 fills places 6 and 7.
    std::vector<short> samples(static_cast<std::size_t>(frames * channels));
    for (qint64 frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            samples[static_cast<std::size_t>(frame * channels + channel)] =
                static_cast<short>(8000 * std::sin(2 * M_PI * 440 * double(frame) / rate));
    // This call counts frames, not samples, so the result is compared without the channel count.
    const bool written = sf_writef_short(file, samples.data(), frames) == frames;
    // Closing comes first in the condition, so the file is closed even after a short write.
    return sf_close(file) == 0 && written;
}

// Frames of -1 means the file could not be opened, as opposed to 0 for one that holds no sound.
struct Mp3Facts {
    qint64 Frames = -1;
    int Rate = 0;
    int Channels = 0;
};

inline Mp3Facts ReadFacts(const QString &path)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(path.toLocal8Bit().constData(), SFM_READ, &info);
    if (!file)
        return {};
    // Count what decodes, not what the header claims.
    std::vector<short> block(static_cast<std::size_t>(4096 * info.channels));
    qint64 frames = 0;
    // 10000 frames arrive as 4096, 4096 and 1808; the next read gives 0 and ends the loop.
    for (sf_count_t got; (got = sf_readf_short(file, block.data(), 4096)) > 0;)
        frames += got;
    sf_close(file);
    return {frames, info.samplerate, info.channels};
}
