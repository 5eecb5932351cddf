#include "MicrophoneSource.h"

#include "platform/AudioBackend.h"
#include "platform/AudioModule.h"

MicrophoneSource::MicrophoneSource(SoundModule &sound, QString device) : Sound(sound), Device(std::move(device)) {}

MicrophoneSource::~MicrophoneSource() = default;

bool MicrophoneSource::Start(Sink sink)
{
    if (!Input) {
        if (AudioBackend *backend = Sound.Backend())
            Input = backend->NewMicrophone(Device);
    }
    if (!Input) {
        Error = QStringLiteral("Mikrofon bulunamadı.");
        return false;
    }
    return Input->Start(std::move(sink));
}

void MicrophoneSource::Stop()
{
    if (Input)
        Input->Stop();
}

int MicrophoneSource::SampleRate() const { return Input ? Input->SampleRate() : 0; }

int MicrophoneSource::Channels() const { return Input ? Input->Channels() : 0; }

QString MicrophoneSource::ErrorText() const { return Input ? Input->ErrorText() : Error; }

QList<SoundInputDevice> MicrophoneSource::AvailableInputs(SoundModule &sound)
{
    AudioBackend *backend = sound.Backend();
    return backend ? backend->Inputs() : QList<SoundInputDevice>();
}
