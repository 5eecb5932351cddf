#include "RecitationOutput.h"

#include "platform/RecitationPlayer.h"

bool PlayerRecitationOutput::Play(const QString &file, QString &error)
{
    Player.Close();
    Player.SetFileName(file);
    if (!Player.Open()) {
        error = Player.ErrorText();
        return false;
    }
    Player.Play();
    return true;
}

void PlayerRecitationOutput::Close() { Player.Close(); }

bool PlayerRecitationOutput::IsEnding(const QString &file) const
{
    // While its end is reported the player still tells the playing mode.
    return Player.Mode() == RecitationPlayer::PlayerMode::Playing && Player.FileName() == file;
}

bool PlayerRecitationOutput::IsHeard(const QString &file) const
{
    return Player.IsHeard() && Player.FileName() == file;
}

void PlayerRecitationOutput::RenewNotify() { Player.SetNotify(true); }
