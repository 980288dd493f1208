// Short one-shot effects: the ball kick, the UI click and the time-over horn.
#include <cmath>

#include "sounds.h"

namespace sfx {

Buffer ballKick()
{
    // A falling sine for the thump, a fast-decaying mid "pock" for the
    // leather and a millisecond of noise for the boot's contact click.
    Buffer out(toSamples(0.15f));
    Osc body;
    Osc pock;
    Noise noise(0x6B1C);
    Svf clickFilter;
    clickFilter.setup(3500.0f, 0.7f);
    Svf slapFilter;
    slapFilter.setup(1200.0f, 1.5f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float bodyHz = 75.0f + 140.0f * expDecay(t, 0.02f);
        const float n = noise.white();
        float v = body.sine(bodyHz) * expDecay(t, 0.04f);
        // The hollow ring of the inflated ball.
        v += 0.5f * pock.sine(330.0f) * expDecay(t, 0.014f);
        v += 0.6f * slapFilter.band(n) * expDecay(t, 0.006f);
        v += 0.5f * clickFilter.high(n) * expDecay(t, 0.0012f);
        out[i] = v;
    }
    fadeOut(out, 0.02f);
    normalizePeak(out);
    return out;
}

Buffer buttonClick()
{
    Buffer out(toSamples(0.05f));
    Osc tick;
    Osc knock;
    Noise noise(0xC11C);
    Svf filter;
    filter.setup(4000.0f, 0.8f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float v = tick.sine(2100.0f) * expDecay(t, 0.004f);
        v += 0.5f * knock.sine(850.0f) * expDecay(t, 0.008f);
        v += 0.6f * filter.band(noise.white()) * expDecay(t, 0.0008f);
        out[i] = v;
    }
    fadeOut(out, 0.01f);
    normalizePeak(out);
    return out;
}

Buffer timeOverHorn()
{
    // A stadium air horn: a B-flat major chord of detuned saws, a lowpass
    // that opens on the attack (the brassy "blat") and soft saturation.
    constexpr float kLength = 1.5f;
    constexpr float kRelease = 0.15f;
    const float notes[] = {46.0f, 53.0f, 58.0f, 62.0f};  // Bb2 F3 Bb3 D4
    const float detune[] = {0.9965f, 1.0035f};

    Buffer out(toSamples(kLength));
    Osc osc[4][2];
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // The pitch scoops up into tune as the air pressure builds.
        const float scoop = 1.0f - 0.03f * expDecay(t, 0.03f);
        float v = 0.0f;
        for (int n = 0; n < 4; ++n)
            for (int d = 0; d < 2; ++d)
                v += osc[n][d].saw(midiToHz(notes[n]) * detune[d] * scoop);
        if (i % 32 == 0)
            filter.setup(1700.0f + 2300.0f * expDecay(t - 0.02f, 0.08f) * smoothStep(0.0f, 0.02f, t), 1.1f);
        v = std::tanh(0.6f * filter.low(v));
        out[i] = v * adsr(t, 0.03f, 0.2f, 0.85f, kRelease, kLength - kRelease);
    }
    normalizePeak(out);
    return out;
}

}  // namespace sfx
