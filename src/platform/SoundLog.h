#pragma once

#include <QLoggingCategory>

// Log of the sound output: devices, files that cannot be played, the decoding library's words.
Q_DECLARE_LOGGING_CATEGORY(lcSound)
