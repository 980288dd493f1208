/*
 * Turns frequencies and times into samples and shapes the finished buffers. Oscillators, noise,
 * drifts and filters carry state between calls, so an instance should serve one signal and be
 * called once per sample, in order; the envelopes depend on their arguments alone. The buffer
 * helpers then mix, fade, fold and scale whole renders, with peak scaling placed last because
 * later mixing would change the peak.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace sfx {

std::size_t toSamples(float seconds)
{
    return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * kSampleRate));
}

float midiToHz(float note)
{
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

namespace {

// Polynomial correction around a waveform step, removes most aliasing.
float polyBlep(float t, float dt)
{
    // Just after the wrap. At t = 0 this gives -1, which lifts a saw from -1 to 0, the middle of
    // its step. With dt = 0 neither branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

}  // namespace

float Osc::step(float hz, float& dt)
{
    // The cap of half a cycle per sample means one subtraction is enough to bring the phase back
    // below 1.
    dt = std::clamp(hz / kSampleRate, 0.0f, 0.5f);
    const float t = phase_;
    phase_ += dt;
    if (phase_ >= 1.0f)
        phase_ -= 1.0f;
    return t;
}

float Osc::sine(float hz)
{
    float dt;
    return std::sin(kTwoPi * step(hz, dt));
}

float Osc::saw(float hz)
{
    float dt;
    const float t = step(hz, dt);
    return 2.0f * t - 1.0f - polyBlep(t, dt);
}

float Osc::square(float hz, float width)
{
    float dt;
    const float t = step(hz, dt);
    float v = t < width ? 1.0f : -1.0f;
    v += polyBlep(t, dt);
    // Shifting the phase by `width` puts the falling edge at 0, where polyBlep() expects a step:
    // with width 0.35, t = 0.35 maps to 0.
    v -= polyBlep(std::fmod(t + 1.0f - width, 1.0f), dt);
    return v;
}

float Osc::triangle(float hz)
{
    float dt;
    const float t = step(hz, dt);
    // Runs from 1 at t = 0 to -1 at t = 0.5 and back. It has corners but no jumps, so no step
    // correction is applied.
    return 4.0f * std::fabs(t - 0.5f) - 1.0f;
}

float Noise::pink()
{
    const float w = white();
    b0_ = 0.99765f * b0_ + w * 0.0990460f;
    b1_ = 0.96300f * b1_ + w * 0.2965164f;
    b2_ = 0.57000f * b2_ + w * 1.0526913f;
    return (b0_ + b1_ + b2_ + w * 0.1848f) * 0.25f;
}

Drift::Drift(std::uint64_t seed, float hz)
{
    Rng rng(seed);
    const float ratios[3] = {0.61f, 1.0f, 1.73f};
    for (int i = 0; i < 3; ++i) {
        osc_[i] = Osc(rng.uniform());
        hz_[i] = hz * ratios[i] * rng.range(0.85f, 1.15f);
    }
}

float Drift::next()
{
    return (osc_[0].sine(hz_[0]) + osc_[1].sine(hz_[1]) + osc_[2].sine(hz_[2])) / 3.0f;
}

void Svf::setup(float hz, float q)
{
    // tan() grows without bound towards half the sample rate, hence the upper limit. The filter's
    // memory is left alone, so setup() can be called mid-signal.
    const float fc = std::clamp(hz, 10.0f, 0.45f * kSampleRate);
    const float g = std::tan(kPi * fc / kSampleRate);
    k_ = 1.0f / std::max(q, 0.05f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void OnePole::setup(float hz)
{
    coef_ = 1.0f - std::exp(-kTwoPi * hz / kSampleRate);
}

float OnePole::low(float x)
{
    z_ += coef_ * (x - z_);
    return z_;
}

float expDecay(float t, float tau)
{
    return t < 0.0f ? 0.0f : std::exp(-t / tau);
}

float adsr(float t, float attack, float decay, float sustain, float release, float length)
{
    auto held = [&](float u) {
        if (u < attack)
            return u / attack;
        if (u < attack + decay)
            return 1.0f - (1.0f - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < 0.0f)
        return 0.0f;
    if (t < length)
        return held(t);
    // Release starts from the level reached at `length`, so a note cut off early does not jump.
    // With a 0.25 s attack and length 0.1 it falls from 0.4.
    const float r = 1.0f - (t - length) / release;
    return r <= 0.0f ? 0.0f : held(length) * r;
}

float smoothStep(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float peakOf(const Buffer& b)
{
    float p = 0.0f;
    for (float v : b)
        p = std::max(p, std::fabs(v));
    return p;
}

void normalizePeak(Buffer& b, float peak)
{
    const float p = peakOf(b);
    if (p <= 0.0f)
        return;
    const float g = peak / p;
    for (float& v : b)
        v *= g;
}

void saturate(Buffer& b, float drive)
{
    normalizePeak(b, 1.0f);
    // Restores the peak to 1 after tanh. With drive 2, a sample of 0.5 rises to about 0.79 while 1
    // stays at 1. `drive` must not be zero.
    const float scale = 1.0f / std::tanh(drive);
    for (float& v : b)
        v = scale * std::tanh(drive * v);
}

void fadeIn(Buffer& b, float seconds)
{
    const std::size_t n = std::min(toSamples(seconds), b.size());
    for (std::size_t i = 0; i < n; ++i)
        b[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void fadeOut(Buffer& b, float seconds)
{
    const std::size_t n = std::min(toSamples(seconds), b.size());
    for (std::size_t i = 0; i < n; ++i)
        b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void addAt(Buffer& dst, const Buffer& src, std::size_t offset, float gain)
{
    for (std::size_t i = 0; i < src.size() && offset + i < dst.size(); ++i)
        dst[offset + i] += gain * src[i];
}

void addWrapped(Buffer& dst, const Buffer& src, std::size_t offset, float gain)
{
    // An empty target would make the modulo below divide by zero. Otherwise any offset or source
    // length folds in: with size 10 and offset 8, source sample 3 lands on index 1.
    if (dst.empty())
        return;
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[(offset + i) % dst.size()] += gain * src[i];
}

Buffer foldLoop(const Buffer& rendered, std::size_t length)
{
    length = std::min(length, rendered.size());
    Buffer out(rendered.begin(), rendered.begin() + static_cast<std::ptrdiff_t>(length));
    // Limited by both the spare material and the loop length, so the two reads below stay inside
    // `rendered`.
    const std::size_t fade = std::min(rendered.size() - length, length);
    for (std::size_t i = 0; i < fade; ++i) {
        const float w = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(fade);
        // At i = 0 the output is rendered[length], the sample that originally followed the end of
        // the loop. The squared weights sum to 1, which keeps the level of noise steady.
        out[i] = rendered[i] * std::sin(w) + rendered[length + i] * std::cos(w);
    }
    return out;
}

}  // namespace sfx
