#include "AudioModule.h"

#include "AudioBackend.h"
#include "SoundLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace AudioModule {

QString FileName() { return QStringLiteral(VELOR_AUDIO_MODULE_FILE); }

QStringList SearchFolders()
{
    QStringList folders;
    const QString chosen = qEnvironmentVariable("VELOR_AUDIO_MODULE_DIR");
    if (!chosen.isEmpty())
        folders << chosen;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    folders << QStringLiteral(VELOR_AUDIO_MODULE_INSTALL_DIR);
    folders.removeDuplicates();
    return folders;
}

AudioBackend *LoadFrom(const QStringList &folders)
{
    QStringList reasons;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(FileName());
        if (!QFileInfo(path).isFile())
            continue;
        // Never unloaded: what it made may live until the program ends.
        QLibrary library(path);
        const auto entry = reinterpret_cast<AudioBackendEntryFunction>(library.resolve(AudioBackendEntry));
        if (AudioBackend *backend = entry ? entry() : nullptr)
            return backend;
        reasons << library.errorString();
    }
    qCWarning(lcSound).noquote() << "No sound module" << FileName() << "in" << folders.join(QLatin1String(", "))
                                 << (reasons.isEmpty() ? QString() : QLatin1String("(") + reasons.join(QLatin1String("; ")) + QLatin1Char(')'))
                                 << ": recitations are not heard";
    return nullptr;
}

AudioBackend *Backend()
{
    static AudioBackend *const backend = LoadFrom(SearchFolders());
    return backend;
}

} // namespace AudioModule
