#include "RecitationLibrary.h"

#include "Recitations.h"
#include "platform/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString FileIn(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name + QStringLiteral(".mp3");
}

bool IsFile(const QString &path) { return QFileInfo(path).isFile(); }

} // namespace

RecitationLibrary::RecitationLibrary(QString ownFolder, QString installedFolder)
    : Own(std::move(ownFolder)), Installed(std::move(installedFolder))
{
}

RecitationLibrary RecitationLibrary::Standard()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return {data + QStringLiteral("/SES"), DataFolder::OfThisProgram().Recitations()};
}

QString RecitationLibrary::OwnPath(const QString &name) const { return FileIn(Own, name); }

QString RecitationLibrary::InstalledPath(const QString &name) const { return FileIn(Installed, name); }

RecitationLibrary::Source RecitationLibrary::SourceOf(const QString &name) const
{
    if (name.isEmpty())
        return Source::None;
    if (IsFile(OwnPath(name)))
        return Source::Own;
    if (IsFile(InstalledPath(name)))
        return Source::Installed;
    return Source::None;
}

QString RecitationLibrary::PathOf(const QString &name) const
{
    switch (SourceOf(name)) {
    case Source::Own:
        return OwnPath(name);
    case Source::Installed:
        return InstalledPath(name);
    case Source::None:
        break;
    }
    return {};
}

QString RecitationLibrary::PathOrInstalled(const QString &name) const
{
    const QString path = PathOf(name);
    return path.isEmpty() ? InstalledPath(name) : path;
}

bool RecitationLibrary::AnyPresent() const
{
    if (QFileInfo(Installed).isDir())
        return true;
    if (IsFile(OwnPath(QStringLiteral("S0B"))))
        return true;
    for (const Recitation &recitation : Recitations())
        if (IsFile(OwnPath(QLatin1String(recitation.Name))))
            return true;
    return false;
}
