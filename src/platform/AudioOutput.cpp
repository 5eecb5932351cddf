#include "AudioOutput.h"

#include "PlaybackClock.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace {

constexpr int BytesPerSample = 2;
// Room for half a second: a busy moment of the user-interface thread does not make the sound stutter.
constexpr int DeviceBufferMs = 500;

} // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice(int sampleRate, int channels)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return nullptr;
    const int bytesPerSecond = sampleRate * channels * BytesPerSample;
    auto sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(bytesPerSecond / 1000 * DeviceBufferMs);
    QIODevice *buffer = sink->start();
    if (!buffer || sink->error() != QAudio::NoError)
        return nullptr;
    return std::make_unique<DeviceAudioOutput>(std::move(sink), buffer, bytesPerSecond);
}

ClockAudioOutput::ClockAudioOutput(const PlaybackClock &clock, qint64 playedUs)
    : Clock(clock), StartUs(clock.NowUs() - playedUs)
{
}

qint64 ClockAudioOutput::PlayedUs() const { return Clock.NowUs() - StartUs; }

DeviceAudioOutput::DeviceAudioOutput(std::unique_ptr<QAudioSink> sink, QIODevice *buffer, int bytesPerSecond)
    : Sink(std::move(sink)), Buffer(buffer), BytesPerSecond(bytesPerSecond),
      BytesPerFrame(Sink->format().bytesPerFrame())
{
}

DeviceAudioOutput::~DeviceAudioOutput() { Sink->stop(); }

qint64 DeviceAudioOutput::Write(const char *data, qint64 size)
{
    const qint64 fits = std::min<qint64>(size, Sink->bytesFree());
    const qint64 written = Buffer->write(data, fits - fits % BytesPerFrame);
    if (written <= 0)
        return 0;
    WrittenBytes += written;
    return written;
}

qint64 DeviceAudioOutput::PlayedUs() const
{
    // A device whose buffer ran dry has played everything it was given, whatever its clock says.
    const qint64 played = Sink->state() == QAudio::IdleState ? WrittenBytes * 1'000'000 / BytesPerSecond
                                                              : Sink->processedUSecs();
    HeardUs = std::max(HeardUs, played);
    return HeardUs;
}

bool DeviceAudioOutput::Broken() const
{
    return Sink->state() == QAudio::StoppedState
        || (Sink->error() != QAudio::NoError && Sink->error() != QAudio::UnderrunError);
}
