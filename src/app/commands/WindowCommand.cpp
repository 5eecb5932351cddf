#include "WindowCommand.h"

#include "platform/BundledFonts.h"

#include <QGuiApplication>

CommandOutcome OpenRecordingsWindow(const RecitationLibrary &library, SoundModule &sound, SettingsStore &settings,
                                    const DownloadSettings &downloads)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("VELOR"));
    RegisterBundledFonts();
    return std::make_unique<RecordingsWindowCommand>(library, sound, settings, downloads);
}

RecordingsWindowCommand::RecordingsWindowCommand(const RecitationLibrary &library, SoundModule &sound,
                                                 SettingsStore &settings, const DownloadSettings &downloads)
    : Window(library, sound, settings, downloads)
{
    connect(&Window, &QDialog::finished, this, [this] { emit Ended(0); });
    Window.show();
}
