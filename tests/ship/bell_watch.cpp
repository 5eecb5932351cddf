// Watches the bell of the X server named by DISPLAY: prints "ready" once it listens, then
// "bell" for every bell any client rings, until it is stopped. The program's beep is the
// X bell, so this counts its beeps from outside. With --ring it rings the bell once instead.
#include <X11/XKBlib.h>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("bell_watch: cannot open the display\n", stderr);
        return 2;
    }
    if (argc > 1 && std::strcmp(argv[1], "--ring") == 0) {
        XBell(display, 0);
        XCloseDisplay(display);
        return 0;
    }
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        std::fputs("bell_watch: the X server has no keyboard extension\n", stderr);
        return 2;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        XkbEvent event;
        XNextEvent(display, &event.core);
        if (event.type == eventBase && event.any.xkb_type == XkbBellNotify) {
            std::puts("bell");
            std::fflush(stdout);
        }
    }
}
