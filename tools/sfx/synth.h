// Building blocks for the game's sound set: oscillators, seeded noise,
// envelopes, filters and buffer helpers. Everything is deterministic, so the
// generated WAV files are byte-identical from one build to the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sfx {

constexpr int kSampleRate = 44100;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;
// Every sound is normalised to this peak (-3 dBFS): loud, with headroom.
constexpr float kTargetPeak = 0.7079f;

using Buffer = std::vector<float>;

std::size_t toSamples(float seconds);
float midiToHz(float note);

// splitmix64: tiny, fast and the same on every platform (unlike the
// standard distributions, whose output is implementation-defined).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, 1)
    float uniform() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
    // [lo, hi)
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    float bipolar() { return range(-1.0f, 1.0f); }
    bool chance(float p) { return uniform() < p; }

private:
    std::uint64_t state_;
};

// Phase-accumulator oscillator; the frequency may change every sample.
class Osc {
public:
    explicit Osc(float phase = 0.0f) : phase_(phase) {}
    float sine(float hz);
    float saw(float hz);  // band-limited with polyBLEP
    float square(float hz, float width = 0.5f);
    float triangle(float hz);

private:
    float step(float hz, float& dt);  // returns the phase before advancing
    float phase_;
};

// White and pink noise from a fixed seed.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : rng_(seed) {}
    float white() { return rng_.bipolar(); }
    float pink();  // Paul Kellet's economy filter, roughly -3 dB/octave

private:
    Rng rng_;
    float b0_ = 0.0f, b1_ = 0.0f, b2_ = 0.0f;
};

// Slowly wandering value in [-1, 1] around `hz`: three sines of unrelated
// rates and random phases. Used for pitch drift and level wander.
class Drift {
public:
    Drift(std::uint64_t seed, float hz);
    float next();

private:
    Osc osc_[3];
    float hz_[3];
};

// Topology-preserving state-variable filter: stable while its cutoff moves,
// which the formant voices need. Call setup() whenever the cutoff changes.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    void setup(float hz, float q);
    Out process(float x)
    {
        const float v3 = x - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }
    float low(float x) { return process(x).low; }
    float band(float x) { return process(x).band; }
    float high(float x) { return process(x).high; }
    // Bandpass scaled to unity gain at the centre, whatever the Q.
    float bandUnity(float x) { return k_ * process(x).band; }

private:
    float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f, k_ = 1.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

class OnePole {
public:
    void setup(float hz);
    float low(float x);
    float high(float x) { return x - low(x); }

private:
    float coef_ = 1.0f;
    float z_ = 0.0f;
};

// Envelopes as pure functions of time in seconds (0 before the start).
float expDecay(float t, float tau);
// Linear attack, linear decay to `sustain`, release starting at `length`.
float adsr(float t, float attack, float decay, float sustain, float release, float length);
float smoothStep(float edge0, float edge1, float x);

// Buffer helpers.
float peakOf(const Buffer& b);
void normalizePeak(Buffer& b, float peak = kTargetPeak);
// Scales the peak to 1, then rounds off the rare noise peaks with tanh so a
// crowd can sit louder under the same peak.
void saturate(Buffer& b, float drive);
void fadeIn(Buffer& b, float seconds);
void fadeOut(Buffer& b, float seconds);
// Adds src at offset; whatever runs past the end is dropped.
void addAt(Buffer& dst, const Buffer& src, std::size_t offset, float gain = 1.0f);
// Adds src at offset, wrapping past the end to the start: notes that ring
// over the loop point reappear at its head, so the loop has no seam.
void addWrapped(Buffer& dst, const Buffer& src, std::size_t offset, float gain = 1.0f);
// Cuts `rendered` to `length` samples and crossfades what lies past `length`
// over the head (equal power, for noise-like material). The last sample then
// leads straight into the first one.
Buffer foldLoop(const Buffer& rendered, std::size_t length);

}  // namespace sfx
