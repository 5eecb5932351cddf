/*
 * Writes the user's recitations as a set and waits until it is done. The target is checked first,
 * then the details are completed from the remembered ones, and SetExport does the work while a
 * JobControl reports its progress.
 */
#include "ExportCommand.h"

#include "ImportCommand.h"
#include "knowledge/RecitationLibrary.h"
#include "recordings/jobs/BackgroundJob.h"
#include "recordings/sets/SetExport.h"

#include <QFileInfo>

int RunExportCommand(const QString &path, const SetDetails &given, const RecitationLibrary &library, SoundModule &sound,
                     SettingsStore &settings, QDate today, CommandStreams streams)
{
    const QString problem = ExportTargetProblem(path);
    if (!problem.isEmpty()) {
        streams.Err << problem << '\n';
        return 2;
    }
    const SetDetails remembered = RememberedSetDetails(settings);
    // Each field falls back by itself: with only a title given, the reciter and the license are
    // still the remembered ones.
    const SetDetails details{given.Title.isEmpty() ? remembered.Title : given.Title,
                             given.Reciter.isEmpty() ? remembered.Reciter : given.Reciter,
                             given.License.isEmpty() ? remembered.License : given.License};
    SetExport exporter(library, sound, QFileInfo(path).absoluteFilePath(), details, today);
    JobControl control(QStringLiteral("Set yazılıyor"), QStringLiteral("dosya"), ProgressLine(streams));
    const SetExportReport report = exporter.Run(control);
    if (streams.Terminal)
        streams.Out << QStringLiteral("\r\x1b[K");
    // Flushed before Err is written, so that on a terminal the progress line is gone when the
    // problem appears.
    streams.Out.flush();
    if (!report.Succeeded()) {
        streams.Err << report.Problem << '\n';
        return 1;
    }
    // Reached only after a successful export, so a failed one leaves the remembered details as
    // they were.
    RememberSetDetails(settings, details);
    streams.Out << QStringLiteral("Set yazıldı: %1 (%2 okunuş): %3\n").arg(report.Manifest.Origin()).arg(report.Manifest.Files.size()).arg(path);
    streams.Out.flush();
    return 0;
}
