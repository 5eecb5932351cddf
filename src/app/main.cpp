#include "platform/BundledFonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    RegisterBundledFonts();
    return 0;
}
