#include "MicrophoneSource.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

#include <cstring>
#include <vector>

MicrophoneSource::MicrophoneSource() = default;

MicrophoneSource::~MicrophoneSource() { Stop(); }

bool MicrophoneSource::Start(Sink sink)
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
    QObject::connect(Device, &QIODevice::readyRead, Input.get(), [this] { Deliver(); });
    return true;
}

void MicrophoneSource::Deliver()
{
    Pending += Device->readAll();
    const qint64 frameBytes = qint64(sizeof(qint16)) * Format.channelCount();
    const qint64 frames = Pending.size() / frameBytes;
    if (frames == 0)
        return;
    std::vector<qint16> samples(static_cast<std::size_t>(frames * Format.channelCount()));
    std::memcpy(samples.data(), Pending.constData(), static_cast<std::size_t>(frames * frameBytes));
    if (Receiver)
        Receiver(samples.data(), frames);
    Pending.remove(0, frames * frameBytes);
}

void MicrophoneSource::Stop()
{
    if (!Input)
        return;
    Input->stop();
    Input.reset();
    Device = nullptr;
    Pending.clear();
}
