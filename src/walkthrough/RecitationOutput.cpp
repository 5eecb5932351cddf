#include "RecitationOutput.h"

#include "platform/RecitationPlayer.h"

RecitationOutput::Playback PlayerRecitationOutput::Play(const QString &file) { return Player.Play(file); }

void PlayerRecitationOutput::Stop() { Player.Stop(); }
