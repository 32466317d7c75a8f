#include "Tune.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gen {

namespace {

double frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A plucked tone: a few harmonics that die away at different speeds, which
// sounds like a music box or a soft marimba.
void addPluck(Samples &out, std::size_t start, double seconds, double hz, double volume, double brightness)
{
    const auto count = static_cast<std::size_t>(seconds * SampleRate);
    const double attack = 0.008 * SampleRate; // soft enough not to click
    // The envelopes are exponentials, advanced by one factor per sample.
    const double fallStep = std::exp(-3.2 / (seconds * SampleRate));
    const double secondStep = std::exp(-6.0 / SampleRate), thirdStep = std::exp(-9.0 / SampleRate);
    double fall = 1, second = brightness * 0.45, third = brightness * 0.2;
    // The phase turns as a unit vector rotated once per sample; the second
    // and third harmonics follow from it without calling sin at all.
    const double w = 2 * M_PI * hz / SampleRate;
    const double turnCos = std::cos(w), turnSin = std::sin(w);
    double x = 1, y = 0; // cos and sin of the phase
    for (std::size_t i = 0; i < count; ++i) {
        const double rise = double(i) < attack ? double(i) / attack : 1.0;
        const double release = i + 200 > count ? double(count - i) / 200 : 1.0;
        const double s = y + second * 2 * y * x + third * y * (3 - 4 * y * y);
        out[(start + i) % out.size()] += static_cast<float>(volume * rise * fall * release * s);
        fall *= fallStep;
        second *= secondStep;
        third *= thirdStep;
        const double nx = x * turnCos - y * turnSin;
        y = x * turnSin + y * turnCos;
        x = nx;
    }
}

} // namespace

Samples renderTune(const Tune &tune)
{
    const double secondsPerBeat = 60.0 / tune.beatsPerMinute;
    const double beatsPerPass = double(tune.bassRoots.size()) * tune.beatsPerBar;
    const double totalBeats = beatsPerPass * tune.repeats;
    Samples out(static_cast<std::size_t>(std::lround(totalBeats * secondsPerBeat * SampleRate)), 0.0f);
    if (out.empty())
        throw std::runtime_error("a tune needs at least one bar");
    auto sampleAt = [&](double beat) {
        return static_cast<std::size_t>(std::lround(beat * secondsPerBeat * SampleRate)) % out.size();
    };
    for (int pass = 0; pass < tune.repeats; ++pass) {
        const double passStart = pass * beatsPerPass;
        for (const Voice &voice : tune.melodies) {
            double beat = passStart + voice.startBeat;
            for (const Note &note : voice.notes) {
                if (note.pitch > 0) {
                    // Notes ring a little longer than written, like a plucked string.
                    const double ring = std::max(0.35, note.beats * secondsPerBeat * 1.6);
                    addPluck(out, sampleAt(beat), ring, frequency(note.pitch), voice.volume, 1.0);
                }
                beat += note.beats;
            }
        }
        for (std::size_t bar = 0; bar < tune.bassRoots.size(); ++bar) {
            const double barStart = passStart + double(bar) * tune.beatsPerBar;
            const int root = tune.bassRoots[bar];
            const double half = tune.beatsPerBar / 2.0;
            const double ring = half * secondsPerBeat * 1.2;
            addPluck(out, sampleAt(barStart), ring, frequency(root), 0.28, 0.3);
            if (tune.beatsPerBar == 3) { // a waltz: root, fifth, octave
                addPluck(out, sampleAt(barStart + 1), ring * 0.6, frequency(root + 7), 0.16, 0.3);
                addPluck(out, sampleAt(barStart + 2), ring * 0.6, frequency(root + 12), 0.14, 0.3);
            } else {
                addPluck(out, sampleAt(barStart + half), ring, frequency(root + 7), 0.2, 0.3);
            }
        }
    }
    // Loud enough, never clipped.
    float peak = 0;
    for (float s : out)
        peak = std::max(peak, std::abs(s));
    if (peak > 0)
        for (float &s : out)
            s *= 0.8f / peak;
    return out;
}

} // namespace gen
