/*
 * Steps through the acts by a position that runs from 0, before the first act, up to StepCount.
 * DefinePillars has to run before DefineOrder, which copies its numbers. A position leads through
 * PillarOrder to an act number, and that number to the act's picture and text.
 */
#include "AblutionWalk.h"

#include "platform/Content.h"

namespace {

// What the drawings of the acts show, in the order of their slots.
const char16_t *const DrawingNames[AblutionWalk::PillarCount] = {
    u"Misvak ile dişlerin temizlenmesi",
    u"Ellerin bileklere kadar yıkanması",
    u"Ağza ve buruna su verilmesi",
    u"Yüzün yıkanması",
    u"Kolların dirseklerle birlikte yıkanması",
    u"Başın meshedilmesi",
    u"Kulakların ve ensenin meshedilmesi",
    u"Sağ ayağın yıkanması",
    u"Ayak parmaklarının arasının hilâllenmesi",
};

} // namespace

void AblutionWalk::DefinePillars()
{
    for (int k = 1; k <= PillarCount; ++k) {
        PillarNumbers[k - 1] = static_cast<quint8>(k);
        AblutionPillars[k - 1] = {k, k - 1};
    }
}

void AblutionWalk::DefineOrder()
{
    PillarOrder.clear();
    for (quint8 number : PillarNumbers)
        PillarOrder.push_back(number);
    StepCount = static_cast<qint32>(PillarOrder.size());
}

bool AblutionWalk::Forward()
{
    // StepCount is 0 until DefineOrder has run, so no step is possible before it.
    if (StepPosition >= StepCount)
        return false;
    ++StepPosition;
    return true;
}

bool AblutionWalk::Back()
{
    // Going back stops at position 1; only Rewind returns to 0.
    if (StepPosition <= 1)
        return false;
    --StepPosition;
    return true;
}

AblutionPillar AblutionWalk::PillarAt(int position) const
{
    if (position < 1 || position > StepCount)
        return {};
    const int number = PillarOrder[static_cast<std::size_t>(position - 1)];
    // Numbers still 0 because DefinePillars has not run would index at -1.
    if (number < 1 || number > PillarCount)
        return {};
    return AblutionPillars[static_cast<std::size_t>(number - 1)];
}

AblutionView AblutionWalk::View() const
{
    const AblutionPillar pillar = PillarAt(StepPosition);
    if (pillar.Picture == 0)
        return {};
    // Picture 3 takes DrawingNames[2]; value() gives an empty string when the texts have too few
    // lines.
    return {StepPosition, pillar.Picture, TextLines.value(pillar.TextLine),
            QString::fromUtf16(DrawingNames[pillar.Picture - 1])};
}

QStringList AblutionTexts() { return ContentLines(QStringLiteral("ablution"), AblutionWalk::PillarCount); }
