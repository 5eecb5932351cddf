/*
 * Drives the practice of one text as a small state machine that reports through signals. Moves
 * between parts go through MoveTo, which silences the sound before the index changes. Listen and
 * Repeat set the play counters and call PlayPart; PlaybackEnded then either finishes or starts the
 * pause, whose tick calls PlayPart again. Marks are written to the progress first and then advance
 * the part or end the run. Playback ends and failures must be reported back by the caller, since a
 * repetition goes on only after PlaybackEnded.
 */
#include "PracticeSession.h"

#include "knowledge/MemorizeProgress.h"
#include "knowledge/PrayerPictures.h"
#include "knowledge/TextMeanings.h"
#include "walkthrough/WalkTimer.h"

#include <algorithm>

PracticeSession::PracticeSession(MemorizeProgress &progress, const TextMeanings &meanings, PartSounds sounds,
                                 RecitationOutput &output, WalkTimer &pause, Clock clock, QObject *parent)
    : QObject(parent), Progress(progress), Meanings(meanings), Sounds(std::move(sounds)), Output(output), Pause(pause),
      Now(std::move(clock))
{
    // Stopping the timer first makes one pause lead to one play, even if the timer would tick
    // again.
    Pause.SetTick([this] {
        Pause.Stop();
        PlayPart();
    });
}

void PracticeSession::Open(const MemorizeText &text)
{
    // Silences the previous text while it is still current. Only the address of the new text is
    // kept, so the caller must keep the text alive and in place for as long as it is practised.
    Stop();
    Current = &text;
    PartIndex = 0;
    LookNow = ReadingLook::Shown;
    FromStart = false;
    emit PartChanged({});
}

QString PracticeSession::FirstLetters(const QString &reading)
{
    QStringList letters;
    for (const QString &word : reading.split(u' ', Qt::SkipEmptyParts)) {
        // Skips leading marks such as a quote or bracket to reach the first real letter; a word
        // without any letter adds nothing to the result.
        const auto letter = std::ranges::find_if(word, [](QChar c) { return c.isLetter(); });
        if (letter != word.end())
            letters << QString(*letter) + QStringLiteral("…");
    }
    return letters.join(u' ');
}

QString PracticeSession::ShownReading() const
{
    if (!Current || Current->Parts.isEmpty())
        return {};
    const QString &reading = Current->Parts[PartIndex].Reading;
    switch (LookNow) {
    case ReadingLook::Shown: return reading;
    case ReadingLook::FirstLetters: return FirstLetters(reading);
    case ReadingLook::Hidden: return {};
    }
    return {};
}

QString PracticeSession::Meaning() const
{
    if (!Current || Current->Parts.isEmpty())
        return {};
    // A part with a verse number takes that verse's own meaning from the entry named after the
    // picture. Without a number, or when the entry or verse is not found, the meaning of the whole
    // slot is used.
    if (const int verse = Current->Parts[PartIndex].Verse; verse > 0)
        if (const MeaningEntry *entry = Meanings.Find(QLatin1String(PrayerPictureNames[std::size_t(Current->Picture())])))
            for (const MeaningVerse &meaning : entry->Verses)
                if (meaning.Number == verse)
                    return meaning.Text;
    return Meanings.OfSlot(Current->Picture());
}

QString PracticeSession::PartLine() const
{
    return Current ? QStringLiteral("Parça %1 / %2").arg(PartIndex + 1).arg(Current->Parts.size()) : QString();
}

QString PracticeSession::Spoken() const
{
    if (!Current)
        return {};
    QString reading;
    switch (LookNow) {
    case ReadingLook::Shown: reading = ShownReading(); break;
    case ReadingLook::FirstLetters: reading = QStringLiteral("Okunuş gizli, ilk harfler: ") + ShownReading(); break;
    case ReadingLook::Hidden: reading = QStringLiteral("Okunuş gizli."); break;
    }
    const QString part = QStringLiteral("parça %1 / %2").arg(PartIndex + 1).arg(Current->Parts.size());
    return QStringLiteral("%1, %2: %3 Anlamı: %4").arg(Current->Title(), part, reading, Meaning());
}

// The caller must pass an index inside the text's parts, as it is not checked here. The stop comes
// first because a pause left running would later play the new part as a repeat of the old one.
void PracticeSession::MoveTo(int part, const QString &note)
{
    Stop();
    PartIndex = part;
    emit PartChanged(note);
}

void PracticeSession::NextPart()
{
    if (!Current)
        return;
    if (PartIndex + 1 < Current->Parts.size())
        MoveTo(PartIndex + 1, {});
    else
        emit Told(QStringLiteral("Metnin son parçası."));
}

void PracticeSession::PreviousPart()
{
    if (!Current)
        return;
    if (PartIndex > 0)
        MoveTo(PartIndex - 1, {});
    else
        emit Told(QStringLiteral("Metnin ilk parçası."));
}

void PracticeSession::ToggleLook()
{
    if (!Current)
        return;
    LookNow = LookNow == ReadingLook::Shown ? ReadingLook::FirstLetters
              : LookNow == ReadingLook::FirstLetters ? ReadingLook::Hidden
                                                     : ReadingLook::Shown;
    emit LookChanged();
}

void PracticeSession::MarkKnown() { Mark(true); }

void PracticeSession::MarkMissed() { Mark(false); }

// The mark is kept and the next part comes; after the last part of a run from the start the
// run's result is told and the reading shows again.
void PracticeSession::Mark(bool known)
{
    if (!Current || Current->Parts.isEmpty())
        return;
    if (known)
        Progress.MarkKnown(Current->Name, PartIndex);
    else
        Progress.MarkMissed(Current->Name, PartIndex);
    // Sent before the part changes, so listeners refreshing the progress still see the marked part
    // as the current one.
    emit ProgressChanged();
    // Counts outside a run too, which does no harm: SayFromStart resets it and only the end of a
    // run reports it.
    KnownInRun += known ? 1 : 0;
    // Read after the mark was stored, so the days follow from the box the part has now, not the
    // one it had before.
    const int days = PartRecord::DaysAway(Progress.RecordOf(Current->Name, PartIndex).Box);
    const QString note = known ? QStringLiteral("Bildim; bu parça %1 gün sonra yine sorulacak.").arg(days)
                               : QStringLiteral("Bilemedim; bu parça yarın yine sorulacak.");
    if (PartIndex + 1 < Current->Parts.size()) {
        MoveTo(PartIndex + 1, note);
        return;
    }
    // No MoveTo happens on the last part, so the sound and any pending repeat have to be stopped
    // here.
    Stop();
    if (FromStart) {
        // Cleared before the signals go out, so that a listener asking IsSayingFromStart() already
        // sees the run as over.
        FromStart = false;
        LookNow = ReadingLook::Shown;
        emit LookChanged();
        emit Told(QStringLiteral("%1 Baştan sona bitti: %2 parçadan %3 bilindi.")
                      .arg(note)
                      .arg(Current->Parts.size())
                      .arg(CountWithSuffix(KnownInRun)));
        return;
    }
    emit Told(note + QStringLiteral(" Metnin son parçası."));
}

void PracticeSession::SayFromStart()
{
    if (!Current)
        return;
    // The run's state is set before MoveTo, whose signal makes listeners read the look: the first
    // part must already be hidden by then.
    FromStart = true;
    KnownInRun = 0;
    LookNow = ReadingLook::Hidden;
    MoveTo(0, QStringLiteral("Baştan sona: her parçayı gizliyken söyleyin, sonra B ya da Y."));
}

void PracticeSession::Listen()
{
    if (!Current)
        return;
    Stop();
    PlaysLeft = 0;
    PlayPart();
}

void PracticeSession::Repeat()
{
    if (!Current)
        return;
    Stop();
    PlaysDone = 0;
    // Counts the plays still to come after the first. With three repeats it goes 2, 1, 0 while
    // PlaysDone goes 1, 2, 3.
    PlaysLeft = Repeats - 1;
    PlayPart();
}

// Shared by the first play and by the pause's tick. Current must be set; Listen and Repeat check
// it, and the pause starts only after a play.
void PracticeSession::PlayPart()
{
    const PartSound sound = Sounds.Of(*Current, PartIndex);
    if (sound.File.isEmpty()) {
        PlaysLeft = 0;
        emit Told(QStringLiteral("Bu metnin ses kaydı yok; Sesler penceresinden alınabilir."));
        return;
    }
    StartedMs = Now();
    Playing = Output.Play(sound.File);
    ++PlaysDone;
    // Either counter can reveal a repetition: the first play has PlaysLeft 2, while the last has
    // PlaysLeft 0 but PlaysDone 3. A single listening has 0 and 1 and gets the plain message.
    QString message = PlaysLeft > 0 || PlaysDone > 1 ? QStringLiteral("Tekrar %1 / %2.").arg(PlaysDone).arg(Repeats)
                                                     : QStringLiteral("Dinleniyor.");
    if (sound.WholeText && Current->Parts.size() > 1)
        message += QStringLiteral(" Bu parçanın ayrı kaydı yok; metnin tamamı çalınıyor.");
    emit Told(message);
}

void PracticeSession::PlaybackEnded(RecitationOutput::Playback playback)
{
    // Zero stands for no playback, and a number other than the current one belongs to a sound
    // already stopped or replaced. Such a late report must not use up a repeat or start a pause.
    if (playback == 0 || playback != Playing)
        return;
    Playing = 0;
    if (PlaysLeft <= 0) {
        PlaysDone = 0;
        return;
    }
    // A part started at 10000 ms and ended at 14500 ms gives a pause of 4500 ms; the lower bound
    // of 1 keeps the interval positive.
    --PlaysLeft;
    // The pause lasts as long as the part did, for the learner to say it.
    Pause.Start(int(std::max<qint64>(Now() - StartedMs, 1)));
    emit Told(QStringLiteral("Şimdi siz söyleyin."));
}

void PracticeSession::PlaybackFailed(RecitationOutput::Playback playback, const QString &message)
{
    if (playback == 0 || playback != Playing)
        return;
    // Ends the whole repetition, not just this play, so a file that fails is not tried again after
    // a pause.
    Stop();
    emit Told(message);
}

// Returns to silence from any state, playing, pausing or idle, and may be called repeatedly.
// Clearing Playing makes a later report about the stopped sound be ignored.
void PracticeSession::Stop()
{
    Pause.Stop();
    if (Playing != 0)
        Output.Stop();
    Playing = 0;
    PlaysLeft = 0;
    PlaysDone = 0;
}
