#include "RecitationRows.h"

#include "PcmFile.h"
#include "knowledge/Recitations.h"

#include <QDir>

#include <cmath>

QString LengthText(double seconds)
{
    const long long whole = std::llround(seconds);
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

RecitationRow DescribeRecitation(const RecitationLibrary &library, SoundModule &sound, const Recitation &recitation)
{
    RecitationRow row;
    const QString name = QLatin1String(recitation.Name);
    row.Where = library.SourceOf(name);
    switch (row.Where) {
    case RecitationLibrary::Source::Own: {
        const RecitationOrigin origin = library.OriginOf(name);
        if (origin.How == RecitationOrigin::Kind::Recorded) {
            row.WhereText = QStringLiteral("Kayıt");
            break;
        }
        if (origin.How == RecitationOrigin::Kind::FromSet) {
            row.WhereText = QStringLiteral("Set: ") + origin.From;
            row.WhereDetail = origin.From;
            break;
        }
        if (origin.How == RecitationOrigin::Kind::Downloaded) {
            row.WhereText = QStringLiteral("İndirildi: ") + origin.From;
            row.WhereDetail = origin.From;
            break;
        }
        // The folder's own name is enough in a cell; the whole path is the cell's detail.
        row.WhereText = QStringLiteral("İçe aktarıldı: ") + QDir(origin.From).dirName();
        row.WhereDetail = QDir::toNativeSeparators(origin.From);
        break;
    }
    case RecitationLibrary::Source::Installed:
        row.WhereText = QStringLiteral("Kurulu");
        break;
    case RecitationLibrary::Source::None:
        row.WhereText = QStringLiteral("Yok");
        return row;
    }
    if (const std::optional<double> seconds = AudioSeconds(library.PathOf(name), sound))
        row.LengthText = LengthText(*seconds);
    else
        row.WhereText += QStringLiteral(" (okunamıyor)");
    return row;
}
