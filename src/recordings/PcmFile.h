#pragma once

#include <QString>

#include <optional>

class SoundModule;

// The playing time of an audio file in seconds, or nothing when it cannot be read.
std::optional<double> AudioSeconds(const QString &path, SoundModule &sound);
