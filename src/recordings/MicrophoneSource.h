#pragma once

#include "platform/AudioBackend.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class SoundModule;

// An audio input of the machine, through the sound module (loaded when recording starts), giving
// 16-bit samples at 44.1 kHz mono. The input is opened anew at each start: the one chosen, or the
// system's default of that moment.
class MicrophoneSource : public SoundInput {
public:
    // `device` is an Id of the inputs listed; empty for the system's default.
    explicit MicrophoneSource(SoundModule &sound, QString device = {});
    ~MicrophoneSource() override;

    bool Start(Sink sink, FailureSink failed) override;
    void Stop() override;
    int SampleRate() const override;
    int Channels() const override;
    QString ErrorText() const override;

private:
    SoundModule &Sound;
    QString Device;
    std::unique_ptr<SoundInput> Input;
    QString Error;
};

// Where the machine's audio inputs are asked for, without waiting for the answer.
class InputLister {
public:
    // The inputs; nothing when none could be listed (no sound server answered in time).
    using Answer = std::function<void(std::optional<QList<SoundInputDevice>>)>;

    virtual ~InputLister() = default;
    // `answer` runs once on this thread, from Ask itself or later, and never after the lister is gone.
    virtual void Ask(Answer answer) = 0;
};

// The machine's inputs through the sound module; the answer comes from the module's own thread
// to the thread that asked.
class SoundInputLister : public QObject, public InputLister {
    Q_OBJECT

public:
    explicit SoundInputLister(SoundModule &sound, QObject *parent = nullptr);
    ~SoundInputLister() override;

    void Ask(Answer answer) override;

private:
    struct Mailbox;

    SoundModule &Sound;
    std::shared_ptr<Mailbox> Box;
};
