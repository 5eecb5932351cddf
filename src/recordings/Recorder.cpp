#include "Recorder.h"

#include "MonoResampler.h"
#include "Mp3Writer.h"
#include "jobs/AudioJobs.h"
#include "jobs/BackgroundJob.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int WindowMilliseconds = 10;
constexpr int LeadMilliseconds = 100;
constexpr int TailMilliseconds = 200;
constexpr double RelativeFloorDb = -30.0;
constexpr double AbsoluteFloor = 32768.0 * 0.00316; // -50 dBFS
constexpr std::size_t TakeBlock = 16384;

// The part of a take worth keeping as a recitation's blocks, reporting seconds written.
class TakeBlocks : public RecitationBlocks {
public:
    TakeBlocks(const std::vector<qint16> &mono, std::size_t begin, std::size_t end, QString name)
        : Mono(mono), Begin(begin), At(begin), End(end), Name(std::move(name)),
          Seconds(qint64(end - begin) / Mp3Writer::SampleRate)
    {
    }

    bool AtEnd() const override { return At >= End; }

    bool Next(std::vector<qint16> &block, QString &) override
    {
        const std::size_t count = std::min(TakeBlock, End - At);
        block.assign(Mono.begin() + std::ptrdiff_t(At), Mono.begin() + std::ptrdiff_t(At + count));
        At += count;
        return true;
    }

    void Report(JobControl &control, bool complete) override
    {
        control.Report(Name, complete ? Seconds : std::min(Seconds, qint64(At - Begin) / Mp3Writer::SampleRate), Seconds);
    }

private:
    const std::vector<qint16> &Mono;
    std::size_t Begin;
    std::size_t At;
    std::size_t End;
    QString Name;
    qint64 Seconds;
};

} // namespace

std::pair<std::size_t, std::size_t> SoundRange(const std::vector<qint16> &samples, int rate)
{
    const std::size_t window = std::max<std::size_t>(1, std::size_t(rate) * WindowMilliseconds / 1000);
    std::vector<double> loudness;
    for (std::size_t start = 0; start < samples.size(); start += window) {
        const std::size_t end = std::min(samples.size(), start + window);
        double sum = 0.0;
        for (std::size_t index = start; index < end; ++index)
            sum += double(samples[index]) * samples[index];
        loudness.push_back(std::sqrt(sum / double(end - start)));
    }
    const double loudest = loudness.empty() ? 0.0 : *std::max_element(loudness.begin(), loudness.end());
    const double threshold = std::max(AbsoluteFloor, loudest * std::pow(10.0, RelativeFloorDb / 20.0));
    const auto first = std::find_if(loudness.begin(), loudness.end(), [&](double value) { return value > threshold; });
    if (first == loudness.end())
        return {0, 0};
    const auto last = std::find_if(loudness.rbegin(), loudness.rend(), [&](double value) { return value > threshold; });
    const std::size_t lead = std::size_t(rate) * LeadMilliseconds / 1000;
    const std::size_t tail = std::size_t(rate) * TailMilliseconds / 1000;
    const std::size_t soundBegin = std::size_t(first - loudness.begin()) * window;
    const std::size_t soundEnd = std::min(samples.size(), std::size_t(loudness.rend() - last) * window);
    return {soundBegin > lead ? soundBegin - lead : 0, std::min(samples.size(), soundEnd + tail)};
}

Recorder::Recorder(std::unique_ptr<SoundInput> source, QObject *parent) : QObject(parent), Source(std::move(source)) {}

Recorder::~Recorder() { Cancel(); }

bool Recorder::Start(const QString &targetPath)
{
    Cancel();
    Error.clear();
    Target = targetPath;
    if (!Source->Start([this](const qint16 *frames, qint64 count) { Receive(frames, count); }, [this] { Lose(); })) {
        Error = Source->ErrorText();
        return false;
    }
    Recording = true;
    return true;
}

void Recorder::Receive(const qint16 *frames, qint64 frameCount)
{
    if (!Recording)
        return;
    const int channels = Source->Channels();
    const qint64 room = qint64(MaximumSeconds) * Source->SampleRate() * channels - qint64(Take.size());
    const qint64 count = std::min(frameCount * channels, std::max<qint64>(room, 0));
    Take.insert(Take.end(), frames, frames + count);
    int peak = 0;
    for (qint64 index = 0; index < frameCount * channels; ++index)
        peak = std::max(peak, std::abs(int(frames[index])));
    LastLevel = std::min(1.0, peak / 32767.0);
    emit LevelChanged(LastLevel);
}

void Recorder::Lose()
{
    if (!Recording)
        return;
    Error = Source->ErrorText();
    Cancel();
    emit LevelChanged(LastLevel);
    emit Failed(Error);
}

double Recorder::RecordedSeconds() const
{
    const double rate = double(Source->SampleRate()) * Source->Channels();
    return rate > 0 ? double(Take.size()) / rate : 0.0;
}

RecordedTake Recorder::Stop()
{
    if (!Recording)
        return {};
    Source->Stop();
    Recording = false;
    LastLevel = 0.0;
    emit LevelChanged(LastLevel);
    RecordedTake take{std::move(Take), Source->SampleRate(), Source->Channels(), Target};
    Take.clear();
    return take;
}

bool WriteTake(const RecordedTake &take, SoundModule &sound, JobControl &control, QString &error)
{
    error.clear();
    const int channels = std::max(1, take.Channels);
    MonoResampler resampler(sound, take.Rate, channels, Mp3Writer::SampleRate);
    const std::vector<qint16> mono = resampler.Convert(take.Samples.data(), qint64(take.Samples.size()) / channels, true);
    const auto [begin, end] = SoundRange(mono, Mp3Writer::SampleRate);
    const QString noSound = QStringLiteral("Kayıtta ses yok; mikrofonu denetleyip yeniden deneyin.");
    if (begin >= end) {
        error = noSound;
        return false;
    }
    TakeBlocks blocks(mono, begin, end, QFileInfo(take.Target).fileName());
    const EncodeOutcome outcome = EncodeRecitation(take.Target, sound, blocks, control);
    switch (outcome.Result) {
    case EncodeOutcome::Kind::Written:
        return true;
    case EncodeOutcome::Kind::Cancelled:
        error = QStringLiteral("Kayıt yazılmadı: iptal edildi.");
        break;
    case EncodeOutcome::Kind::NoSound:
        error = noSound;
        break;
    case EncodeOutcome::Kind::Failed:
        error = outcome.Error;
        break;
    }
    return false;
}

void Recorder::Cancel()
{
    if (Recording)
        Source->Stop();
    Recording = false;
    Take.clear();
    LastLevel = 0.0;
}
