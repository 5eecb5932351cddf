#include "FontconfigWarmup.h"

#include <fontconfig/fontconfig.h>

FontconfigWarmup::FontconfigWarmup() : Worker([] { FcInit(); }) {}

FontconfigWarmup::~FontconfigWarmup()
{
    Wait();
}

void FontconfigWarmup::Wait()
{
    if (Worker.joinable())
        Worker.join();
}
