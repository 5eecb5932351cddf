/*
 * Packs recitation files and a manifest into one zip through libarchive, and unpacks such a zip
 * into a folder. Writing goes straight to the descriptor of a QSaveFile, so libarchive has to
 * finish the archive before commit() renames it into place. Reading judges an entry's type and
 * name before a file is created for it, then counts its bytes while they are copied. Both
 * directions move recitations in blocks and look at the JobControl between blocks. A cancel yields
 * no error text, so a caller has to ask Cancelled() besides looking at the returned sentence or
 * flag.
 */
#include "SetArchive.h"

#include "recordings/jobs/BackgroundJob.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSet>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

Q_LOGGING_CATEGORY(lcSets, "velor.sets")

namespace {

// Bounds both the memory held per copy and the delay before a cancel is noticed: a file of 1 MB is
// copied in 16 blocks, with a look at the JobControl before each.
constexpr qint64 BlockBytes = 64 * 1024;

// Deleters for unique_ptr, so that the early returns below release libarchive's handles. The entry
// met while reading gets none, because it belongs to the reader.
struct ReaderFree {
    void operator()(archive *reader) const { archive_read_free(reader); }
};
struct WriterFree {
    void operator()(archive *writer) const { archive_write_free(writer); }
};
struct EntryFree {
    void operator()(archive_entry *entry) const { archive_entry_free(entry); }
};

// Serves the log lines, while the user gets a separate sentence. libarchive returns null when it
// has recorded no error, hence the fallback word.
QString LibraryWords(archive *handle)
{
    const char *text = archive_error_string(handle);
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown");
}

// Adds one file from either of two places: from `source` block by block, or from `bytes` when
// `source` is null. False means a failure or a cancel; the caller tells them apart through
// `control`.
bool AddMember(archive *writer, const QString &name, const QByteArray &bytes, QIODevice *source, qint64 size,
               JobControl &control)
{
    std::unique_ptr<archive_entry, EntryFree> entry(archive_entry_new());
    const QByteArray path = name.toUtf8();
    archive_entry_set_pathname_utf8(entry.get(), path.constData());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    // The size goes into the header ahead of the data, so it must be the number of bytes that
    // follow.
    archive_entry_set_size(entry.get(), size);
    archive_entry_set_mtime(entry.get(), QDateTime::currentSecsSinceEpoch(), 0);
    if (archive_write_header(writer, entry.get()) != ARCHIVE_OK)
        return false;
    // archive_write_data gives the count written or a negative code, so comparing with the size
    // catches errors and short writes alike.
    if (!source)
        return archive_write_data(writer, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    while (!source->atEnd()) {
        if (control.Cancelled())
            return false;
        const QByteArray block = source->read(BlockBytes);
        // An empty block before atEnd() means the read failed; without this test the loop could go
        // round forever on an unreadable file.
        if (block.isEmpty() || archive_write_data(writer, block.constData(), std::size_t(block.size())) != block.size())
            return false;
    }
    return true;
}

} // namespace

bool WriteSetFile(const QString &target, const QList<ArchiveMember> &members, const QByteArray &manifest,
                  JobControl &control, QString &error)
{
    // Starts empty because the failure branch further down fills in a general sentence only where
    // no earlier step has set one.
    error.clear();
    // The archive is written to a temporary file of the target's folder and renamed at the end.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("%1 yazılamıyor.").arg(target);
        qCWarning(lcSets).noquote() << "Cannot open" << target << ":" << file.errorString();
        return false;
    }
    // Declared after `file`, so it is destroyed first: libarchive lets go of the descriptor before
    // QSaveFile closes it.
    std::unique_ptr<archive, WriterFree> writer(archive_write_new());
    archive_write_set_format_zip(writer.get());
    // The recordings are MP3s already: stored as they are, the set file is made fast and is no larger.
    archive_write_set_options(writer.get(), "zip:compression=store");
    if (archive_write_open_fd(writer.get(), int(file.handle())) != ARCHIVE_OK) {
        error = QStringLiteral("%1 yazılamıyor.").arg(target);
        qCWarning(lcSets).noquote() << "Cannot write" << target << ":" << LibraryWords(writer.get());
        file.cancelWriting();
        return false;
    }
    qint64 done = 0;
    bool written = true;
    for (const ArchiveMember &member : members) {
        control.Report(member.Name, done, members.size());
        QFile source(member.Path);
        // An unreadable recitation ends the whole archive instead of being skipped, since the
        // manifest already names it.
        if (!source.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("%1 okunamadı.").arg(member.Path);
            written = false;
            break;
        }
        if (!AddMember(writer.get(), member.Name, {}, &source, source.size(), control)) {
            written = false;
            break;
        }
        // Counts the file as done once its bytes are in; the call at the top of the loop announced
        // the name with the old count. With 3 members the second one reports 1 of 3, then 2 of 3.
        control.Report(member.Name, ++done, members.size());
    }
    // The chain stops at the first failure, so no manifest is added after a failed member.
    // archive_write_close writes the zip's closing directory and must succeed before the commit,
    // or the file would lack its index.
    written = written && !control.Cancelled()
              && AddMember(writer.get(), QString::fromUtf16(ManifestName), manifest, nullptr, manifest.size(), control)
              && archive_write_close(writer.get()) == ARCHIVE_OK;
    // Asked again because a cancel may arrive while the manifest is written or the archive closed.
    if (!written || control.Cancelled()) {
        // A cancel keeps `error` empty, and a sentence about an unreadable member is not
        // overwritten by the general one.
        if (!control.Cancelled() && error.isEmpty()) {
            error = QStringLiteral("%1 yazılamadı; diskte yer kalmamış olabilir.").arg(target);
            qCWarning(lcSets).noquote() << "Writing" << target << "failed:" << LibraryWords(writer.get());
        }
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = QStringLiteral("%1 yazılamadı; diskte yer kalmamış olabilir.").arg(target);
        return false;
    }
    return true;
}

// An empty result means success or a cancel, which is why SetImport::Run looks at `control` right
// after the call.
QString UnpackSetFile(const QString &setFile, const QString &folder, const SetLimits &limits, JobControl &control)
{
    std::unique_ptr<archive, ReaderFree> reader(archive_read_new());
    archive_read_support_format_zip(reader.get());
    archive_read_support_filter_none(reader.get());
    const QString shownName = QFileInfo(setFile).fileName();
    if (archive_read_open_filename(reader.get(), QFile::encodeName(setFile).constData(), BlockBytes) != ARCHIVE_OK) {
        qCWarning(lcSets).noquote() << "Cannot open" << setFile << ":" << LibraryWords(reader.get());
        return QStringLiteral("%1 bir set dosyası değil (zip olarak açılamıyor).").arg(shownName);
    }
    // Holds the names met so far, the manifest's too, both to refuse repeats and to count for the
    // progress.
    QSet<QString> taken;
    // Bytes unpacked over all entries, checked against SetBytes; `size` below starts afresh for
    // each entry.
    qint64 whole = 0;
    archive_entry *entry = nullptr;
    for (;;) {
        const int next = archive_read_next_header(reader.get(), &entry);
        if (next == ARCHIVE_EOF)
            break;
        // ARCHIVE_WARN still delivers a usable entry, so it is let through; other codes mean that
        // the archive can't be read on.
        if (next != ARCHIVE_OK && next != ARCHIVE_WARN) {
            qCWarning(lcSets).noquote() << "Reading" << setFile << "failed:" << LibraryWords(reader.get());
            return QStringLiteral("%1 bozuk; set dosyası okunamıyor.").arg(shownName);
        }
        const char *utf8 = archive_entry_pathname_utf8(entry);
        // Copied into a QString at once, because libarchive reuses the entry and its strings for
        // the next header.
        const QString name = utf8 ? QString::fromUtf8(utf8) : QString::fromLocal8Bit(archive_entry_pathname(entry));
        const QString shown = name.left(80);
        if (archive_entry_filetype(entry) == AE_IFLNK || archive_entry_hardlink(entry) || archive_entry_symlink(entry))
            return QStringLiteral("Set dosyasında bir bağlantı var (%1); set kullanılmadı.").arg(shown);
        // Covers a leading slash of either kind and a drive letter: "C:x.mp3" holds no slash and
        // would pass the next test.
        if (name.startsWith(u'/') || name.startsWith(u'\\') || (name.size() > 1 && name[1] == u':'))
            return QStringLiteral("Set dosyasında mutlak yollu bir kayıt var (%1); set kullanılmadı.").arg(shown);
        if (name.contains(u'/') || name.contains(u'\\'))
            return QStringLiteral("Set dosyasında klasör yolu olan bir kayıt var (%1); set kullanılmadı.").arg(shown);
        if (archive_entry_filetype(entry) != AE_IFREG)
            return QStringLiteral("Set dosyasında dosya olmayan bir kayıt var (%1); set kullanılmadı.").arg(shown);
        const bool manifest = name == QString::fromUtf16(ManifestName);
        // Past this point the name is the manifest's or one that IsRecitationFileName knows, with
        // no separator in it, so joining it to `folder` stays inside that folder.
        if (!manifest && !IsRecitationFileName(name))
            return QStringLiteral("Set dosyasında okunuşlardan olmayan bir dosya var (%1); set kullanılmadı.").arg(shown);
        if (taken.contains(name))
            return QStringLiteral("Set dosyasında %1 iki kez var; set kullanılmadı.").arg(shown);
        taken.insert(name);

        const qint64 fileLimit = manifest ? limits.ManifestBytes : limits.FileBytes;
        QFile target(QDir(folder).filePath(name));
        // NewOnly makes the open fail if the file already exists, so an entry can't replace
        // something in the folder.
        if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return QStringLiteral("Set açılırken %1 yazılamadı.").arg(target.fileName());
        // The sizes the archive declares are not trusted: the bytes are counted as they come.
        qint64 size = 0;
        QByteArray block(BlockBytes, Qt::Uninitialized);
        for (;;) {
            if (control.Cancelled())
                return {};
            const la_ssize_t read = archive_read_data(reader.get(), block.data(), std::size_t(block.size()));
            if (read == 0)
                break;
            if (read < 0) {
                qCWarning(lcSets).noquote() << "Reading" << name << "of" << setFile << "failed:" << LibraryWords(reader.get());
                // Both values go in with one arg() call, so a "%2" within the file's own name is
                // not taken for a placeholder.
                return QStringLiteral("%1 bozuk; %2 açılamıyor.").arg(shownName, shown);
            }
            size += read;
            whole += read;
            // Tested before the block is written, so an entry never puts more than its limit on
            // the disk; one of exactly the limit passes.
            if (size > fileLimit)
                return QStringLiteral("%1 açıldığında %2 sınırını aşıyor; set kullanılmadı.").arg(shown, Megabytes(fileLimit));
            if (whole > limits.SetBytes)
                return QStringLiteral("Set açıldığında %1 sınırını aşıyor; set kullanılmadı.").arg(Megabytes(limits.SetBytes));
            if (target.write(block.constData(), read) != read)
                return QStringLiteral("Set açılırken %1 yazılamadı; diskte yer kalmamış olabilir.").arg(name);
        }
        // The total is 0 because the number of entries is not known while the archive is read in
        // sequence.
        control.Report(name, qint64(taken.size()), 0);
    }
    return {};
}
