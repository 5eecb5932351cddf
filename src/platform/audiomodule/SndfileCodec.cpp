#include "SoundModuleParts.h"

#include <QFile>
#include <QIODevice>

#include <sndfile.h>

namespace {

class SndfileReader : public SoundFileReader {
public:
    ~SndfileReader() override { Close(); }

    bool Open(const QString &path) override
    {
        Close();
        ErrorText.clear();
        SF_INFO info{};
        File = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
        if (!File) {
            ErrorText = QString::fromLocal8Bit(sf_strerror(nullptr));
            return false;
        }
        if (info.samplerate <= 0 || info.channels <= 0) {
            Close();
            ErrorText = QStringLiteral("no sample rate or channels");
            return false;
        }
        // Floating-point files would otherwise be read as values near zero.
        sf_command(File, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
        Rate = info.samplerate;
        ChannelCount = info.channels;
        DeclaredFrames = info.frames > 0 && info.frames < SF_COUNT_MAX ? info.frames : -1;
        return true;
    }

    QString Error() const override { return ErrorText; }
    int SampleRate() const override { return Rate; }
    int Channels() const override { return ChannelCount; }
    qint64 Frames() const override { return DeclaredFrames; }

    qint64 Read(qint16 *interleaved, qint64 frames) override
    {
        if (!File || frames <= 0)
            return 0;
        const sf_count_t read = sf_readf_short(File, interleaved, frames);
        if (read <= 0 && sf_error(File) != SF_ERR_NO_ERROR)
            ErrorText = QString::fromLocal8Bit(sf_strerror(File));
        return read > 0 ? read : 0;
    }

    bool Rewind() override { return File && sf_seek(File, 0, SEEK_SET) == 0; }

    void Close() override
    {
        if (File)
            sf_close(File);
        File = nullptr;
        Rate = 0;
        ChannelCount = 0;
        DeclaredFrames = -1;
    }

private:
    SNDFILE *File = nullptr;
    QString ErrorText;
    int Rate = 0;
    int ChannelCount = 0;
    qint64 DeclaredFrames = -1;
};

// libsndfile writes through these into the target device, so that the encoder's output lands
// wherever the caller wants it (a save file that is renamed at the end).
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

sf_count_t ReadNothing(void *, sf_count_t, void *) { return 0; }

sf_count_t WriteBytes(const void *data, sf_count_t count, void *user)
{
    const qint64 written = Device(user)->write(static_cast<const char *>(data), count);
    return written < 0 ? 0 : written;
}

sf_count_t Tell(void *user) { return Device(user)->pos(); }

SF_VIRTUAL_IO VirtualIo{Length, Seek, ReadNothing, WriteBytes, Tell};

class SndfileMp3Encoder : public Mp3Encoder {
public:
    explicit SndfileMp3Encoder(SNDFILE *encoder) : Encoder(encoder) {}
    ~SndfileMp3Encoder() override
    {
        if (Encoder)
            sf_close(Encoder);
    }

    bool Write(const qint16 *samples, qint64 count) override
    {
        if (!Encoder)
            return false;
        if (sf_write_short(Encoder, samples, count) == count)
            return true;
        ErrorText = QString::fromUtf8(sf_strerror(Encoder));
        return false;
    }

    bool Finish() override
    {
        if (!Encoder)
            return false;
        const int closed = sf_close(Encoder);
        Encoder = nullptr;
        if (closed == 0)
            return true;
        ErrorText = QString::fromUtf8(sf_error_number(closed));
        return false;
    }

    QString Error() const override { return ErrorText; }

private:
    SNDFILE *Encoder;
    QString ErrorText;
};

} // namespace

std::unique_ptr<SoundFileReader> NewSndfileReader() { return std::make_unique<SndfileReader>(); }

std::unique_ptr<Mp3Encoder> OpenSndfileMp3Encoder(QIODevice &target, int sampleRate, int channels,
                                                  int kilobitsPerSecond, QString &error)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE *file = sf_open_virtual(&VirtualIo, SFM_WRITE, &info, &target);
    if (!file) {
        error = QString::fromUtf8(sf_strerror(nullptr));
        return nullptr;
    }
    auto encoder = std::make_unique<SndfileMp3Encoder>(file);
    // LAME's constant bit rate follows the compression level: 320 kb/s at 0 down to 32 kb/s at 1.
    double compression = (320.0 - kilobitsPerSecond) / (320.0 - 32.0);
    int mode = SF_BITRATE_MODE_CONSTANT;
    if (sf_command(file, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression) != SF_TRUE
        || sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof mode) != SF_TRUE) {
        error = QString::fromUtf8(sf_strerror(file));
        return nullptr;
    }
    return encoder;
}
