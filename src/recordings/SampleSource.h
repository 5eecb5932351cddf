#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// Where a recording's samples come from: the microphone, or a test that feeds its own.
// Samples are interleaved 16-bit frames delivered on the user-interface thread.
class SampleSource {
public:
    using Sink = std::function<void(const qint16 *frames, qint64 frameCount)>;

    virtual ~SampleSource() = default;
    // Starts delivering frames to sink; false, with ErrorText, when there is nothing to record.
    virtual bool Start(Sink sink) = 0;
    virtual void Stop() = 0;
    virtual int SampleRate() const = 0;
    virtual int Channels() const = 0;
    virtual QString ErrorText() const = 0;
};
