#pragma once

#include <QString>

#include <sndfile.h>

#include <cmath>
#include <vector>

// Writes an MP3 of a tone at a constant 128 kb/s, as reciters' verses are published, a second at
// a time, so that even an hour of it costs no memory.
inline bool WriteLongTone(const QString &path, int rate, int channels, int seconds, double frequency = 440.0)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE *file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    int constant = SF_BITRATE_MODE_CONSTANT;
    sf_command(file, SFC_SET_BITRATE_MODE, &constant, sizeof constant);
    // Levels run from 320 kb/s (0) to 32 kb/s (1).
    double level = (320.0 - 128.0) / (320.0 - 32.0);
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    std::vector<short> second(std::size_t(rate * channels));
    bool written = true;
    for (int at = 0; at < seconds && written; ++at) {
        for (int frame = 0; frame < rate; ++frame)
            for (int channel = 0; channel < channels; ++channel)
                second[std::size_t(frame * channels + channel)] =
                    static_cast<short>(8000 * std::sin(2 * M_PI * frequency * double(frame) / rate));
        written = sf_writef_short(file, second.data(), rate) == rate;
    }
    return sf_close(file) == 0 && written;
}

// The process's resident memory at its highest (VmHWM) and now (VmRSS), in MiB, from /proc.
double ProcMiB(const char *field);
// Starts the highest mark anew from the present use.
void ResetPeakMemory();
