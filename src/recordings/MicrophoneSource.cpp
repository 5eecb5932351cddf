#include "MicrophoneSource.h"

#include "platform/AudioModule.h"

#include <mutex>

MicrophoneSource::MicrophoneSource(SoundModule &sound, QString device) : Sound(sound), Device(std::move(device)) {}

MicrophoneSource::~MicrophoneSource() = default;

bool MicrophoneSource::Start(Sink sink, FailureSink failed)
{
    if (!Input) {
        if (AudioBackend *backend = Sound.Backend())
            Input = backend->NewMicrophone(Device);
    }
    if (!Input) {
        Error = QStringLiteral("Mikrofon bulunamadı.");
        return false;
    }
    return Input->Start(std::move(sink), std::move(failed));
}

void MicrophoneSource::Stop()
{
    if (Input)
        Input->Stop();
}

int MicrophoneSource::SampleRate() const { return Input ? Input->SampleRate() : 0; }

int MicrophoneSource::Channels() const { return Input ? Input->Channels() : 0; }

QString MicrophoneSource::ErrorText() const { return Input ? Input->ErrorText() : Error; }

// The way back from the module's thread: it posts to the lister while the lister lives, and the
// lister closes it before it goes, so that no answer reaches a lister that is gone.
struct SoundInputLister::Mailbox {
    std::mutex Guard;
    QObject *Receiver = nullptr; // guarded

    void Post(std::function<void()> delivery)
    {
        const std::lock_guard lock(Guard);
        if (Receiver)
            QMetaObject::invokeMethod(Receiver, std::move(delivery), Qt::QueuedConnection);
    }
};

SoundInputLister::SoundInputLister(SoundModule &sound, QObject *parent)
    : QObject(parent), Sound(sound), Box(std::make_shared<Mailbox>())
{
    Box->Receiver = this;
}

SoundInputLister::~SoundInputLister()
{
    const std::lock_guard lock(Box->Guard);
    Box->Receiver = nullptr;
}

void SoundInputLister::Ask(Answer answer)
{
    AudioBackend *backend = Sound.Backend();
    if (!backend) {
        Box->Post([answer = std::move(answer)] { answer(std::nullopt); });
        return;
    }
    backend->ListInputs([box = Box, answer = std::move(answer)](std::optional<QList<SoundInputDevice>> inputs) {
        box->Post([answer, inputs = std::move(inputs)] { answer(inputs); });
    });
}
