#pragma once

#include <QString>

#include <optional>

// A message for the user: its window title and its text.
struct UserMessage {
    QString Title;
    QString Text;
};

// Makes sure that the media control configuration in `windowsDir` plays MP3 files: in its
// WIN.INI, key "mp3" of section "mci extensions" gets "MPEGVideo" when it is empty or absent;
// any other value is kept. Returns the message to show when the configuration file is missing.
std::optional<UserMessage> RegisterMp3Extension(const QString &windowsDir);
