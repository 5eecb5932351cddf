#include "SoundModuleParts.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QTimer>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcModule, "velor.sound")

constexpr int BytesPerSample = 2;
// Room for half a second: a busy moment of the user-interface thread does not make the sound stutter.
constexpr int DeviceBufferMs = 500;
constexpr int MicrophoneRate = 44100;
// How often the samples a take has gathered are handed on: a sound card's few periods.
constexpr int MicrophonePollMs = 20;

// One connection to the sound server, with the thread that runs its events. One is made for each
// playback, each take and each listing of the inputs, so that a server that was restarted, or a
// default device that changed, is simply found by the next one: nothing is kept that could go stale.
class PulseConnection {
public:
    PulseConnection()
    {
        Loop = pa_threaded_mainloop_new();
        if (!Loop)
            return;
        Context = pa_context_new(pa_threaded_mainloop_get_api(Loop), "VELOR");
        if (!Context)
            return;
        pa_context_set_state_callback(Context, &PulseConnection::Wake, this);
        // Never starts a server of its own: a machine without one plays nothing.
        if (pa_context_connect(Context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            Log(QStringLiteral("connecting to the sound server"));
            return;
        }
        if (pa_threaded_mainloop_start(Loop) < 0)
            return;
        Started = true;
        Lock lock(*this);
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(Context);
            if (state == PA_CONTEXT_READY) {
                Ready = true;
                return;
            }
            if (!PA_CONTEXT_IS_GOOD(state)) {
                Log(QStringLiteral("connecting to the sound server"));
                return;
            }
            Wait();
        }
    }
    ~PulseConnection()
    {
        if (Started)
            pa_threaded_mainloop_stop(Loop);
        if (Context) {
            pa_context_disconnect(Context);
            pa_context_unref(Context);
        }
        if (Loop)
            pa_threaded_mainloop_free(Loop);
    }
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    // Holds the connection's thread off while the caller works on its objects.
    class Lock {
    public:
        explicit Lock(PulseConnection &connection) : Loop(connection.Loop) { pa_threaded_mainloop_lock(Loop); }
        ~Lock() { pa_threaded_mainloop_unlock(Loop); }
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        pa_threaded_mainloop *Loop;
    };

    bool IsReady() const { return Ready; }
    pa_context *Handle() const { return Context; }
    bool IsGood() const { return PA_CONTEXT_IS_GOOD(pa_context_get_state(Context)); }

    // With the lock held: sleeps until a callback wakes the caller.
    void Wait() { pa_threaded_mainloop_wait(Loop); }
    // A callback's way to wake the caller; `self` is the connection.
    static void Wake(pa_context *, void *self) { static_cast<PulseConnection *>(self)->Signal(); }
    void Signal() { pa_threaded_mainloop_signal(Loop, 0); }

    // The server's words for the last failure go to the log, never to the user.
    void Log(const QString &doing) const
    {
        qCWarning(lcModule).noquote() << "Sound server," << doing + QLatin1Char(':')
                                      << pa_strerror(Context ? pa_context_errno(Context) : PA_ERR_UNKNOWN);
    }

    // With the lock held: waits until `stream` is ready; false when it failed.
    bool WaitUntilReady(pa_stream *stream)
    {
        for (;;) {
            const pa_stream_state_t state = pa_stream_get_state(stream);
            if (state == PA_STREAM_READY)
                return true;
            if (!PA_STREAM_IS_GOOD(state))
                return false;
            Wait();
        }
    }

private:
    pa_threaded_mainloop *Loop = nullptr;
    pa_context *Context = nullptr;
    bool Started = false;
    bool Ready = false;
};

void WakeOnStream(pa_stream *, void *connection) { static_cast<PulseConnection *>(connection)->Signal(); }

// Signed 16-bit little-endian PCM, the only sample format the program plays and records.
pa_sample_spec SampleFormat(int sampleRate, int channels)
{
    return {.format = PA_SAMPLE_S16LE, .rate = static_cast<uint32_t>(sampleRate), .channels = static_cast<uint8_t>(channels)};
}

// A playback stream of its own connection, fed by pushing PCM into the server's buffer.
class PulseAudioOutput : public AudioOutput {
public:
    PulseAudioOutput(int sampleRate, int channels)
        : BytesPerSecond(sampleRate * channels * BytesPerSample), BytesPerFrame(channels * BytesPerSample)
    {
        if (!Connection.IsReady())
            return;
        PulseConnection::Lock lock(Connection);
        const auto format = SampleFormat(sampleRate, channels);
        Stream = pa_stream_new(Connection.Handle(), "Okunuş", &format, nullptr);
        if (!Stream) {
            Connection.Log(QStringLiteral("making a playback stream"));
            return;
        }
        pa_stream_set_state_callback(Stream, &WakeOnStream, &Connection);
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<uint32_t>(-1);
        buffer.tlength = static_cast<uint32_t>(BytesPerSecond / 1000 * DeviceBufferMs);
        buffer.prebuf = static_cast<uint32_t>(-1);
        buffer.minreq = static_cast<uint32_t>(-1);
        buffer.fragsize = static_cast<uint32_t>(-1);
        const auto flags =
            static_cast<pa_stream_flags_t>(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
        // No device named: the server's default output of this moment.
        if (pa_stream_connect_playback(Stream, nullptr, &buffer, flags, nullptr, nullptr) < 0
            || !Connection.WaitUntilReady(Stream)) {
            Connection.Log(QStringLiteral("opening the sound output"));
            return;
        }
        Open = true;
    }
    ~PulseAudioOutput() override
    {
        if (!Stream)
            return;
        PulseConnection::Lock lock(Connection);
        pa_stream_disconnect(Stream);
        pa_stream_unref(Stream);
    }

    bool IsOpen() const { return Open; }

    qint64 Write(const char *data, qint64 size) override
    {
        PulseConnection::Lock lock(Connection);
        if (!Good())
            return 0;
        const qint64 fits = std::min<qint64>(size, qint64(pa_stream_writable_size(Stream)));
        const qint64 whole = fits - fits % BytesPerFrame;
        if (whole <= 0 || pa_stream_write(Stream, data, std::size_t(whole), nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return 0;
        WrittenBytes += whole;
        return whole;
    }

    qint64 PlayedUs() const override
    {
        const qint64 writtenUs = WrittenBytes * 1'000'000 / BytesPerSecond;
        if (Drained)
            return writtenUs;
        PulseConnection::Lock lock(Connection);
        pa_usec_t time = 0;
        if (Good() && pa_stream_get_time(Stream, &time) == 0)
            HeardUs = std::max(HeardUs, std::min(qint64(time), writtenUs));
        return HeardUs;
    }

    bool Broken() const override
    {
        PulseConnection::Lock lock(Connection);
        return !Good();
    }

    void Drain() override
    {
        PulseConnection::Lock lock(Connection);
        if (!Good())
            return;
        // Plays what the buffer holds, however little, and tells when it has been heard.
        if (pa_operation *draining = pa_stream_drain(Stream, &PulseAudioOutput::OnDrained, this))
            pa_operation_unref(draining);
    }

private:
    bool Good() const { return Connection.IsGood() && PA_STREAM_IS_GOOD(pa_stream_get_state(Stream)); }

    static void OnDrained(pa_stream *, int success, void *self)
    {
        if (success)
            static_cast<PulseAudioOutput *>(self)->Drained = true;
    }

    mutable PulseConnection Connection;
    pa_stream *Stream = nullptr;
    bool Open = false;
    int BytesPerSecond;
    int BytesPerFrame;
    qint64 WrittenBytes = 0;
    std::atomic<bool> Drained{false};
    // A stream that reports nothing yet, or less than before, has still played what it had.
    mutable qint64 HeardUs = 0;
};

// A recording stream of its own connection, from the chosen input or the server's default,
// always 44.1 kHz mono 16-bit: the server converts whatever the device gives.
class PulseMicrophone : public SoundInput {
public:
    explicit PulseMicrophone(QString device) : Device(std::move(device))
    {
        Poll.setInterval(MicrophonePollMs);
        QObject::connect(&Poll, &QTimer::timeout, [this] { Deliver(); });
    }
    ~PulseMicrophone() override { Stop(); }

    bool Start(Sink sink) override
    {
        Stop();
        Error.clear();
        Connection = std::make_unique<PulseConnection>();
        if (!Connection->IsReady()) {
            Connection.reset();
            Error = QStringLiteral("Ses sunucusuna bağlanılamadı; mikrofon açılamadı.");
            return false;
        }
        // A chosen input that is gone leaves the take to the default one.
        if (!(!Device.isEmpty() && Connect(Device)) && !Connect(QString())) {
            Stop();
            Error = QStringLiteral("Mikrofon açılamadı.");
            return false;
        }
        Receiver = std::move(sink);
        Poll.start();
        return true;
    }

    void Stop() override
    {
        Poll.stop();
        if (Connection && Stream) {
            PulseConnection::Lock lock(*Connection);
            pa_stream_disconnect(Stream);
            pa_stream_unref(Stream);
        }
        Stream = nullptr;
        Connection.reset();
        Receiver = nullptr;
    }

    int SampleRate() const override { return MicrophoneRate; }
    int Channels() const override { return 1; }
    QString ErrorText() const override { return Error; }

private:
    bool Connect(const QString &device)
    {
        PulseConnection::Lock lock(*Connection);
        if (Stream) {
            pa_stream_unref(Stream);
            Stream = nullptr;
        }
        const auto format = SampleFormat(MicrophoneRate, 1);
        Stream = pa_stream_new(Connection->Handle(), "Kayıt", &format, nullptr);
        if (!Stream)
            return false;
        pa_stream_set_state_callback(Stream, &WakeOnStream, Connection.get());
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<uint32_t>(-1);
        buffer.fragsize = static_cast<uint32_t>(MicrophoneRate * BytesPerSample * MicrophonePollMs / 1000);
        const QByteArray name = device.toUtf8();
        if (pa_stream_connect_record(Stream, device.isEmpty() ? nullptr : name.constData(), &buffer,
                                     PA_STREAM_ADJUST_LATENCY)
                < 0
            || !Connection->WaitUntilReady(Stream)) {
            Connection->Log(QStringLiteral("opening the input ") + (device.isEmpty() ? QStringLiteral("(default)") : device));
            return false;
        }
        return true;
    }

    void Deliver()
    {
        {
            PulseConnection::Lock lock(*Connection);
            while (pa_stream_readable_size(Stream) > 0) {
                const void *data = nullptr;
                std::size_t length = 0;
                if (pa_stream_peek(Stream, &data, &length) < 0 || length == 0)
                    break;
                // A hole in the stream is heard as silence.
                if (data)
                    Pending.append(static_cast<const char *>(data), qsizetype(length));
                else
                    Pending.append(QByteArray(qsizetype(length), '\0'));
                pa_stream_drop(Stream);
            }
        }
        const qint64 frames = Pending.size() / BytesPerSample;
        if (frames == 0)
            return;
        std::vector<qint16> samples(static_cast<std::size_t>(frames));
        std::memcpy(samples.data(), Pending.constData(), static_cast<std::size_t>(frames * BytesPerSample));
        Pending.remove(0, frames * BytesPerSample);
        if (Receiver)
            Receiver(samples.data(), frames);
    }

    QString Device;
    std::unique_ptr<PulseConnection> Connection;
    pa_stream *Stream = nullptr;
    QTimer Poll;
    Sink Receiver;
    QByteArray Pending;
    QString Error;
};

struct InputListing {
    PulseConnection *Connection;
    QList<SoundInputDevice> Devices;
};

void AddInput(pa_context *, const pa_source_info *info, int endOfList, void *user)
{
    auto *listing = static_cast<InputListing *>(user);
    if (endOfList != 0) {
        listing->Connection->Signal();
        return;
    }
    // The monitors of the outputs hear the program itself, not a voice.
    if (info && info->monitor_of_sink == PA_INVALID_INDEX)
        listing->Devices.append({QString::fromUtf8(info->name), QString::fromUtf8(info->description)});
}

} // namespace

std::unique_ptr<AudioOutput> OpenPulseOutput(int sampleRate, int channels)
{
    auto output = std::make_unique<PulseAudioOutput>(sampleRate, channels);
    if (!output->IsOpen())
        return nullptr;
    return output;
}

std::unique_ptr<SoundInput> NewPulseMicrophone(const QString &device)
{
    return std::make_unique<PulseMicrophone>(device);
}

QList<SoundInputDevice> ListPulseInputs()
{
    PulseConnection connection;
    if (!connection.IsReady())
        return {};
    InputListing listing{&connection, {}};
    PulseConnection::Lock lock(connection);
    pa_operation *operation = pa_context_get_source_info_list(connection.Handle(), &AddInput, &listing);
    if (!operation) {
        connection.Log(QStringLiteral("listing the inputs"));
        return {};
    }
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
        connection.Wait();
    pa_operation_unref(operation);
    return listing.Devices;
}
