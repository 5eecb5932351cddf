#pragma once

#include "PartSounds.h"
#include "walkthrough/RecitationOutput.h"

#include <QObject>
#include <QString>

#include <functional>

class MemorizeProgress;
class TextMeanings;
class WalkTimer;

// How the reading of the current part shows: whole, only the first letter of each word, or not
// at all.
enum class ReadingLook { Shown, FirstLetters, Hidden };

// Practising one text part by part, without a window: the current part and how its reading shows,
// listening to it once or three times with a pause as long as the part between (for the learner
// to say it after the reciter), the marks "Bildim" and "Bilemedim" kept in the progress, and the
// whole text said from the start with its parts hidden. The sound goes to `output`, whose ends are
// reported back; the pause runs on `pause`, and `clock` measures how long a part lasted.
class PracticeSession : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<qint64()>; // milliseconds on a steady clock
    static constexpr int Repeats = 3;

    PracticeSession(MemorizeProgress &progress, const TextMeanings &meanings, PartSounds sounds, RecitationOutput &output,
                    WalkTimer &pause, Clock clock, QObject *parent = nullptr);

    // Begins a text at its first part, its reading shown.
    void Open(const MemorizeText &text);
    const MemorizeText *Text() const { return Current; }
    int Part() const { return PartIndex; }
    ReadingLook Look() const { return LookNow; }
    bool IsSayingFromStart() const { return FromStart; }

    // The part's reading as it shows now, and the meaning of what it says: a Qur'anic part's
    // verse, a prayer's whole text.
    QString ShownReading() const;
    QString Meaning() const;
    // "Parça 3 / 7".
    QString PartLine() const;
    // What a screen reader says of the part: the text, the part, its reading as it shows (hidden
    // said as hidden) and its meaning.
    QString Spoken() const;

    void NextPart();
    void PreviousPart();
    void Listen();
    void Repeat();
    // Shown → first letters → hidden → shown.
    void ToggleLook();
    void MarkKnown();
    void MarkMissed();
    // The whole text from its first part, each part hidden until it is marked.
    void SayFromStart();
    // Silence: what plays and the repeats stop.
    void Stop();

    void PlaybackEnded(RecitationOutput::Playback playback);
    void PlaybackFailed(RecitationOutput::Playback playback, const QString &message);

    // The first letter of each word, each followed by an ellipsis: "E… r…".
    static QString FirstLetters(const QString &reading);

signals:
    // Another part (or text) is current; `note` says what led there, if anything ("Bildim.").
    void PartChanged(const QString &note);
    // The reading's look changed on the same part.
    void LookChanged();
    // A mark was kept: the text's progress changed.
    void ProgressChanged();
    // A message for the learner: the sound, the end of a text, a run's result.
    void Told(const QString &message);

private:
    void MoveTo(int part, const QString &note);
    void Mark(bool known);
    void PlayPart();

    MemorizeProgress &Progress;
    const TextMeanings &Meanings;
    PartSounds Sounds;
    RecitationOutput &Output;
    WalkTimer &Pause;
    Clock Now;

    const MemorizeText *Current = nullptr;
    int PartIndex = 0;
    ReadingLook LookNow = ReadingLook::Shown;
    bool FromStart = false;
    int KnownInRun = 0;
    RecitationOutput::Playback Playing = 0;
    qint64 StartedMs = 0;
    int PlaysLeft = 0; // of a repetition, after the one playing
    int PlaysDone = 0;
};
