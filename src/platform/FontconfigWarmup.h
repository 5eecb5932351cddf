#pragma once

#include <thread>

// Reads fontconfig's configuration and font cache on a second thread while the application
// object connects to the display, so that the first font lookup finds them ready. The reading
// is fontconfig's own (FcInit), the same the first lookup would do on the main thread.
class FontconfigWarmup {
public:
    FontconfigWarmup();
    ~FontconfigWarmup();
    FontconfigWarmup(const FontconfigWarmup &) = delete;
    FontconfigWarmup &operator=(const FontconfigWarmup &) = delete;

    // Returns once fontconfig is ready; call it before Qt's font database is first used.
    void Wait();

private:
    std::thread Worker;
};
