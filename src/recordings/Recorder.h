#pragma once

#include "SampleSource.h"

#include <QObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

// The part of a recording worth keeping: from a little before the first sound to a little after
// the last, as [begin, end) sample indexes of mono samples at the given rate. Silence is what stays
// 30 dB below the loudest moment, or below -50 dBFS when the whole take is quiet. A take with no
// sound at all gives an empty range.
std::pair<std::size_t, std::size_t> SoundRange(const std::vector<qint16> &samples, int rate);

// Records one recitation: collects the source's samples, tells the level while it listens, and
// at the end trims the silence at both ends and writes the take as the recitation's MP3.
class Recorder : public QObject {
    Q_OBJECT

public:
    explicit Recorder(std::unique_ptr<SampleSource> source, QObject *parent = nullptr);
    ~Recorder() override;

    bool Start(const QString &targetPath);
    // Stops listening and writes the trimmed take; false, with ErrorText, when nothing was
    // written (no sound in the take, or the file could not be written). An older file at the
    // target stays unless the new one is complete.
    bool Stop();
    // Stops listening and forgets the take.
    void Cancel();

    bool IsRecording() const { return Recording; }
    // The loudest sample of the last block, 0 (silence) to 1 (full scale).
    double Level() const { return LastLevel; }
    double RecordedSeconds() const;
    QString ErrorText() const { return Error; }

    // The longest take kept; later samples are dropped.
    static constexpr int MaximumSeconds = 600;

signals:
    void LevelChanged(double level);

private:
    void Receive(const qint16 *frames, qint64 frameCount);

    std::unique_ptr<SampleSource> Source;
    QString Target;
    std::vector<qint16> Take;
    bool Recording = false;
    double LastLevel = 0.0;
    QString Error;
};
