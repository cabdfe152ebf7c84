// SPDX-FileCopyrightText: 2026 Ombrano developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audiobeep.h"

#include "logging.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <cmath>
#include <numbers>

QList<float> toneSamples(int sampleRate, int frequencyHz, int durationMs)
{
    const int count = int(qint64(sampleRate) * qMax(0, durationMs) / 1000);
    const int fade = qMin(count / 2, sampleRate * 5 / 1000);
    const double step = 2 * std::numbers::pi * frequencyHz / sampleRate;
    QList<float> samples(count);
    for (int i = 0; i < count; ++i) {
        const int edge = qMin(i, count - 1 - i);
        const double envelope = edge < fade ? double(edge) / fade : 1.0;
        samples[i] = float(envelope * std::sin(step * i));
    }
    return samples;
}

namespace {

constexpr float volume = 0.5f;
// How much sound the audio system may hold ahead, and the silence after each
// tone that outlasts it.
constexpr int queueMs = 100;
constexpr int silenceMs = 250;

template<class Sample> void appendSample(QByteArray &bytes, Sample sample)
{
    bytes.append(reinterpret_cast<const char *>(&sample), sizeof sample);
}

// The samples in the output's own format, the same on every channel.
QByteArray pcm(const QAudioFormat &format, const QList<float> &samples)
{
    QByteArray bytes;
    bytes.reserve(samples.size() * format.bytesPerFrame());
    for (const float sample : samples) {
        const float value = sample * volume;
        for (int channel = 0; channel < format.channelCount(); ++channel) {
            switch (format.sampleFormat()) {
            case QAudioFormat::UInt8:
                appendSample(bytes, quint8(qRound(128 + value * 127)));
                break;
            case QAudioFormat::Int16:
                appendSample(bytes, qint16(qRound(value * 32767)));
                break;
            case QAudioFormat::Int32:
                appendSample(bytes, qint32(qRound64(double(value) * 2147483647.0)));
                break;
            case QAudioFormat::Float:
                appendSample(bytes, value);
                break;
            default:
                return {};
            }
        }
    }
    return bytes;
}

} // namespace

// Plays the tones one after another without holding up the caller.
class AudioBeep::Player : public QObject
{
public:
    Player() : m_buffer(std::make_unique<QBuffer>()) { }
    ~Player() override
    {
        if (m_sink)
            m_sink->stop();
    }

    void beep(int frequencyHz, int durationMs)
    {
        const Tone tone {frequencyHz, durationMs};
        if (m_playing) {
            m_waiting.append(tone);
            return;
        }
        play(tone);
    }

private:
    struct Tone {
        int frequencyHz;
        int durationMs;
    };
    void play(const Tone &tone);
    void fallBack();
    void onStateChanged(QAudio::State state);

    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_buffer;
    QList<Tone> m_waiting;
    bool m_playing = false;
};

AudioBeep::AudioBeep() : m_player(std::make_unique<Player>())
{ }

AudioBeep::~AudioBeep() = default;

void AudioBeep::beep(int frequencyHz, int durationMs)
{
    m_player->beep(frequencyHz, durationMs);
}

void AudioBeep::Player::play(const Tone &tone)
{
    // The audio system is asked only once something beeps, so a program
    // that never beeps never starts it.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        QApplication::beep();
        return;
    }
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    if (!m_sink || m_sink->format() != format || m_sink->error() != QAudio::NoError) {
        m_sink = std::make_unique<QAudioSink>(device, format);
        connect(m_sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) { onStateChanged(state); });
    }
    m_buffer->close();
    // The sink says it has run dry when the audio system has taken the last
    // bytes, not when they have been heard, and stopping it then drops what
    // is still queued; trailing silence longer than that queue keeps the
    // whole tone audible.
    m_sink->setBufferSize(format.bytesForDuration(queueMs * 1000));
    QList<float> samples = toneSamples(format.sampleRate(), tone.frequencyHz, tone.durationMs);
    samples.resize(samples.size() + format.sampleRate() * silenceMs / 1000);
    m_buffer->setData(pcm(format, samples));
    m_buffer->open(QIODevice::ReadOnly);
    m_playing = true;
    m_sink->start(m_buffer.get());
    if (m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError)
        fallBack();
}

// The output failed: the bell rings for this tone and every waiting one.
void AudioBeep::Player::fallBack()
{
    if (!m_playing)
        return;
    m_playing = false;
    qCWarning(lcOmbrano) << "the tone cannot be played, error" << m_sink->error();
    const qsizetype tones = 1 + m_waiting.size();
    m_waiting.clear();
    for (qsizetype i = 0; i < tones; ++i)
        QApplication::beep();
}

void AudioBeep::Player::onStateChanged(QAudio::State state)
{
    if (state == QAudio::StoppedState && m_sink->error() != QAudio::NoError
        && m_sink->error() != QAudio::UnderrunError) {
        fallBack();
        return;
    }
    if (state != QAudio::IdleState)
        return;
    // The tone has been played out; the sink is stopped, and the next tone
    // started, once this handler has returned to the sink.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_playing = false;
            m_sink->stop();
            if (!m_waiting.isEmpty())
                play(m_waiting.takeFirst());
        },
        Qt::QueuedConnection);
}
