/*
 * Keeps the learner's marks in the settings and works out the progress figures from them. No
 * figure is held here: a mark reads the stored record, lets PartRecord work out the next one and
 * writes it back, and each question reads the records again. The answers build on one another,
 * from parts to texts to prayer times, and the line functions put them into Turkish.
 */
#include "MemorizeProgress.h"

#include "platform/SettingsStore.h"

#include <algorithm>
#include <array>

namespace {

// The key of a part's record: "ezber/s0fatiha/3", the parts counted from 1.
QString KeyOf(const QString &text, int part) { return QStringLiteral("ezber/%1/%2").arg(text).arg(part + 1); }

// The suffixes after a count's last spoken word: by its last digit, and for round tens by the ten.
constexpr std::array<const char16_t *, 10> DigitSuffixes{u"'ı", u"'i", u"'si", u"'ü", u"'ü", u"'i", u"'sı", u"'si", u"'i", u"'u"};
// Index 0 serves counts whose last two digits are both zero, such as 100, read "yüz": 100'ü.
constexpr std::array<const char16_t *, 10> TenSuffixes{u"'ü", u"'u", u"'si", u"'u", u"'ı", u"'si", u"'ı", u"'i", u"'i", u"'ı"};

} // namespace

QString CountWithSuffix(int count)
{
    // The last word spoken decides: 16 has digit 6 and takes 'sı, 10 has digit 0 and ten 1 and
    // takes 'u. Zero is itself a spoken word and takes the digit's 'ı. The count must not be
    // negative, or the remainder would index outside the tables.
    const auto digit = static_cast<std::size_t>(count % 10);
    const auto ten = static_cast<std::size_t>(count / 10 % 10);
    const char16_t *suffix = digit != 0 || count == 0 ? DigitSuffixes[digit] : TenSuffixes[ten];
    return QString::number(count) + QString::fromUtf16(suffix);
}

MemorizeProgress::MemorizeProgress(const MemorizeTexts &texts, SettingsStore &settings, Today today)
    : Texts(texts), Settings(settings), Now(std::move(today))
{
}

PartRecord MemorizeProgress::RecordOf(const QString &text, int part) const
{
    return PartRecord::FromStored(Settings.Value(KeyOf(text, part)).toString());
}

void MemorizeProgress::MarkKnown(const QString &text, int part) { Keep(text, part, RecordOf(text, part).AfterKnown(Now())); }

void MemorizeProgress::MarkMissed(const QString &text, int part) { Keep(text, part, RecordOf(text, part).AfterMissed(Now())); }

void MemorizeProgress::Keep(const QString &text, int part, const PartRecord &record)
{
    Settings.SetValue(KeyOf(text, part), record.Stored());
}

int MemorizeProgress::KnownParts(const MemorizeText &text) const
{
    int known = 0;
    for (int part = 0; part < text.Parts.size(); ++part)
        known += RecordOf(text.Name, part).IsKnown() ? 1 : 0;
    return known;
}

bool MemorizeProgress::IsLearned(const MemorizeText &text) const
{
    // Without the first test a text with no parts would count as learned, 0 of 0.
    return !text.Parts.isEmpty() && KnownParts(text) == text.Parts.size();
}

bool MemorizeProgress::IsDue(const MemorizeText &text) const
{
    // Read once, so that the parts are held against the same day even if midnight passes during
    // the loop.
    const QDate today = Now();
    for (int part = 0; part < text.Parts.size(); ++part)
        if (RecordOf(text.Name, part).IsDue(today))
            return true;
    return false;
}

int MemorizeProgress::DueTexts() const
{
    return int(std::ranges::count_if(Texts.Texts(), [this](const MemorizeText &text) { return IsDue(text); }));
}

TimeProgress MemorizeProgress::ProgressOf(PrayerTime time) const
{
    const PrayerNeeds needs = NeedsOf(time);
    int learned = 0;
    for (const QString &name : needs.Texts)
        if (const MemorizeText *text = Texts.Find(name); text && IsLearned(*text))
            ++learned;
    const auto suras = std::ranges::count_if(Texts.Texts(), [this](const MemorizeText &text) {
        return text.IsShortSura() && IsLearned(text);
    });
    // Suras beyond the needed number add nothing: with 4 named texts and 5 short suras learned, a
    // time needing 13 names and 3 suras gets 4 + 3 = 7 of 16.
    learned += std::min(int(suras), needs.ShortSuras);
    return {learned, needs.Count()};
}

QString MemorizeProgress::TextLine(const MemorizeText &text) const
{
    QString line = IsLearned(text) ? QStringLiteral("Ezberlendi")
                                   : QStringLiteral("%1 / %2 parça").arg(KnownParts(text)).arg(text.Parts.size());
    // A learned text can be due as well, since known parts also come back: "Ezberlendi, bugün
    // tekrar".
    if (IsDue(text))
        line += QStringLiteral(", bugün tekrar");
    return line;
}

QString MemorizeProgress::TimeLine(PrayerTime time) const
{
    const TimeProgress progress = ProgressOf(time);
    return QStringLiteral("%1: %2 metinden %3").arg(PrayerTimeName(time)).arg(progress.Needed).arg(CountWithSuffix(progress.Learned));
}

QString MemorizeProgress::DueLine() const
{
    const int due = DueTexts();
    return due == 0 ? QString() : QStringLiteral("Bugün tekrar: %1 metin").arg(due);
}
