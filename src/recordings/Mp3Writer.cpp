#include "Mp3Writer.h"

#include "platform/AudioBackend.h"
#include "platform/AudioModule.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int KilobitsPerSecond = 64;

} // namespace

Mp3Writer::Mp3Writer(const QString &path) : File(path) {}

Mp3Writer::~Mp3Writer() { Discard(); }

bool Mp3Writer::Fail(const QString &message)
{
    Error = message;
    Discard();
    return false;
}

bool Mp3Writer::Open()
{
    const QString folder = QFileInfo(File.fileName()).absolutePath();
    if (!QDir().mkpath(folder))
        return Fail(QStringLiteral("Klasör oluşturulamadı: %1").arg(folder));
    if (!File.open(QIODevice::WriteOnly))
        return Fail(File.errorString());
    AudioBackend *backend = AudioModule::Backend();
    if (!backend)
        return Fail(QStringLiteral("Ses modülü bulunamadı: MP3 yazılamıyor."));
    QString error;
    Encoder = backend->OpenMp3Encoder(File, SampleRate, 1, KilobitsPerSecond, error);
    if (!Encoder)
        return Fail(error);
    return true;
}

bool Mp3Writer::Write(const qint16 *samples, qint64 count)
{
    if (!Encoder)
        return false;
    if (!Encoder->Write(samples, count) || File.error() != QFileDevice::NoError)
        return Fail(File.error() != QFileDevice::NoError ? File.errorString() : Encoder->Error());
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
        return Fail(error);
    if (!File.commit())
        return Fail(File.errorString());
    return true;
}

void Mp3Writer::Discard()
{
    Encoder.reset();
    File.cancelWriting();
    // Closing a cancelled save file removes its temporary file.
    if (File.isOpen())
        File.commit();
}
