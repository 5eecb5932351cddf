#include "AudioOutput.h"

#include "AudioBackend.h"
#include "AudioModule.h"
#include "PlaybackClock.h"

std::unique_ptr<AudioOutput> OpenSoundDevice(int sampleRate, int channels)
{
    AudioBackend *backend = AudioModule::Backend();
    return backend ? backend->OpenOutput(sampleRate, channels) : nullptr;
}

ClockAudioOutput::ClockAudioOutput(const PlaybackClock &clock, qint64 playedUs)
    : Clock(clock), StartUs(clock.NowUs() - playedUs)
{
}

qint64 ClockAudioOutput::PlayedUs() const { return Clock.NowUs() - StartUs; }
