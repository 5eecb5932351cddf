#include "VerseFetch.h"

#include "Reciters.h"
#include "platform/NetworkBackend.h"
#include "platform/NetworkModule.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStorageInfo>

Q_LOGGING_CATEGORY(lcDownload, "velor.download")

namespace {

// Less room than this where a file could not be written: the disk is full.
constexpr qint64 FullDiskMargin = 4 * 1024 * 1024;

QString Megabytes(qint64 bytes) { return QStringLiteral("%1 MB").arg((bytes + 1024 * 1024 - 1) / (1024 * 1024)); }

} // namespace

bool LooksLikeWebPage(const QByteArray &start)
{
    // Audio begins with its own bytes ("ID3", a frame's sync, "RIFF", "OggS", "fLaC"); a page or
    // any markup begins with '<', perhaps after a byte order mark and white space.
    QByteArray head = start.left(512);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    head = head.trimmed();
    return head.startsWith('<');
}

VerseFetch::VerseFetch(const QUrl &base, QString folder, QStringList files, const DownloadSettings &settings,
                       NetworkModule &network, QObject *parent)
    : QObject(parent), Base(AsFolder(base)), Folder(std::move(folder)), Queue(std::move(files)), Settings(settings),
      Network(network),
      Control(QStringLiteral("İndiriliyor"), QStringLiteral("dosya"),
              [this](const JobProgress &progress) { emit Progressed(progress); }),
      Total(qint64(Queue.size())), Largest(settings.MaxFileBytes)
{
}

VerseFetch::~VerseFetch()
{
    // Half-received files are dropped with their transfers, before the client of their replies.
    Control.Cancel();
    Running.clear();
}

void VerseFetch::Start()
{
    if (!QDir().mkpath(Folder))
        StopReason = QStringLiteral("Önbellek klasörü oluşturulamadı: %1.").arg(Folder);
    else if (!Queue.isEmpty() && !OpenClient())
        StopReason = QStringLiteral("İndirme modülü bulunamadı ya da bozuk; VELOR yeniden kurulmalı.");
    StartMore();
}

bool VerseFetch::OpenClient()
{
    NetworkBackend *backend = Network.Backend();
    Client = backend ? backend->NewClient() : nullptr;
    return Client != nullptr;
}

void VerseFetch::Cancel()
{
    Control.Cancel();
    Stop({});
}

void VerseFetch::StartMore()
{
    while (!Stopping() && int(Running.size()) < Settings.Parallel && !Queue.isEmpty()) {
        // While only missing files have come back, no more is asked for than the first answers
        // that decide whether the address holds any.
        if (FirstAbsentLimit > 0 && Started >= FirstAbsentLimit && Answered < FirstAbsentLimit && Answered == AnsweredAbsent)
            break;
        ++Started;
        const QString file = Queue.takeFirst();
        std::unique_ptr<HttpReply> reply = Client->Get(Base.resolved(QUrl(file)), Settings.TimeoutMilliseconds,
                                                       {[this](HttpReply &received) { Receive(&received); },
                                                        [this](HttpReply &finished) { Complete(&finished); }});
        HttpReply *key = reply.get();
        Running.emplace(key, Transfer{file, std::move(reply), nullptr});
    }
    // Finished comes from the loop, never from within Cancel or Start, so that whoever called
    // them is not torn down under its own feet.
    if (Running.empty())
        QMetaObject::invokeMethod(this, &VerseFetch::Finish, Qt::QueuedConnection);
}

void VerseFetch::Receive(HttpReply *reply)
{
    const auto found = Running.find(reply);
    // Only the file itself is kept: not the page of an error or of a redirect.
    if (found == Running.end() || Stopping() || reply->Status() != 200)
        return;
    if (!Keep(found->second))
        Stop(DiskProblem(found->second.File, found->second.Target->errorString()));
}

bool VerseFetch::Keep(Transfer &transfer)
{
    const QByteArray bytes = transfer.Reply->ReadAll();
    if (transfer.Received == 0 && !bytes.isEmpty() && LooksLikeWebPage(bytes))
        transfer.Page = true;
    transfer.Received += bytes.size();
    // A page is never kept, so never decoded.
    if (transfer.Page)
        return true;
    if (transfer.Received > Largest) {
        Stop(QStringLiteral("%1 %2 sınırını aşıyor; indirme durduruldu.").arg(transfer.File, Megabytes(Largest)));
        return true;
    }
    if (!transfer.Target) {
        transfer.Target = std::make_unique<QSaveFile>(QDir(Folder).filePath(transfer.File));
        if (!transfer.Target->open(QIODevice::WriteOnly))
            return false;
    }
    return transfer.Target->write(bytes) == bytes.size();
}

void VerseFetch::Complete(HttpReply *reply)
{
    // The reply goes when this ends: it may be dropped from its own handler.
    auto node = Running.extract(reply);
    if (node.empty())
        return;
    Transfer &transfer = node.mapped();
    if (!Stopping())
        Judge(transfer);
    // A transfer that did not end in its file cancels the temporary one.
    if (transfer.Target)
        transfer.Target->cancelWriting();
    transfer.Target.reset();
    StartMore();
}

void VerseFetch::Judge(Transfer &transfer)
{
    const HttpReply &reply = *transfer.Reply;
    const int status = reply.Status();
    const QString &file = transfer.File;
    if (reply.Failure() == HttpFailure::None && status == 200) {
        if (!Keep(transfer)) {
            Stop(DiskProblem(file, transfer.Target->errorString()));
            return;
        }
        if (Stopping())
            return;
        if (transfer.Page) {
            NoteAbsent(file, true);
            return;
        }
        // An empty body is an empty file.
        if (!transfer.Target) {
            transfer.Target = std::make_unique<QSaveFile>(QDir(Folder).filePath(file));
            if (!transfer.Target->open(QIODevice::WriteOnly)) {
                Stop(DiskProblem(file, transfer.Target->errorString()));
                return;
            }
        }
        if (!transfer.Target->commit()) {
            Stop(DiskProblem(file, transfer.Target->errorString()));
            return;
        }
        transfer.Target.reset();
        // A write cut short by a full disk can go unreported; the size on disk tells.
        const QString path = QDir(Folder).filePath(file);
        if (QFileInfo(path).size() != transfer.Received) {
            QFile::remove(path);
            Stop(DiskProblem(file, QStringLiteral("%1 of %2 bytes written").arg(QFileInfo(path).size()).arg(transfer.Received)));
            return;
        }
        ++Answered;
        Control.Report(file, ++Done, Total);
        return;
    }
    qCWarning(lcDownload) << reply.Url().toString() << status << reply.ErrorText();
    if (status == 404 || status == 410) {
        NoteAbsent(file, false);
    } else if (reply.Failure() == HttpFailure::BrokenOff
               || (status == 200 && reply.Failure() != HttpFailure::TimedOut && reply.Failure() != HttpFailure::Aborted)) {
        // The other transfers from the same server end by themselves; aborting one whose
        // connection is gone already would have its error reported twice.
        Stop(QStringLiteral("Aktarım yarıda kesildi: sunucu %1 dosyasını gönderirken bağlantı koptu.").arg(file), false);
    } else if (status >= 300) {
        Stop(QStringLiteral("Sunucu hata verdi (HTTP %1); %2 alınamadı.").arg(status).arg(file));
    } else if (reply.Failure() == HttpFailure::TimedOut) {
        Stop(QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi; %2 alınamadı.")
                 .arg((Settings.TimeoutMilliseconds + 999) / 1000)
                 .arg(file));
    } else if (reply.Failure() == HttpFailure::Insecure) {
        Stop(QStringLiteral("Sunucuyla güvenli bağlantı kurulamadı (%1).").arg(Base.host()));
    } else {
        Stop(QStringLiteral("İnternete bağlanılamadı; %1 adresine ulaşılamıyor.").arg(Base.host()), false);
    }
}

void VerseFetch::NoteAbsent(const QString &file, bool page)
{
    if (page) {
        PageFiles << file;
        Absent.insert(file, QStringLiteral("%1 bir ses dosyası değil; sunucu başka bir şey gönderdi.").arg(file));
    } else {
        Absent.insert(file, QStringLiteral("%1 sunucuda yok.").arg(file));
    }
    ++Answered;
    ++AnsweredAbsent;
    Control.Report(file, ++Done, Total);
    if (FirstAbsentLimit > 0 && Answered == AnsweredAbsent && Answered >= std::min<qint64>(FirstAbsentLimit, Total))
        Stop(PageFiles.isEmpty() ? AbsentSentence
                                 : QStringLiteral("Bu adres ses dosyası değil, bir web sayfası gönderiyor: %1")
                                       .arg(Base.toDisplayString()));
}

QString VerseFetch::DiskProblem(const QString &file, const QString &detail) const
{
    qCWarning(lcDownload) << "writing" << file << "in" << Folder << "failed:" << detail;
    const QStorageInfo storage(Folder);
    if (storage.isValid() && storage.bytesAvailable() < FullDiskMargin)
        return QStringLiteral("Diskte yer kalmadı; %1 kaydedilemedi.").arg(file);
    return QStringLiteral("%1, önbellek klasörüne (%2) yazılamadı.").arg(file, Folder);
}

void VerseFetch::Stop(const QString &reason, bool abortRunning)
{
    if (StopReason.isEmpty())
        StopReason = reason;
    Queue.clear();
    if (!abortRunning)
        return;
    // Aborting a reply finishes it at once, which takes it out of Running; one that failed
    // already finishes by itself.
    QList<HttpReply *> replies;
    for (const auto &[reply, transfer] : Running)
        replies << reply;
    for (HttpReply *reply : replies)
        if (reply->Failure() == HttpFailure::None)
            reply->Abort();
}

void VerseFetch::Finish()
{
    if (Ended)
        return;
    Ended = true;
    emit Finished();
}
