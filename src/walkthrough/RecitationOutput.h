#pragma once

#include <QString>

class RecitationPlayer;

// Where the walk plays its recitations: one file at a time.
class RecitationOutput {
public:
    virtual ~RecitationOutput() = default;

    // Closes what is open, opens `file` and starts playing it, returning at once; false, with
    // the reason in `error`, when the file cannot be opened.
    virtual bool Play(const QString &file, QString &error) = 0;
    // Closes the open file, stopping any playback.
    virtual void Close() = 0;
    // Whether the playback whose end is being reported is that of `file`.
    virtual bool IsEnding(const QString &file) const = 0;
    // Whether a playback of `file` is under way and reaches a sound device.
    virtual bool IsHeard(const QString &file) const = 0;
    // Asks again to be told when the next playback ends.
    virtual void RenewNotify() = 0;
};

// The recitations on the program's player.
class PlayerRecitationOutput : public RecitationOutput {
public:
    explicit PlayerRecitationOutput(RecitationPlayer &player) : Player(player) {}

    bool Play(const QString &file, QString &error) override;
    void Close() override;
    bool IsEnding(const QString &file) const override;
    bool IsHeard(const QString &file) const override;
    void RenewNotify() override;

private:
    RecitationPlayer &Player;
};
