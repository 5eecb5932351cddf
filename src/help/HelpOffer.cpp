/*
 * Answers yes once for a settings store, setting a flag before it returns; without a store the
 * answer is no.
 */
#include "HelpOffer.h"

#include "platform/SettingsStore.h"

namespace {

constexpr char16_t OfferedKey[] = u"help/offered";

} // namespace

HelpOffer::HelpOffer(SettingsStore *settings) : Settings(settings) {}

bool HelpOffer::Make()
{
    if (!Settings || Settings->Value(QString::fromUtf16(OfferedKey), false).toBool())
        return false;
    Settings->SetValue(QString::fromUtf16(OfferedKey), true);
    return true;
}
