#include "SoundLog.h"

Q_LOGGING_CATEGORY(lcSound, "velor.sound")
