#pragma once

#include "platform/AudioBackend.h"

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

class JobControl;
class SoundModule;

// A finished take as the microphone delivered it, and the file it goes to.
struct RecordedTake {
    std::vector<qint16> Samples; // interleaved
    int Rate = 0;
    int Channels = 1;
    QString Target;
};

// Trims the silence at both ends of a take and writes it as the recitation's MP3, a block at a
// time, reporting seconds written; heavy enough for a background job. False, with error, when
// nothing was written (no sound in the take, the file could not be written, a cancel): an older
// file at the target stays unless the new one is complete.
bool WriteTake(const RecordedTake &take, SoundModule &sound, JobControl &control, QString &error);

// Records one recitation: collects the input's samples and tells the level while it listens;
// WriteTake makes the recitation's MP3 of the take.
class Recorder : public QObject {
    Q_OBJECT

public:
    explicit Recorder(std::unique_ptr<SoundInput> source, QObject *parent = nullptr);
    ~Recorder() override;

    bool Start(const QString &targetPath);
    // Stops listening and hands the take over for WriteTake; an empty take when not recording.
    RecordedTake Stop();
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
    // The input could not be opened after all, or stopped for good: the take is dropped, and the
    // message (ErrorText) says why.
    void Failed(const QString &message);

private:
    void Receive(const qint16 *frames, qint64 frameCount);
    void Lose();

    std::unique_ptr<SoundInput> Source;
    QString Target;
    std::vector<qint16> Take;
    bool Recording = false;
    double LastLevel = 0.0;
    QString Error;
};
