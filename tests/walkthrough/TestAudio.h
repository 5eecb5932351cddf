#pragma once

#include "platform/PlaybackClock.h"

#include <QFile>
#include <QProcess>
#include <QString>

#include <algorithm>

// Makes a WAV file (whatever the name) of a 440 Hz tone, mono at 22050 Hz, with sox.
inline bool MakeWav(const QString &path, double seconds)
{
    const QStringList tone{QStringLiteral("-n"),    QStringLiteral("-r"), QStringLiteral("22050"),
                           QStringLiteral("-c"),    QStringLiteral("1"),  QStringLiteral("-t"),
                           QStringLiteral("wav"),   path,                 QStringLiteral("synth"),
                           QString::number(seconds), QStringLiteral("sine"), QStringLiteral("440")};
    return QProcess::execute(QStringLiteral("sox"), tone) == 0;
}

// Makes a short MP3 of a tone with sox and lame.
inline bool MakeMp3(const QString &path, double seconds)
{
    const QString wav = path + QStringLiteral(".wav");
    if (!MakeWav(wav, seconds))
        return false;
    const bool made = QProcess::execute(QStringLiteral("lame"), {QStringLiteral("--quiet"), wav, path}) == 0;
    QFile::remove(wav);
    return made;
}

// Bytes that no decoder takes for an MP3 stream.
inline QByteArray NotAnMp3()
{
    QByteArray noise(4000, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919) % 251);
    return noise;
}

// Time that moves only when the test says so, ticking every 20 ms of it while the player asks.
class ManualClock : public PlaybackClock {
public:
    qint64 NowUs() const override { return Now; }
    void StartTicking() override { Ticking = true; }
    void StopTicking() override { Ticking = false; }

    void Advance(qint64 us, qint64 tickUs = 20'000)
    {
        while (us > 0) {
            const qint64 step = std::min(us, tickUs);
            Now += step;
            us -= step;
            if (Ticking)
                emit Tick();
        }
    }

    qint64 Now = 1'000'000;
    bool Ticking = false;
};
