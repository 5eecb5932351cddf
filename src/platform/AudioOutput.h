#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class PlaybackClock;
class SoundModule;

// Where decoded 16-bit PCM of one playback goes. It takes what fits and tells how much of it has
// been heard.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Takes up to `size` bytes (whole frames) and returns how many it took; 0 while it is full.
    virtual qint64 Write(const char *data, qint64 size) = 0;
    // Microseconds of sound played since the output was opened.
    virtual qint64 PlayedUs() const = 0;
    // The output stopped for good (the device went away): nothing more will be heard from it.
    virtual bool Broken() const = 0;
    // Nothing more will be written: what the output holds is played out, however little it is.
    virtual void Drain() {}
    // The sound server has not yet said whether the output is open: it takes what is written and
    // plays nothing yet.
    virtual bool Opening() const { return false; }
};

// Opens an output for PCM of this rate and channel count; nothing when there is no device.
using AudioOutputOpener = std::function<std::unique_ptr<AudioOutput>(int sampleRate, int channels)>;

// Opens the machine's default sound device of the moment, through the sound module; nothing
// without it.
AudioOutputOpener SoundDeviceOf(SoundModule &sound);

// An output without a device: it takes everything at once and "plays" in real time on the clock,
// from `playedUs` on, so that a playback still lasts as long as its sound.
class ClockAudioOutput : public AudioOutput {
public:
    explicit ClockAudioOutput(const PlaybackClock &clock, qint64 playedUs = 0);

    qint64 Write(const char *, qint64 size) override { return size; }
    qint64 PlayedUs() const override;
    bool Broken() const override { return false; }

private:
    const PlaybackClock &Clock;
    qint64 StartUs;
};
