#include "Mp3Writer.h"

#include <QDir>
#include <QFileInfo>

#include <sndfile.h>

namespace {

// libsndfile writes through these into the save file, so that the encoder's output lands in the
// temporary file that QSaveFile renames at the end.
QIODevice *Device(void *user) { return static_cast<QIODevice *>(user); }

sf_count_t Length(void *user) { return Device(user)->size(); }

sf_count_t Seek(sf_count_t offset, int whence, void *user)
{
    QIODevice *device = Device(user);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = device->pos();
    else if (whence == SEEK_END)
        base = device->size();
    return device->seek(base + offset) ? device->pos() : -1;
}

sf_count_t Read(void *, sf_count_t, void *) { return 0; }

sf_count_t WriteBytes(const void *data, sf_count_t count, void *user)
{
    const qint64 written = Device(user)->write(static_cast<const char *>(data), count);
    return written < 0 ? 0 : written;
}

sf_count_t Tell(void *user) { return Device(user)->pos(); }

SF_VIRTUAL_IO VirtualIo{Length, Seek, Read, WriteBytes, Tell};

// LAME's constant bit rate follows the compression level: 320 kb/s at 0 down to 32 kb/s at 1.
constexpr double CompressionFor64kbps = (320.0 - 64.0) / (320.0 - 32.0);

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
    SF_INFO info{};
    info.samplerate = SampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    Encoder = sf_open_virtual(&VirtualIo, SFM_WRITE, &info, &File);
    if (!Encoder)
        return Fail(QString::fromUtf8(sf_strerror(nullptr)));
    double compression = CompressionFor64kbps;
    int mode = SF_BITRATE_MODE_CONSTANT;
    if (sf_command(Encoder, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression) != SF_TRUE
        || sf_command(Encoder, SFC_SET_BITRATE_MODE, &mode, sizeof mode) != SF_TRUE)
        return Fail(QString::fromUtf8(sf_strerror(Encoder)));
    return true;
}

bool Mp3Writer::Write(const qint16 *samples, qint64 count)
{
    if (!Encoder)
        return false;
    if (sf_write_short(Encoder, samples, count) != count || File.error() != QFileDevice::NoError)
        return Fail(File.error() != QFileDevice::NoError ? File.errorString()
                                                          : QString::fromUtf8(sf_strerror(Encoder)));
    return true;
}

bool Mp3Writer::Commit()
{
    if (!Encoder)
        return false;
    const int closed = sf_close(Encoder);
    Encoder = nullptr;
    if (closed != 0)
        return Fail(QString::fromUtf8(sf_error_number(closed)));
    if (!File.commit())
        return Fail(File.errorString());
    return true;
}

void Mp3Writer::Discard()
{
    if (Encoder) {
        sf_close(Encoder);
        Encoder = nullptr;
    }
    File.cancelWriting();
    // Closing a cancelled save file removes its temporary file.
    if (File.isOpen())
        File.commit();
}
