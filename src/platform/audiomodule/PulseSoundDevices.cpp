#include "SoundModuleParts.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QTimer>

#include <pulse/pulseaudio.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcModule, "velor.sound")

constexpr int BytesPerSample = 2;
// Room for half a second: a busy moment of the user-interface thread does not make the sound stutter.
constexpr int DeviceBufferMs = 500;
constexpr int MicrophoneRate = 44100;
// How often the samples a take has gathered are handed on: a sound card's few periods.
constexpr int MicrophonePollMs = 20;
// How long the server may take to accept the connection, to open a stream, to list the inputs
// or to answer a stream that plays; past it the request fails as if there were no device.
constexpr qint64 AnswerDeadlineUs = 2'000'000;
// How often the sound thread feeds the streams, takes what the microphone gave and looks at the
// deadlines.
constexpr long TickUs = 20'000;
// How often a playing stream asks the server where it is; each answer shows the server is alive.
constexpr qint64 TimingEveryUs = 200'000;
// What a take may gather while its window is busy, before the oldest samples go: ten seconds.
constexpr qsizetype MicrophoneHoldBytes = qsizetype(MicrophoneRate) * BytesPerSample * 10;

qint64 NowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The server's words for the last failure go to the log, never to the user.
void LogServer(pa_context *context, const char *doing)
{
    qCWarning(lcModule).nospace() << "Sound server, " << doing << ": "
                                  << pa_strerror(context ? pa_context_errno(context) : PA_ERR_UNKNOWN);
}

void LogStream(pa_stream *stream, const char *doing) { LogServer(pa_stream_get_context(stream), doing); }

void LogLate(const char *doing) { qCWarning(lcModule).nospace() << "Sound server, " << doing << ": no answer in time"; }

// Signed 16-bit little-endian PCM, the only sample format the program plays and records.
pa_sample_spec SampleFormat(int sampleRate, int channels)
{
    return {.format = PA_SAMPLE_S16LE, .rate = static_cast<uint32_t>(sampleRate), .channels = static_cast<uint8_t>(channels)};
}

void ReleaseOperation(pa_operation *&operation)
{
    if (!operation)
        return;
    pa_operation_cancel(operation);
    pa_operation_unref(operation);
    operation = nullptr;
}

void ReleaseStream(pa_stream *&stream)
{
    if (!stream)
        return;
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
}

// Where a stream stands, as both threads see it.
enum class Phase { Opening, Open, Broken };

} // namespace

// One piece of work of the sound thread: ticked until it is done.
class ServerRequest {
public:
    virtual ~ServerRequest() = default;
    // On the sound thread, at each tick; false once the request is done and may go.
    virtual bool Tick(PulseThread &server, qint64 nowUs) = 0;
};

// The thread that alone talks to the sound server, and its one connection: kept while it lasts,
// made anew by the next request once it is lost (a server restarted), so that nothing waits for a
// connection per request. The thread never waits for the server either: it sleeps in poll between
// the server's messages, the requests posted to it and its ticks, and every request has its deadline.
class PulseThread {
public:
    PulseThread() = default;
    ~PulseThread()
    {
        if (!Thread.joinable())
            return;
        {
            const std::lock_guard lock(Guard);
            Quitting = true;
        }
        Wake();
        Thread.join();
        Api->io_free(Waking);
        pa_mainloop_free(Loop);
        ::close(WakeRead);
        ::close(WakeWrite);
    }
    PulseThread(const PulseThread &) = delete;
    PulseThread &operator=(const PulseThread &) = delete;

    // From any thread: hands the request to the sound thread, started by the first one.
    void Submit(std::unique_ptr<ServerRequest> request)
    {
        std::call_once(Starting, [this] { Start(); });
        {
            const std::lock_guard lock(Guard);
            Posted.push_back(std::move(request));
        }
        Wake();
    }

    enum class Link { Ready, Connecting, Failed };

    // On the sound thread: the connection for a request. `attempt` is 0 at a request's first call
    // and afterwards the attempt it waits for; an attempt given up meanwhile fails it.
    Link Connection(quint64 &attempt, pa_context *&context, qint64 nowUs)
    {
        // A connection that was ready and broke (the server went away) is simply made anew.
        if (Context && EverReady && !PA_CONTEXT_IS_GOOD(pa_context_get_state(Context))) {
            LogServer(Context, "the connection was lost");
            Drop();
        }
        if (attempt != 0 && attempt != Attempt)
            return Link::Failed;
        if (!Context)
            Connect(nowUs);
        attempt = Attempt;
        if (!Context)
            return Link::Failed;
        const pa_context_state_t state = pa_context_get_state(Context);
        if (state == PA_CONTEXT_READY) {
            EverReady = true;
            context = Context;
            return Link::Ready;
        }
        if (!PA_CONTEXT_IS_GOOD(state)) {
            LogServer(Context, "connecting");
            Drop();
            return Link::Failed;
        }
        if (nowUs - ConnectingSinceUs > AnswerDeadlineUs) {
            LogLate("connecting");
            Drop();
            return Link::Failed;
        }
        return Link::Connecting;
    }

private:
    void Start()
    {
        int fds[2];
        Loop = pa_mainloop_new();
        if (!Loop || ::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0)
            qFatal("The sound thread cannot start");
        WakeRead = fds[0];
        WakeWrite = fds[1];
        Api = pa_mainloop_get_api(Loop);
        Waking = Api->io_new(Api, WakeRead, PA_IO_EVENT_INPUT, &PulseThread::OnWake, this);
        Ticker = Api->time_new(Api, nullptr, &PulseThread::OnTick, this);
        Thread = std::thread([this] { Run(); });
    }

    void Run()
    {
        int result = 0;
        pa_mainloop_run(Loop, &result);
        // What the server was still asked for goes with the thread that talked to it.
        Requests.clear();
        if (Context)
            Drop();
        Api->time_free(Ticker);
    }

    void Wake()
    {
        const char byte = 'w';
        // A full pipe already wakes the thread.
        [[maybe_unused]] const auto written = ::write(WakeWrite, &byte, 1);
    }

    static void OnWake(pa_mainloop_api *, pa_io_event *, int fd, pa_io_event_flags_t, void *self)
    {
        char bytes[64];
        while (::read(fd, bytes, sizeof bytes) > 0) {
        }
        auto &server = *static_cast<PulseThread *>(self);
        std::vector<std::unique_ptr<ServerRequest>> posted;
        {
            const std::lock_guard lock(server.Guard);
            if (server.Quitting) {
                server.Api->quit(server.Api, 0);
                return;
            }
            posted.swap(server.Posted);
        }
        for (auto &request : posted)
            server.Requests.push_back(std::move(request));
        server.TickAll();
    }

    static void OnTick(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self)
    {
        static_cast<PulseThread *>(self)->TickAll();
    }

    void TickAll()
    {
        const qint64 now = NowUs();
        for (auto request = Requests.begin(); request != Requests.end();)
            request = (*request)->Tick(*this, now) ? std::next(request) : Requests.erase(request);
        if (Requests.empty()) {
            Api->time_restart(Ticker, nullptr);
            return;
        }
        timeval next{};
        pa_gettimeofday(&next);
        pa_timeval_add(&next, TickUs);
        Api->time_restart(Ticker, &next);
    }

    void Connect(qint64 nowUs)
    {
        ++Attempt;
        EverReady = false;
        ConnectingSinceUs = nowUs;
        Context = pa_context_new(Api, "VELOR");
        if (!Context)
            return;
        // Never starts a server of its own: a machine without one plays nothing.
        if (pa_context_connect(Context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            LogServer(Context, "connecting");
            Drop();
        }
    }

    // Gives the connection up; whoever waited for it fails.
    void Drop()
    {
        ++Attempt;
        pa_context_disconnect(Context);
        pa_context_unref(Context);
        Context = nullptr;
    }

    std::once_flag Starting;
    std::thread Thread;
    pa_mainloop *Loop = nullptr;
    pa_mainloop_api *Api = nullptr;
    int WakeRead = -1;
    int WakeWrite = -1;
    pa_io_event *Waking = nullptr;

    std::mutex Guard;
    std::vector<std::unique_ptr<ServerRequest>> Posted; // guarded
    bool Quitting = false;                              // guarded

    // The sound thread's own.
    pa_time_event *Ticker = nullptr;
    std::list<std::unique_ptr<ServerRequest>> Requests;
    pa_context *Context = nullptr;
    bool EverReady = false;
    quint64 Attempt = 0;
    qint64 ConnectingSinceUs = 0;
};

namespace {

// A playback as both threads see it: what the player wrote and the server has not taken yet, and
// what the server has played.
struct OutputLine {
    std::mutex Guard;
    Phase State = Phase::Opening;
    QByteArray Queue;
    qint64 HeardUs = 0;
    bool DrainAsked = false;
    bool Drained = false;
    bool Closed = false;
};

// On the sound thread: opens the playback stream once connected, feeds it from the line at each
// tick, and keeps asking the server where it is, which also shows that it answers.
class PlaybackRequest : public ServerRequest {
public:
    PlaybackRequest(std::shared_ptr<OutputLine> line, int sampleRate, int channels)
        : Line(std::move(line)), Rate(sampleRate), Channels(channels), BytesPerFrame(channels * BytesPerSample)
    {
    }
    ~PlaybackRequest() override { Release(); }

    bool Tick(PulseThread &server, qint64 nowUs) override
    {
        {
            const std::lock_guard lock(Line->Guard);
            if (Line->Closed)
                return false;
        }
        if (!Stream)
            return Open(server, nowUs);
        const pa_stream_state_t state = pa_stream_get_state(Stream);
        if (!PA_STREAM_IS_GOOD(state)) {
            LogStream(Stream, "the sound output");
            return Fail(nullptr);
        }
        if (state != PA_STREAM_READY) {
            if (nowUs - OpenedUs > AnswerDeadlineUs)
                return Fail("opening the sound output");
            return true;
        }
        if (!Ready) {
            Ready = true;
            const std::lock_guard lock(Line->Guard);
            Line->State = Phase::Open;
        }
        if (Timing && nowUs - TimingAskedUs > AnswerDeadlineUs)
            return Fail("playing");
        Feed();
        if (!Timing && nowUs - TimingAskedUs >= TimingEveryUs) {
            TimingAskedUs = nowUs;
            Timing = pa_stream_update_timing_info(Stream, &PlaybackRequest::OnTiming, this);
        }
        return true;
    }

private:
    bool Open(PulseThread &server, qint64 nowUs)
    {
        pa_context *context = nullptr;
        switch (server.Connection(Attempt, context, nowUs)) {
        case PulseThread::Link::Connecting:
            return true;
        case PulseThread::Link::Failed:
            return Fail(nullptr);
        case PulseThread::Link::Ready:
            break;
        }
        const auto format = SampleFormat(Rate, Channels);
        Stream = pa_stream_new(context, "Okunuş", &format, nullptr);
        if (!Stream) {
            LogServer(context, "making a playback stream");
            return Fail(nullptr);
        }
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<uint32_t>(-1);
        buffer.tlength = static_cast<uint32_t>(Rate * BytesPerFrame / 1000 * DeviceBufferMs);
        buffer.prebuf = static_cast<uint32_t>(-1);
        buffer.minreq = static_cast<uint32_t>(-1);
        buffer.fragsize = static_cast<uint32_t>(-1);
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
        // No device named: the server's default output of this moment.
        if (pa_stream_connect_playback(Stream, nullptr, &buffer, flags, nullptr, nullptr) < 0) {
            LogServer(context, "opening the sound output");
            return Fail(nullptr);
        }
        OpenedUs = nowUs;
        TimingAskedUs = nowUs;
        return true;
    }

    // Gives the server what it has room for, and asks it to play out the rest once the player
    // has written everything.
    void Feed()
    {
        const std::size_t room = pa_stream_writable_size(Stream);
        QByteArray chunk;
        bool drain = false;
        {
            const std::lock_guard lock(Line->Guard);
            if (room != static_cast<std::size_t>(-1)) {
                const qsizetype fits = std::min(Line->Queue.size(), qsizetype(room));
                chunk = Line->Queue.first(fits - fits % BytesPerFrame);
                Line->Queue.remove(0, chunk.size());
            }
            drain = Line->DrainAsked && Line->Queue.isEmpty() && !Draining;
        }
        if (!chunk.isEmpty() && pa_stream_write(Stream, chunk.constData(), std::size_t(chunk.size()), nullptr, 0, PA_SEEK_RELATIVE) == 0)
            WrittenBytes += chunk.size();
        pa_usec_t time = 0;
        if (pa_stream_get_time(Stream, &time) == 0) {
            const qint64 writtenUs = WrittenBytes * 1'000'000 / (qint64(Rate) * BytesPerFrame);
            const std::lock_guard lock(Line->Guard);
            // A stream that reports nothing yet, or less than before, has still played what it had.
            Line->HeardUs = std::max(Line->HeardUs, std::min(qint64(time), writtenUs));
        }
        if (drain) {
            Draining = true;
            // Plays what the buffer holds, however little, and tells when it has been heard.
            DrainOperation = pa_stream_drain(Stream, &PlaybackRequest::OnDrained, this);
        }
    }

    static void OnTiming(pa_stream *, int, void *self)
    {
        auto &request = *static_cast<PlaybackRequest *>(self);
        pa_operation_unref(request.Timing);
        request.Timing = nullptr;
    }

    static void OnDrained(pa_stream *, int success, void *self)
    {
        auto &request = *static_cast<PlaybackRequest *>(self);
        pa_operation_unref(request.DrainOperation);
        request.DrainOperation = nullptr;
        if (!success)
            return;
        const std::lock_guard lock(request.Line->Guard);
        request.Line->Drained = true;
    }

    // The stream is broken for good: the player goes on without it. `late`, when given, is what
    // the server did not answer in time.
    bool Fail(const char *late)
    {
        if (late)
            LogLate(late);
        Release();
        const std::lock_guard lock(Line->Guard);
        Line->State = Phase::Broken;
        return false;
    }

    void Release()
    {
        ReleaseOperation(Timing);
        ReleaseOperation(DrainOperation);
        ReleaseStream(Stream);
    }

    std::shared_ptr<OutputLine> Line;
    int Rate;
    int Channels;
    int BytesPerFrame;
    quint64 Attempt = 0;
    pa_stream *Stream = nullptr;
    pa_operation *Timing = nullptr;
    pa_operation *DrainOperation = nullptr;
    qint64 OpenedUs = 0;
    qint64 TimingAskedUs = 0;
    qint64 WrittenBytes = 0;
    bool Ready = false;
    bool Draining = false;
};

// The player's side of a playback: writes go to the line, never to the server.
class PulseAudioOutput : public AudioOutput {
public:
    PulseAudioOutput(PulseThread &server, int sampleRate, int channels)
        : Line(std::make_shared<OutputLine>()), BytesPerSecond(sampleRate * channels * BytesPerSample),
          BytesPerFrame(channels * BytesPerSample)
    {
        server.Submit(std::make_unique<PlaybackRequest>(Line, sampleRate, channels));
    }
    ~PulseAudioOutput() override
    {
        const std::lock_guard lock(Line->Guard);
        Line->Closed = true;
    }
    PulseAudioOutput(const PulseAudioOutput &) = delete;
    PulseAudioOutput &operator=(const PulseAudioOutput &) = delete;

    qint64 Write(const char *data, qint64 size) override
    {
        const std::lock_guard lock(Line->Guard);
        if (Line->State == Phase::Broken)
            return 0;
        const qint64 room = qint64(BytesPerSecond) * DeviceBufferMs / 1000 - Line->Queue.size();
        const qint64 fits = std::clamp<qint64>(room, 0, size);
        const qint64 whole = fits - fits % BytesPerFrame;
        Line->Queue.append(data, qsizetype(whole));
        WrittenBytes += whole;
        return whole;
    }

    qint64 PlayedUs() const override
    {
        const qint64 writtenUs = WrittenBytes * 1'000'000 / BytesPerSecond;
        const std::lock_guard lock(Line->Guard);
        return Line->Drained ? writtenUs : std::min(Line->HeardUs, writtenUs);
    }

    bool Broken() const override
    {
        const std::lock_guard lock(Line->Guard);
        return Line->State == Phase::Broken;
    }

    bool Opening() const override
    {
        const std::lock_guard lock(Line->Guard);
        return Line->State == Phase::Opening;
    }

    void Drain() override
    {
        const std::lock_guard lock(Line->Guard);
        Line->DrainAsked = true;
    }

private:
    std::shared_ptr<OutputLine> Line;
    int BytesPerSecond;
    int BytesPerFrame;
    qint64 WrittenBytes = 0;
};

// A take as both threads see it: the samples the server gave and the take has not yet taken.
struct InputLine {
    std::mutex Guard;
    Phase State = Phase::Opening;
    QByteArray Samples;
    QString Error;
    bool Closed = false;
};

// On the sound thread: opens the recording stream once connected (the chosen input, or the
// default when that one cannot be opened) and moves what it records to the line at each tick.
class RecordRequest : public ServerRequest {
public:
    RecordRequest(std::shared_ptr<InputLine> line, QString device) : Line(std::move(line)), Device(std::move(device)) {}
    ~RecordRequest() override { ReleaseStream(Stream); }

    bool Tick(PulseThread &server, qint64 nowUs) override
    {
        {
            const std::lock_guard lock(Line->Guard);
            if (Line->Closed)
                return false;
        }
        if (!Stream)
            return Open(server, nowUs);
        const pa_stream_state_t state = pa_stream_get_state(Stream);
        if (state == PA_STREAM_READY)
            return Gather();
        if (PA_STREAM_IS_GOOD(state) && nowUs - OpenedUs <= AnswerDeadlineUs)
            return true;
        // A chosen input that is gone leaves the take to the default one.
        if (!Opened && !Device.isEmpty()) {
            qCInfo(lcModule).noquote() << "Sound server, the input" << Device << "cannot be opened; the default one is";
            Device.clear();
            ReleaseStream(Stream);
            return Open(server, nowUs);
        }
        if (PA_STREAM_IS_GOOD(state))
            LogLate("opening the input");
        else
            LogStream(Stream, "the input");
        return Fail(Opened ? "Kayıt durdu: mikrofon kapandı." : "Mikrofon açılamadı.");
    }

private:
    bool Open(PulseThread &server, qint64 nowUs)
    {
        pa_context *context = nullptr;
        switch (server.Connection(Attempt, context, nowUs)) {
        case PulseThread::Link::Connecting:
            return true;
        case PulseThread::Link::Failed:
            return Fail("Ses sunucusuna bağlanılamadı; mikrofon açılamadı.");
        case PulseThread::Link::Ready:
            break;
        }
        const auto format = SampleFormat(MicrophoneRate, 1);
        Stream = pa_stream_new(context, "Kayıt", &format, nullptr);
        if (!Stream)
            return Fail("Mikrofon açılamadı.");
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<uint32_t>(-1);
        buffer.fragsize = static_cast<uint32_t>(MicrophoneRate * BytesPerSample * MicrophonePollMs / 1000);
        const QByteArray name = Device.toUtf8();
        OpenedUs = nowUs;
        if (pa_stream_connect_record(Stream, Device.isEmpty() ? nullptr : name.constData(), &buffer,
                                     PA_STREAM_ADJUST_LATENCY)
            < 0) {
            LogServer(context, "opening an input");
            return Fail("Mikrofon açılamadı.");
        }
        return true;
    }

    bool Gather()
    {
        Opened = true;
        QByteArray gathered;
        while (pa_stream_readable_size(Stream) > 0) {
            const void *data = nullptr;
            std::size_t length = 0;
            if (pa_stream_peek(Stream, &data, &length) < 0 || length == 0)
                break;
            // A hole in the stream is heard as silence.
            if (data)
                gathered.append(static_cast<const char *>(data), qsizetype(length));
            else
                gathered.append(QByteArray(qsizetype(length), '\0'));
            pa_stream_drop(Stream);
        }
        const std::lock_guard lock(Line->Guard);
        Line->State = Phase::Open;
        Line->Samples.append(gathered);
        if (Line->Samples.size() > MicrophoneHoldBytes)
            Line->Samples.remove(0, Line->Samples.size() - MicrophoneHoldBytes);
        return true;
    }

    bool Fail(const char *userText)
    {
        ReleaseStream(Stream);
        const std::lock_guard lock(Line->Guard);
        Line->State = Phase::Broken;
        Line->Error = QString::fromUtf8(userText);
        return false;
    }

    std::shared_ptr<InputLine> Line;
    QString Device;
    quint64 Attempt = 0;
    pa_stream *Stream = nullptr;
    qint64 OpenedUs = 0;
    bool Opened = false;
};

// The take's side of a recording, always 44.1 kHz mono 16-bit (the server converts whatever the
// device gives): it hands on what the sound thread gathered, on its own thread's timer.
class PulseMicrophone : public SoundInput {
public:
    PulseMicrophone(PulseThread &server, QString device) : Server(server), Device(std::move(device))
    {
        Poll.setInterval(MicrophonePollMs);
        QObject::connect(&Poll, &QTimer::timeout, [this] { Deliver(); });
    }
    ~PulseMicrophone() override { Stop(); }

    bool Start(Sink sink, FailureSink failed) override
    {
        Stop();
        Error.clear();
        Line = std::make_shared<InputLine>();
        Server.Submit(std::make_unique<RecordRequest>(Line, Device));
        Receiver = std::move(sink);
        Failed = std::move(failed);
        Poll.start();
        return true;
    }

    void Stop() override
    {
        Poll.stop();
        if (Line) {
            const std::lock_guard lock(Line->Guard);
            Line->Closed = true;
        }
        Line.reset();
        Receiver = nullptr;
        Failed = nullptr;
    }

    int SampleRate() const override { return MicrophoneRate; }
    int Channels() const override { return 1; }
    QString ErrorText() const override { return Error; }

private:
    void Deliver()
    {
        QByteArray gathered;
        bool broken = false;
        {
            const std::lock_guard lock(Line->Guard);
            gathered.swap(Line->Samples);
            broken = Line->State == Phase::Broken;
            if (broken)
                Error = Line->Error;
        }
        const qint64 frames = gathered.size() / BytesPerSample;
        if (frames > 0 && Receiver) {
            std::vector<qint16> samples(static_cast<std::size_t>(frames));
            std::memcpy(samples.data(), gathered.constData(), static_cast<std::size_t>(frames * BytesPerSample));
            Receiver(samples.data(), frames);
        }
        if (!broken || !Line)
            return;
        const FailureSink failed = std::move(Failed);
        Stop();
        if (failed)
            failed();
    }

    PulseThread &Server;
    QString Device;
    std::shared_ptr<InputLine> Line;
    QTimer Poll;
    Sink Receiver;
    FailureSink Failed;
    QString Error;
};

using InputsAnswer = std::function<void(std::optional<QList<SoundInputDevice>>)>;

// On the sound thread: lists the inputs once connected and answers, once.
class ListingRequest : public ServerRequest {
public:
    explicit ListingRequest(InputsAnswer answer) : Answer(std::move(answer)) {}
    ~ListingRequest() override { ReleaseOperation(Listing); }

    bool Tick(PulseThread &server, qint64 nowUs) override
    {
        if (Listing) {
            if (Done)
                return Reply(std::move(Devices));
            if (nowUs - AskedUs > AnswerDeadlineUs) {
                LogLate("listing the inputs");
                return Reply(std::nullopt);
            }
            return true;
        }
        pa_context *context = nullptr;
        switch (server.Connection(Attempt, context, nowUs)) {
        case PulseThread::Link::Connecting:
            return true;
        case PulseThread::Link::Failed:
            return Reply(std::nullopt);
        case PulseThread::Link::Ready:
            break;
        }
        Listing = pa_context_get_source_info_list(context, &ListingRequest::Add, this);
        if (!Listing) {
            LogServer(context, "listing the inputs");
            return Reply(std::nullopt);
        }
        AskedUs = nowUs;
        return true;
    }

private:
    static void Add(pa_context *, const pa_source_info *info, int endOfList, void *self)
    {
        auto &request = *static_cast<ListingRequest *>(self);
        if (endOfList != 0) {
            request.Done = true;
            return;
        }
        // The monitors of the outputs hear the program itself, not a voice.
        if (info && info->monitor_of_sink == PA_INVALID_INDEX)
            request.Devices.append({QString::fromUtf8(info->name), QString::fromUtf8(info->description)});
    }

    bool Reply(std::optional<QList<SoundInputDevice>> devices)
    {
        ReleaseOperation(Listing);
        Answer(std::move(devices));
        return false;
    }

    InputsAnswer Answer;
    quint64 Attempt = 0;
    pa_operation *Listing = nullptr;
    qint64 AskedUs = 0;
    QList<SoundInputDevice> Devices;
    bool Done = false;
};

} // namespace

PulseDevices::PulseDevices() : Thread(std::make_unique<PulseThread>()) {}

PulseDevices::~PulseDevices() = default;

std::unique_ptr<AudioOutput> PulseDevices::OpenOutput(int sampleRate, int channels)
{
    return std::make_unique<PulseAudioOutput>(*Thread, sampleRate, channels);
}

std::unique_ptr<SoundInput> PulseDevices::NewMicrophone(const QString &device)
{
    return std::make_unique<PulseMicrophone>(*Thread, device);
}

void PulseDevices::ListInputs(InputsAnswer answer) { Thread->Submit(std::make_unique<ListingRequest>(std::move(answer))); }
