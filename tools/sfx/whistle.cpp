// Referee whistles: a pea whistle's tone near 3 kHz with the trill the
// rolling pea gives it, frequency and amplitude wobbling about 30 times a
// second.
#include <cmath>

#include "sounds.h"

namespace sfx {

namespace {

constexpr float kRelease = 0.06f;

// Adds one blast of `seconds` (plus its short release) at `start`.
void addBlast(Buffer& out, float start, float seconds, float baseHz, std::uint64_t seed)
{
    Rng rng(seed);
    Osc tone(rng.uniform());
    Osc trill(rng.uniform());
    Drift rateDrift(rng.next(), 3.0f);
    Noise breath(rng.next());
    Svf breathFilter;
    breathFilter.setup(baseHz, 6.0f);
    Svf airFilter;
    airFilter.setup(5000.0f, 0.7f);

    const std::size_t first = toSamples(start);
    const std::size_t count = toSamples(seconds + kRelease);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // The trill is a little irregular: the pea never rolls evenly.
        const float m = trill.sine(30.0f * (1.0f + 0.12f * rateDrift.next()));
        // Depth grows as the pea starts rolling after the onset.
        const float depth = smoothStep(0.0f, 0.06f, t);
        // Pitch rises into the note as pressure builds and sags as it stops.
        const float onset = 1.0f - 0.07f * expDecay(t, 0.025f);
        const float tail = 1.0f - 0.05f * smoothStep(seconds, seconds + kRelease, t);
        const float hz = baseHz * onset * tail * (1.0f + 0.045f * depth * m);
        const float sine = tone.sine(hz);
        // Slight 2nd harmonic from the whistle's edge tone.
        const float v = sine + 0.15f * (2.0f * sine * sine - 1.0f);
        const float am = 1.0f - depth * 0.45f * (0.5f + 0.5f * m);
        const float b = breath.white();
        const float air = 0.35f * breathFilter.band(b) + 0.04f * airFilter.high(b);
        const float env = adsr(t, 0.015f, 0.05f, 0.9f, kRelease, seconds);
        out[first + i] += env * (am * v + air);
    }
}

}  // namespace

Buffer whistleEnd()
{
    Buffer out(toSamples(1.6f));
    addBlast(out, 0.0f, 1.6f - kRelease, 2950.0f, 0x3E1D);
    normalizePeak(out);
    return out;
}

Buffer whistleKickoff()
{
    Buffer out(toSamples(0.25f + 0.15f + 0.25f + kRelease));
    addBlast(out, 0.0f, 0.25f, 3050.0f, 0x4B01);
    addBlast(out, 0.40f, 0.25f, 3000.0f, 0x4B02);
    normalizePeak(out);
    return out;
}

Buffer whistleRestart()
{
    Buffer out(toSamples(0.4f));
    addBlast(out, 0.0f, 0.4f - kRelease, 3000.0f, 0x5E57);
    normalizePeak(out);
    return out;
}

}  // namespace sfx
