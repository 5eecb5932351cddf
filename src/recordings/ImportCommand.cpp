#include "ImportCommand.h"

#include "VerseImport.h"

void PrintImportSummary(const ImportReport &report, QTextStream &out)
{
    const auto list = [&](ImportOutcome::Kind kind, const char16_t *heading) {
        bool first = true;
        for (const ImportOutcome &outcome : report.Outcomes) {
            if (outcome.Result != kind)
                continue;
            if (first)
                out << QString::fromUtf16(heading) << '\n';
            first = false;
            out << "  " << outcome.Name << ".mp3";
            if (!outcome.Reason.isEmpty())
                out << ": " << outcome.Reason;
            out << '\n';
        }
    };
    list(ImportOutcome::Kind::Made, u"Yapıldı:");
    list(ImportOutcome::Kind::Kept, u"Korundu (değiştirmek için --force):");
    list(ImportOutcome::Kind::Skipped, u"Atlandı:");
    list(ImportOutcome::Kind::Failed, u"Yapılamadı:");
}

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

    PrintImportSummary(report, out);
    if (report.Cancelled)
        out << QStringLiteral("İçe aktarma yarıda kesildi.\n");
    out << QStringLiteral("Klasör: ") << library.OwnFolder() << '\n';
    out.flush();
    return report.Succeeded() ? 0 : 1;
}
