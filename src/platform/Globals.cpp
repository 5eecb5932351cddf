#include "Globals.h"

SharedGlobals &Globals()
{
    static SharedGlobals globals;
    return globals;
}
