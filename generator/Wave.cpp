/*
 * Turns float samples into a mono 16-bit PCM wave file, and mixes synthesised tones and noise
 * swishes into sample buffers. addTone and addSwish grow the buffer as needed and add into it, so
 * several calls layer their sounds; waveFile then clamps and quantises the sum. Noise supplies a
 * repeatable sequence from its seed, and envelope shapes each tone's attack, release and decay.
 */
#include "Wave.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace gen {

namespace {

void appendLe32(QByteArray &b, std::uint32_t v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    b.append(bytes, 4);
}

void appendLe16(QByteArray &b, std::uint16_t v)
{
    char bytes[2];
    qToLittleEndian(v, bytes);
    b.append(bytes, 2);
}

void ensureLength(Samples &out, size_t n)
{
    if (out.size() < n)
        out.resize(n, 0.0f);
}

double envelope(double t, double seconds, double decay)
{
    // Attack and release are capped at a quarter of the tone, so a 0.02 s tone gets 0.005 s for
    // each rather than overlapping ramps.
    const double attack = std::min(0.005, seconds / 4);
    const double a = t < attack ? t / attack : 1.0;
    const double release = std::min(0.01, seconds / 4);
    const double r = t > seconds - release ? std::max(0.0, (seconds - t) / release) : 1.0;
    return a * r * std::exp(-decay * t / seconds);
}

} // namespace

QByteArray waveFile(const Samples &samples, int sampleRate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray b;
    b.reserve(static_cast<qsizetype>(44 + dataBytes));
    b.append("RIFF");
    // The RIFF size counts everything after its own 8 bytes: the 36 header bytes that follow, plus
    // the data.
    appendLe32(b, 36 + dataBytes);
    b.append("WAVEfmt ");
    appendLe32(b, 16);
    appendLe16(b, 1); // PCM
    appendLe16(b, 1); // mono
    appendLe32(b, static_cast<std::uint32_t>(sampleRate));
    appendLe32(b, static_cast<std::uint32_t>(sampleRate * 2));
    appendLe16(b, 2);
    appendLe16(b, 16);
    b.append("data");
    appendLe32(b, dataBytes);
    for (float s : samples) {
        const float c = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 maps 1.0 to 32767 and -1.0 to -32767; the signed value is cast to
        // unsigned so that its bytes are written unchanged.
        appendLe16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    return b;
}

float Noise::next()
{
    // xorshift32: tiny, fast and the same on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^32 - 1 maps the state onto 0..1, which is then stretched to -1..1.
    return static_cast<float>(state_ / 4294967295.0 * 2.0 - 1.0);
}

void addTone(Samples &out, double start, double seconds, double f0, double f1, double volume, double decay)
{
    const auto first = static_cast<size_t>(std::lround(start * SampleRate));
    const auto count = static_cast<size_t>(std::lround(seconds * SampleRate));
    ensureLength(out, first + count);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // The pitch glides linearly, and the phase is accumulated sample by sample rather than
        // computed as f times t, so the glide has no jumps.
        const double f = f0 + (f1 - f0) * (t / seconds);
        phase += 2 * M_PI * f / SampleRate;
        // A touch of the second harmonic makes the tone rounder than a bare sine.
        const double s = std::sin(phase) + 0.25 * std::sin(2 * phase);
        out[first + i] += static_cast<float>(volume * envelope(t, seconds, decay) * s / 1.25);
    }
}

void addSwish(Samples &out, double start, double seconds, double volume, std::uint32_t seed, double brightness)
{
    Noise noise(seed);
    const auto first = static_cast<size_t>(std::lround(start * SampleRate));
    const auto count = static_cast<size_t>(std::lround(seconds * SampleRate));
    ensureLength(out, first + count);
    double low = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        low += brightness * (noise.next() - low); // one-pole low-pass
        // Rise and fall like a brush stroke.
        const double shape = std::sin(M_PI * t / seconds);
        out[first + i] += static_cast<float>(volume * shape * low);
    }
}

} // namespace gen
