#pragma once

#include <QtGlobal>

#include <vector>

using SRC_STATE = struct SRC_STATE_tag;

// Turns interleaved 16-bit samples of any rate and channel count into mono at the output rate:
// the channels are averaged, and libsamplerate converts the rate when it differs.
class MonoResampler {
public:
    MonoResampler(int inputRate, int channels, int outputRate);
    ~MonoResampler();
    MonoResampler(const MonoResampler &) = delete;
    MonoResampler &operator=(const MonoResampler &) = delete;

    bool IsValid() const { return Valid; }

    // Converts the next frames of the stream; lastBlock flushes what the converter holds back.
    std::vector<qint16> Convert(const qint16 *frames, qint64 frameCount, bool lastBlock);

private:
    int Channels;
    double Ratio;
    SRC_STATE *State = nullptr;
    bool Valid = false;
};
