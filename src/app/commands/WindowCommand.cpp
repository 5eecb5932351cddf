/*
 * Opens the recordings window as a command of its own. The window is a member of the command, so
 * it lives as long as the command does, and its closing emits Ended.
 */
#include "WindowCommand.h"

#include "platform/BundledFonts.h"

#include <QGuiApplication>

CommandOutcome OpenRecordingsWindow(const RecitationLibrary &library, SoundModule &sound, NetworkModule &network, SettingsStore &settings,
                                    const DownloadSettings &downloads)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("VELOR"));
    // Done before the command is made, because its constructor already builds and shows the
    // window.
    RegisterBundledFonts();
    return std::make_unique<RecordingsWindowCommand>(library, sound, network, settings, downloads);
}

RecordingsWindowCommand::RecordingsWindowCommand(const RecitationLibrary &library, SoundModule &sound,
                                                 NetworkModule &network, SettingsStore &settings, const DownloadSettings &downloads)
    : Window(library, sound, network, settings, downloads)
{
    // The dialog's own result is ignored: accepted or rejected, the status is 0.
    connect(&Window, &QDialog::finished, this, [this] { emit Ended(0); });
    Window.show();
}
