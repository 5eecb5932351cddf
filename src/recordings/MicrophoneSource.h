#pragma once

#include "platform/AudioBackend.h"

#include <QList>

#include <memory>

class SoundModule;

// An audio input of the machine, through the sound module (loaded when recording starts), giving
// 16-bit samples at 44.1 kHz mono. The input is opened anew at each start: the one chosen, or the
// system's default of that moment.
class MicrophoneSource : public SoundInput {
public:
    // `device` is an Id of AvailableInputs(); empty for the system's default.
    explicit MicrophoneSource(SoundModule &sound, QString device = {});
    ~MicrophoneSource() override;

    bool Start(Sink sink) override;
    void Stop() override;
    int SampleRate() const override;
    int Channels() const override;
    QString ErrorText() const override;

    // The machine's inputs now; none without the sound module or the sound server.
    static QList<SoundInputDevice> AvailableInputs(SoundModule &sound);

private:
    SoundModule &Sound;
    QString Device;
    std::unique_ptr<SoundInput> Input;
    QString Error;
};
