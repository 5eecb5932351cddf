#include "Mp3Writer.h"

#include "platform/AudioBackend.h"
#include "platform/AudioModule.h"
#include "platform/SoundLog.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int KilobitsPerSecond = 64;

} // namespace

Mp3Writer::Mp3Writer(const QString &path, SoundModule &sound) : Sound(sound), File(path) {}

Mp3Writer::~Mp3Writer() { Discard(); }

bool Mp3Writer::Fail(const QString &message, const QString &libraryText)
{
    Error = message;
    if (!libraryText.isEmpty())
        qCWarning(lcSound).noquote() << "Writing" << File.fileName() << ":" << libraryText;
    Discard();
    return false;
}

bool Mp3Writer::Open()
{
    const QString folder = QFileInfo(File.fileName()).absolutePath();
    if (!QDir().mkpath(folder))
        return Fail(QStringLiteral("Klasör oluşturulamadı: %1").arg(folder));
    if (!File.open(QIODevice::WriteOnly))
        return Fail(CannotWrite(), File.errorString());
    AudioBackend *backend = Sound.Backend();
    if (!backend)
        return Fail(QStringLiteral("Ses modülü bulunamadı: MP3 yazılamıyor."));
    QString error;
    Encoder = backend->OpenMp3Encoder(File, SampleRate, 1, KilobitsPerSecond, error);
    if (!Encoder)
        return Fail(CannotEncode(), error);
    return true;
}

bool Mp3Writer::Write(const qint16 *samples, qint64 count)
{
    if (!Encoder)
        return false;
    if (!Encoder->Write(samples, count) || File.error() != QFileDevice::NoError)
        return File.error() != QFileDevice::NoError ? Fail(CannotWrite(), File.errorString())
                                                    : Fail(CannotEncode(), Encoder->Error());
    return true;
}

bool Mp3Writer::Commit()
{
    if (!Encoder)
        return false;
    const bool finished = Encoder->Finish();
    const QString error = Encoder->Error();
    Encoder.reset();
    if (!finished)
        return Fail(CannotEncode(), error);
    if (!File.commit())
        return Fail(CannotWrite(), File.errorString());
    return true;
}

QString Mp3Writer::CannotWrite() const
{
    return QStringLiteral("%1 yazılamadı; diskte yer ya da klasörde yazma izni yok.")
        .arg(QFileInfo(File.fileName()).fileName());
}

QString Mp3Writer::CannotEncode() { return QStringLiteral("Ses MP3 olarak kodlanamadı."); }

void Mp3Writer::Discard()
{
    Encoder.reset();
    File.cancelWriting();
    // Closing a cancelled save file removes its temporary file.
    if (File.isOpen())
        File.commit();
}
