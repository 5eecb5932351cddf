/*
 * Plays and records 16-bit PCM on the system's default devices through Qt Multimedia. For
 * playback, the opening function returns an output whose sink is already running, or null when
 * there is no device, the format is refused or the sink does not start; the player then pushes
 * bytes in and asks how much has been heard. A microphone touches no device until it is started,
 * and from then on the device's readyRead signal drives it, handing whole frames to the receiver.
 * Its rate and channel count are settled during the start, so they have to be read after it.
 */
#include "SoundModuleParts.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int BytesPerSample = 2;
// Room for half a second: a busy moment of the user-interface thread does not make the sound stutter.
constexpr int DeviceBufferMs = 500;

// The sound device, fed by pushing PCM into its buffer.
class DeviceAudioOutput : public AudioOutput {
public:
    DeviceAudioOutput(std::unique_ptr<QAudioSink> sink, QIODevice *buffer, int bytesPerSecond)
        : Sink(std::move(sink)), Buffer(buffer), BytesPerSecond(bytesPerSecond),
          BytesPerFrame(Sink->format().bytesPerFrame())
    {
    }
    ~DeviceAudioOutput() override { Sink->stop(); }

    qint64 Write(const char *data, qint64 size) override
    {
        // Takes only what fits now, cut to whole frames so that the channels stay aligned: with
        // 4-byte stereo frames and 1023 bytes free, 1020 are written. The caller keeps the rest
        // and offers it again.
        const qint64 fits = std::min<qint64>(size, Sink->bytesFree());
        const qint64 written = Buffer->write(data, fits - fits % BytesPerFrame);
        if (written <= 0)
            return 0;
        WrittenBytes += written;
        return written;
    }

    qint64 PlayedUs() const override
    {
        // A device whose buffer ran dry has played everything it was given, whatever its clock says.
        const qint64 played = Sink->state() == QAudio::IdleState ? WrittenBytes * 1'000'000 / BytesPerSecond
                                                                  : Sink->processedUSecs();
        HeardUs = std::max(HeardUs, played);
        return HeardUs;
    }

    bool Broken() const override
    {
        // An underrun only means that the buffer ran dry, so playback can go on after it.
        return Sink->state() == QAudio::StoppedState
            || (Sink->error() != QAudio::NoError && Sink->error() != QAudio::UnderrunError);
    }

private:
    // Has to stay declared before BytesPerFrame, which is initialised from this member once the
    // constructor's argument has been moved away.
    std::unique_ptr<QAudioSink> Sink;
    // Owned by the sink, and gone with it.
    QIODevice *Buffer;
    int BytesPerSecond;
    int BytesPerFrame;
    qint64 WrittenBytes = 0;
    // A stopped device reports nothing played: what it had played before still counts.
    mutable qint64 HeardUs = 0;
};

class Microphone : public SoundInput {
public:
    ~Microphone() override { Stop(); }

    bool Start(Sink sink) override
    {
        Stop();
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull()) {
            Error = QStringLiteral("Mikrofon bulunamadı.");
            return false;
        }
        Format.setSampleRate(44100);
        Format.setChannelCount(1);
        Format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(Format)) {
            // Takes over the device's own rate and channel count but keeps Int16, because Deliver
            // copies the bytes straight into qint16 samples.
            const QAudioFormat preferred = device.preferredFormat();
            Format.setSampleRate(preferred.sampleRate());
            Format.setChannelCount(preferred.channelCount());
            if (!device.isFormatSupported(Format)) {
                Error = QStringLiteral("Mikrofon 16 bitlik örnek vermiyor.");
                return false;
            }
        }
        Receiver = std::move(sink);
        Input = std::make_unique<QAudioSource>(device, Format);
        Device = Input->start();
        if (!Device) {
            Error = QStringLiteral("Mikrofon açılamadı.");
            Input.reset();
            return false;
        }
        // With the source as context, the connection ends when Stop destroys it.
        QObject::connect(Device, &QIODevice::readyRead, Input.get(), [this] { Deliver(); });
        return true;
    }

    void Stop() override
    {
        if (!Input)
            return;
        Input->stop();
        Input.reset();
        Device = nullptr;
        Pending.clear();
    }

    int SampleRate() const override { return Format.sampleRate(); }
    int Channels() const override { return Format.channelCount(); }
    QString ErrorText() const override { return Error; }

private:
    void Deliver()
    {
        Pending += Device->readAll();
        const qint64 frameBytes = qint64(sizeof(qint16)) * Format.channelCount();
        // A partial frame waits in Pending for the next delivery: of 10 stereo bytes, 8 go out as
        // 2 frames and 2 stay.
        const qint64 frames = Pending.size() / frameBytes;
        if (frames == 0)
            return;
        std::vector<qint16> samples(static_cast<std::size_t>(frames * Format.channelCount()));
        std::memcpy(samples.data(), Pending.constData(), static_cast<std::size_t>(frames * frameBytes));
        if (Receiver)
            Receiver(samples.data(), frames);
        Pending.remove(0, frames * frameBytes);
    }

    QAudioFormat Format;
    std::unique_ptr<QAudioSource> Input;
    QIODevice *Device = nullptr;
    Sink Receiver;
    QByteArray Pending;
    QString Error;
};

} // namespace

std::unique_ptr<AudioOutput> OpenQtSoundOutput(int sampleRate, int channels)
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
    // Must precede start() to take effect. At 44100 Hz stereo, 176400 / 1000 * 500 gives 88000
    // bytes, just under half a second.
    sink->setBufferSize(bytesPerSecond / 1000 * DeviceBufferMs);
    QIODevice *buffer = sink->start();
    if (!buffer || sink->error() != QAudio::NoError)
        return nullptr;
    return std::make_unique<DeviceAudioOutput>(std::move(sink), buffer, bytesPerSecond);
}

std::unique_ptr<SoundInput> NewQtMicrophone() { return std::make_unique<Microphone>(); }
