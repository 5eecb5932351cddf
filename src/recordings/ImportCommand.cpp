#include "ImportCommand.h"

#include "Recitations.h"
#include "VerseImport.h"

int RunImportCommand(const QStringList &arguments, const RecitationLibrary &library, QTextStream &out)
{
    QStringList folders = arguments;
    const bool force = folders.removeAll(QStringLiteral("--force")) > 0;
    if (folders.size() != 1 || folders.first().startsWith(QLatin1Char('-'))) {
        out << QStringLiteral("Kullanım: velor --import-recitations KLASÖR [--force]\n");
        return 2;
    }

    VerseImport import(folders.first(), library);
    import.SetForce(force);
    import.SetProgress([&out](int done, int total, const QString &name) {
        out << QStringLiteral("\rİçe aktarılıyor: %1/%2 dosya, %3.mp3   ").arg(done).arg(total).arg(name);
        out.flush();
    });
    const ImportReport report = import.Run();
    out << '\n';

    const auto list = [&](ImportOutcome::Kind kind, const char16_t *heading) {
        bool first = true;
        for (const ImportOutcome &outcome : report.Outcomes) {
            if (outcome.Result != kind)
                continue;
            if (first)
                out << QString::fromUtf16(heading) << '\n';
            first = false;
            out << "  " << RecitationTitle(outcome.Name);
            if (!outcome.Reason.isEmpty())
                out << ": " << outcome.Reason;
            out << '\n';
        }
    };
    list(ImportOutcome::Kind::Made, u"Yapıldı:");
    list(ImportOutcome::Kind::Kept, u"Korundu (kendi kayıtlarınız; yerlerine içe aktarmak için --force):");
    list(ImportOutcome::Kind::Skipped, u"Atlandı:");
    list(ImportOutcome::Kind::Failed, u"Yapılamadı:");
    if (report.Cancelled)
        out << QStringLiteral("İçe aktarma yarıda kesildi.\n");
    if (report.Names(ImportOutcome::Kind::Made).isEmpty() && !report.Cancelled)
        out << QStringLiteral("Hiçbir okunuş yapılmadı.\n");
    out << QStringLiteral("Klasör: ") << library.OwnFolder() << '\n';
    out.flush();
    return report.Succeeded() ? 0 : 1;
}
