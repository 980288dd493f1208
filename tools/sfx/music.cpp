// The menu tune: 16 bars of I-V-vi-IV in C major at 120 bpm with drums,
// bass, off-beat chord stabs, a soft pad and a lead melody. Every note is
// added with wrap-around, so whatever rings past the last bar sounds at the
// head and the loop is seamless by construction.
#include <cmath>
#include <vector>

#include "sounds.h"

namespace sfx {

namespace {

constexpr float kBeatSeconds = 60.0f / kMusicBpm;

// Positions are converted from the absolute beat, so rounding does not build up over the tune. At
// 120 bpm beat 2.5 is 1.25 s, sample 55125.
std::size_t beatToSample(float beat)
{
    return toSamples(beat * kBeatSeconds);
}

// Calls `voice` once per sample in time order. The voices below rely on that: they advance
// captured oscillators, filters and counters on each call, and `t` only drives their envelopes.
Buffer render(float seconds, auto&& voice)
{
    Buffer out(toSamples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = voice(static_cast<float>(i) / kSampleRate);
    // A half-millisecond ramp keeps every onset click-free.
    fadeIn(out, 0.0005f);
    // Takes the last 3 ms down to zero, which matters for voices whose decay is cut short: an open
    // hat is still at about 6% of its starting level after 0.3 s.
    fadeOut(out, 0.003f);
    return out;
}

Buffer drumKick()
{
    Osc osc;
    Noise noise(0xD001);
    return render(0.35f, [&](float t) {
        const float hz = 48.0f + 100.0f * expDecay(t, 0.03f);
        return osc.sine(hz) * expDecay(t, 0.12f) + 0.3f * noise.white() * expDecay(t, 0.002f);
    });
}

Buffer drumSnare()
{
    Osc low, high;
    Noise noise(0xD002);
    Svf filter;
    filter.setup(3200.0f, 0.6f);
    return render(0.25f, [&](float t) {
        const float tone = 0.5f * low.sine(185.0f) * expDecay(t, 0.04f) + 0.25f * high.sine(330.0f) * expDecay(t, 0.03f);
        return tone + filter.bandUnity(noise.white()) * expDecay(t, 0.07f);
    });
}

Buffer drumHat(bool open)
{
    Noise noise(open ? 0xD004 : 0xD003);
    Svf filter;
    filter.setup(7500.0f, 0.7f);
    const float tau = open ? 0.11f : 0.018f;
    return render(open ? 0.3f : 0.08f, [&](float t) { return filter.high(noise.white()) * expDecay(t, tau); });
}

// The extra 0.05 s equals the release passed to adsr(), so the envelope has room to reach zero.
// Change the two together.
Buffer bassNote(float note, float seconds)
{
    const float hz = midiToHz(note);
    Osc saw, sub;
    Svf filter;
    std::size_t n = 0;
    return render(seconds + 0.05f, [&](float t) {
        // Cutoff is refreshed every 32 samples, about 0.7 ms, to avoid a tan() per sample. The
        // test must pass at n = 0, because a filter that was not set up has zero coefficients and
        // its lowpass outputs silence.
        if (n++ % 32 == 0)
            filter.setup(280.0f + 900.0f * expDecay(t, 0.07f), 1.3f);
        const float v = saw.saw(hz) + 0.6f * sub.sine(hz);
        return filter.low(v) * adsr(t, 0.004f, 0.12f, 0.7f, 0.05f, seconds);
    });
}

Buffer chordStab(float note)
{
    const float hz = midiToHz(note);
    Osc osc;
    Svf filter;
    std::size_t n = 0;
    return render(0.25f, [&](float t) {
        if (n++ % 32 == 0)
            filter.setup(900.0f + 1800.0f * expDecay(t, 0.05f), 0.9f);
        return filter.low(osc.square(hz, 0.35f)) * expDecay(t, 0.09f);
    });
}

// Two saws 0.6% apart beat slowly against each other, about 1.6 times a second at middle C. The
// 0.4 s tail matches the release.
Buffer padNote(float note, float seconds)
{
    const float hz = midiToHz(note);
    Osc a, b;
    Svf filter;
    filter.setup(1100.0f, 0.7f);
    return render(seconds + 0.4f, [&](float t) {
        const float v = a.saw(hz * 0.997f) + b.saw(hz * 1.003f);
        return filter.low(v) * adsr(t, 0.25f, 0.5f, 0.8f, 0.4f, seconds);
    });
}

Buffer leadNote(float note, float seconds)
{
    const float hz = midiToHz(note);
    Osc square, tri, vibrato;
    Svf filter;
    filter.setup(3800.0f, 0.8f);
    return render(seconds + 0.08f, [&](float t) {
        // Vibrato fades in between 0.12 s and 0.3 s, so short notes stay nearly straight and long
        // ones reach the full 0.4% swing.
        const float depth = 0.004f * smoothStep(0.12f, 0.3f, t);
        const float f = hz * (1.0f + depth * vibrato.sine(5.5f));
        const float v = 0.55f * square.square(f) + 0.8f * tri.triangle(f);
        return filter.low(v) * adsr(t, 0.005f, 0.08f, 0.7f, 0.08f, seconds);
    });
}

// `beat` is the start within the bar and `beats` the length, both in quarter notes; `midi` is the
// pitch.
struct Note {
    float beat, beats, midi;
};

using Bar = std::vector<Note>;

// C, G, Am, F.
constexpr float kRoots[4] = {36.0f, 43.0f, 45.0f, 41.0f};
// Rows follow the chord order of kRoots and are picked by bar % 4. The voicings sit close
// together: from C to G, 67 stays while 60 and 64 drop to 59 and 62.
constexpr float kStabs[4][3] = {{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}};
constexpr float kPads[4][3] = {{48, 55, 64}, {47, 55, 62}, {45, 52, 60}, {45, 53, 60}};

// E5=76 G5=79 A5=81 B5=83 C6=84 D6=86; D5=74 C5=72 F5=77.
const std::vector<Bar> kMelody = {
    {{0, .5f, 76}, {.5f, .5f, 79}, {1, 1, 84}, {2, .5f, 83}, {2.5f, .5f, 81}, {3, 1, 79}},
    {{0, .5f, 74}, {.5f, .5f, 79}, {1, 1, 83}, {2, .5f, 81}, {2.5f, .5f, 79}, {3, 1, 74}},
    {{0, .5f, 72}, {.5f, .5f, 76}, {1, 1, 81}, {2, .5f, 79}, {2.5f, .5f, 76}, {3, .5f, 72}, {3.5f, .5f, 76}},
    {{0, 1.5f, 77}, {1.5f, .5f, 76}, {2, .5f, 74}, {2.5f, .5f, 72}, {3, 1, 74}},
    {{0, .5f, 76}, {.5f, .5f, 79}, {1, 1, 84}, {2, .5f, 86}, {2.5f, .5f, 84}, {3, 1, 79}},
    {{0, 1, 83}, {1, .5f, 81}, {1.5f, .5f, 79}, {2, 1, 74}, {3, 1, 79}},
    {{0, .5f, 81}, {.5f, .5f, 79}, {1, .5f, 76}, {1.5f, .5f, 79}, {2, 1, 81}, {3, 1, 84}},
    {{0, 1, 81}, {1, .5f, 79}, {1.5f, .5f, 77}, {2, 1, 76}, {3, 1, 74}},
};

// The second time round the last two bars climb back to the top.
const std::vector<Bar> kEnding = {
    {{0, .5f, 84}, {.5f, .5f, 83}, {1, .5f, 81}, {1.5f, .5f, 76}, {2, 1, 81}, {3, 1, 83}},
    {{0, 1, 84}, {1, .5f, 81}, {1.5f, .5f, 77}, {2, 2, 79}},
};

}  // namespace

// Lays each bar's parts into one 64-beat buffer, 32 s long. Bars 0 to 7 play kMelody, bars 8 to 13
// repeat its first six phrases, and bars 14 and 15 take kEnding.
Buffer menuMusic()
{
    constexpr int kBeats = kMusicBars * kMusicBeatsPerBar;
    // The length must be exactly the whole bars, since addWrapped() uses the buffer size as the
    // loop point.
    Buffer out(beatToSample(static_cast<float>(kBeats)));

    // Drum hits are identical each time, so they are rendered once and mixed in repeatedly.
    const Buffer kick = drumKick();
    const Buffer snare = drumSnare();
    const Buffer hat = drumHat(false);
    const Buffer openHat = drumHat(true);

    for (int bar = 0; bar < kMusicBars; ++bar) {
        const float b0 = static_cast<float>(bar * kMusicBeatsPerBar);
        const int chord = bar % 4;
        // True for bars 7 and 15, the last of each eight-bar half.
        const bool fill = bar % 8 == 7;

        // Drums.
        addWrapped(out, kick, beatToSample(b0), 0.8f);
        addWrapped(out, kick, beatToSample(b0 + 2), 0.8f);
        if (bar % 2 == 1)
            addWrapped(out, kick, beatToSample(b0 + 2.5f), 0.6f);
        addWrapped(out, snare, beatToSample(b0 + 1), 0.5f);
        addWrapped(out, snare, beatToSample(b0 + 3), 0.5f);
        if (fill) {
            // The fill grows towards the next bar: gains 0.275, 0.35 and 0.425 on the three
            // sixteenths after the beat-3 snare.
            for (float s : {3.25f, 3.5f, 3.75f})
                addWrapped(out, snare, beatToSample(b0 + s), 0.2f + 0.3f * (s - 3.0f));
        }
        // Eighth-note hats, louder off the beat than on it. The last one opens, except in fill
        // bars, where the snare run leads out instead.
        for (int e = 0; e < 8; ++e) {
            const float at = b0 + 0.5f * static_cast<float>(e);
            if (e == 7 && !fill)
                addWrapped(out, openHat, beatToSample(at), 0.13f);
            else
                addWrapped(out, hat, beatToSample(at), e % 2 ? 0.16f : 0.09f);
        }

        // Bass: root eighths with an octave jump and a fifth at the end.
        const float bassSteps[8] = {0, 0, 12, 0, 0, 0, 12, 7};
        // Each note is held 0.225 s and released over 0.05 s, so it overlaps the next eighth by 25
        // ms and the line has no gaps.
        for (int e = 0; e < 8; ++e)
            addWrapped(out, bassNote(kRoots[chord] + bassSteps[e], 0.45f * kBeatSeconds),
                       beatToSample(b0 + 0.5f * static_cast<float>(e)), 0.32f);

        // Chords: off-beat stabs over a quiet pad.
        for (int beat = 0; beat < 4; ++beat)
            for (float note : kStabs[chord])
                addWrapped(out, chordStab(note), beatToSample(b0 + static_cast<float>(beat) + 0.5f), 0.09f);
        // The pad holds the full bar, and its release rings under the next bar's attack; the last
        // bar's release wraps to bar 0.
        for (float note : kPads[chord])
            addWrapped(out, padNote(note, 4.0f * kBeatSeconds), beatToSample(b0), 0.035f);

        // Melody with a dotted-eighth echo.
        const Bar& phrase = bar >= 14 ? kEnding[static_cast<std::size_t>(bar - 14)] : kMelody[static_cast<std::size_t>(bar % 8)];
        for (const Note& n : phrase) {
            // One render serves the note and both echoes, each about a third as loud as the one
            // before. The final note starts at beat 62, so its echoes at 62.75 and 63.5 ring past
            // beat 64 into the head.
            const Buffer note = leadNote(n.midi, n.beats * kBeatSeconds * 0.9f);
            addWrapped(out, note, beatToSample(b0 + n.beat), 0.28f);
            addWrapped(out, note, beatToSample(b0 + n.beat + 0.75f), 0.09f);
            addWrapped(out, note, beatToSample(b0 + n.beat + 1.5f), 0.03f);
        }
    }
    // The part gains above set only the balance, as the finished mix is rescaled here as a whole.
    normalizePeak(out);
    return out;
}

}  // namespace sfx
