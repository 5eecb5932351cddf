#include "PcmFile.h"

#include "platform/AudioDecoder.h"
#include "platform/SoundLog.h"

std::optional<double> AudioSeconds(const QString &path, SoundModule &sound)
{
    AudioDecoder decoder(sound);
    if (!decoder.Open(path) || decoder.SampleRate() <= 0 || decoder.Frames() < 0)
        return std::nullopt;
    return double(decoder.Frames()) / decoder.SampleRate();
}
