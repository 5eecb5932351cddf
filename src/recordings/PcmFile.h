#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <optional>
#include <vector>

// Decodes a whole audio file to mono samples at the given rate. Leaves error empty on success;
// returns early, with what was decoded, when cancel becomes true.
std::vector<qint16> DecodeToMono(const QString &path, int rate, const std::atomic<bool> *cancel, QString &error);

// Fades the first or the last few milliseconds of a block in or out.
void FadeEdges(std::vector<qint16> &samples, bool fadeIn, bool fadeOut);

// The playing time of an audio file in seconds, or nothing when it cannot be read.
std::optional<double> AudioSeconds(const QString &path);

// Re-encodes any audio file the decoder reads as a recitation MP3 at target, atomically.
bool EncodeAsRecitation(const QString &source, const QString &target, QString &error);
