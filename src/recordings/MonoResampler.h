#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

class RateConverter;
class SoundModule;

// Turns interleaved 16-bit samples of any rate and channel count into mono at the output rate:
// the channels are averaged, and the sound module's converter changes the rate when it differs
// (so a stream already at the output rate needs no module).
class MonoResampler {
public:
    MonoResampler(SoundModule &sound, int inputRate, int channels, int outputRate);
    ~MonoResampler();
    MonoResampler(const MonoResampler &) = delete;
    MonoResampler &operator=(const MonoResampler &) = delete;

    bool IsValid() const { return Valid; }

    // Converts the next frames of the stream; lastBlock flushes what the converter holds back.
    std::vector<qint16> Convert(const qint16 *frames, qint64 frameCount, bool lastBlock);

private:
    int Channels;
    std::unique_ptr<RateConverter> Converter;
    bool Valid = false;
};
