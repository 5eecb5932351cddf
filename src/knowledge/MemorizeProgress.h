#pragma once

#include "knowledge/MemorizeTexts.h"
#include "knowledge/PracticeSchedule.h"

#include <QDate>

#include <functional>

class SettingsStore;

// How far a prayer time's texts are learned: "Sabah namazı: 16 metinden 6'sı".
struct TimeProgress {
    int Learned = 0;
    int Needed = 0;

    bool operator==(const TimeProgress &) const = default;
};

// The learner's progress: for every part of every text its box and the day it comes back, kept
// in the user's settings as each mark is made, and what follows from them: a text's known parts,
// the texts learned, those due today and how far each prayer time is learned. Today comes from
// the clock handed in.
class MemorizeProgress {
public:
    using Today = std::function<QDate()>;

    MemorizeProgress(const MemorizeTexts &texts, SettingsStore &settings, Today today);

    PartRecord RecordOf(const QString &text, int part) const;
    void MarkKnown(const QString &text, int part);
    void MarkMissed(const QString &text, int part);

    int KnownParts(const MemorizeText &text) const;
    // Every part of it is known.
    bool IsLearned(const MemorizeText &text) const;
    // One of its parts comes back today or came back earlier.
    bool IsDue(const MemorizeText &text) const;
    int DueTexts() const;
    TimeProgress ProgressOf(PrayerTime time) const;

    // "3 / 7 parça", or "Ezberlendi"; ", bugün tekrar" is added while the text is due.
    QString TextLine(const MemorizeText &text) const;
    // "Sabah namazı: 16 metinden 6'sı".
    QString TimeLine(PrayerTime time) const;
    // "Bugün tekrar: 3 metin", or empty when nothing is due.
    QString DueLine() const;

private:
    void Keep(const QString &text, int part, const PartRecord &record);

    const MemorizeTexts &Texts;
    SettingsStore &Settings;
    Today Now;
};

// The Turkish suffix of a count as its number is read: 6'sı, 3'ü, 10'u.
QString CountWithSuffix(int count);
