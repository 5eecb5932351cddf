#include "RecordingsCommandLine.h"

#include "ImportCommand.h"
#include "RecordingsWindow.h"
#include "platform/BundledFonts.h"

#include <QApplication>
#include <QTextStream>

#include <cstring>

namespace {

// The user's folder lies under the application's name, the same for both commands and the guide.
void NameApplication() { QCoreApplication::setApplicationName(QStringLiteral("velor")); }

} // namespace

std::optional<int> RunRecordingsCommandLine(int &argc, char **argv)
{
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--import-recitations") == 0) {
            QCoreApplication app(argc, argv);
            NameApplication();
            QStringList arguments = QCoreApplication::arguments();
            arguments = arguments.mid(arguments.indexOf(QStringLiteral("--import-recitations")) + 1);
            QTextStream out(stdout);
            return RunImportCommand(arguments, RecitationLibrary::Standard(), out);
        }
        if (std::strcmp(argv[index], "--recitations") == 0) {
            QApplication app(argc, argv);
            NameApplication();
            QApplication::setApplicationDisplayName(QStringLiteral("VELOR"));
            RegisterBundledFonts();
            RecordingsWindow window(RecitationLibrary::Standard());
            window.show();
            return QApplication::exec();
        }
    }
    return std::nullopt;
}
