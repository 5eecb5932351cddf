#include "AudioOutput.h"

#include "AudioBackend.h"
#include "AudioModule.h"
#include "PlaybackClock.h"

AudioOutputOpener SoundDeviceOf(SoundModule &sound)
{
    return [&sound](int sampleRate, int channels) -> std::unique_ptr<AudioOutput> {
        AudioBackend *backend = sound.Backend();
        return backend ? backend->OpenOutput(sampleRate, channels) : nullptr;
    };
}

ClockAudioOutput::ClockAudioOutput(const PlaybackClock &clock, qint64 playedUs)
    : Clock(clock), StartUs(clock.NowUs() - playedUs)
{
}

qint64 ClockAudioOutput::PlayedUs() const { return Clock.NowUs() - StartUs; }
