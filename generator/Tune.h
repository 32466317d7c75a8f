#pragma once
// A little music-box band for the background music: a melody voice with a
// plucked, bell-like tone and a soft bass, rendered so that the end of the
// tune leads straight back into its start (the program loops it).
#include "Wave.h"

#include <vector>

namespace gen {

struct Note {
    int pitch;    // MIDI note number; 0 is a rest
    double beats;
};

struct Voice {
    std::vector<Note> notes;
    double volume = 0.5;
    double startBeat = 0; // a round's second voice enters later
};

struct Tune {
    double beatsPerMinute = 120;
    int beatsPerBar = 4;
    std::vector<Voice> melodies;
    // One chord root (MIDI) per bar; the bass plays it on the first beat
    // and its fifth half-way through the bar.
    std::vector<int> bassRoots;
    int repeats = 1; // the whole tune is played this many times
};

// The tune's samples: exactly as long as its bars, with the ringing tail of
// the last notes folded back onto the start, so a loop has no gap or click.
Samples renderTune(const Tune &tune);

} // namespace gen
