#pragma once

#include <QString>
#include <QStringList>

// What the walkthrough says of where the learner is in a part: the step's number among the
// part's steps, the line that ends the prayer, the names in the list of steps, the time a long
// silent step of the run has left, and why a step is silent. Words only, no window.
namespace StepPlace {

// "Adım 7 / 44"; empty before the first step.
QString Counter(int step, int total);
// Said and shown on a part's last step.
QString CompletionLine();
// The name of step `step` in the list of the part's steps: its number, its caption without the
// part's title, which every step of the part shares, and the first words of its instruction
// ("9. (1.rekat) — "Allahü ekber" diyerek rükûa eğilinir"), so that no two steps read alike.
QString ListName(int step, const QString &caption, const QString &partTitle, const QString &instruction);
// The names of all the part's steps, from its captions and instructions in their order.
QStringList ListNames(const QStringList &captions, const QStringList &instructions, const QString &partTitle);
// "Kalan süre: 42 sn", the seconds rounded up.
QString TimeLeft(int milliseconds);
// The line on a step whose recitation has no recording, with the way to get one.
QString MissingVoiceLine();

} // namespace StepPlace
