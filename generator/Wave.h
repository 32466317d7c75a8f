#pragma once
// A tiny synthesiser for interface sounds and tunes: mono 16-bit PCM.
#include <QByteArray>
#include <cstdint>
#include <vector>

namespace gen {

inline constexpr int SampleRate = 22050;

// Samples in -1..1, appended and mixed by the sound writers.
using Samples = std::vector<float>;

// A wave file (RIFF, PCM, mono, 16 bit) of the samples, clipped to -1..1.
QByteArray waveFile(const Samples &samples, int sampleRate = SampleRate);

// A deterministic noise source, so that generated files never change.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float next(); // uniform in -1..1

private:
    std::uint32_t state_;
};

// A tone of `seconds` that glides from f0 to f1 Hz with a soft attack and an
// exponential decay, mixed into `out` from `start` seconds on.
void addTone(Samples &out, double start, double seconds, double f0, double f1, double volume, double decay = 6.0);
// Filtered noise with the same envelope, for swishes.
void addSwish(Samples &out, double start, double seconds, double volume, std::uint32_t seed, double brightness);

} // namespace gen
