#pragma once

#include <QString>
#include <QtGlobal>

class RecitationPlayer;

// Where the walk plays its recitations: one at a time.
class RecitationOutput {
public:
    // Names one playback in the reports of its end or failure; never 0.
    using Playback = quint64;

    virtual ~RecitationOutput() = default;

    // Stops what plays and starts playing `file`, returning at once; its end or its failure is
    // reported later with the playback returned.
    virtual Playback Play(const QString &file) = 0;
    // Stops what plays; nothing more is reported of it.
    virtual void Stop() = 0;
};

// The recitations on the program's player.
class PlayerRecitationOutput : public RecitationOutput {
public:
    explicit PlayerRecitationOutput(RecitationPlayer &player) : Player(player) {}

    Playback Play(const QString &file) override;
    void Stop() override;

private:
    RecitationPlayer &Player;
};
