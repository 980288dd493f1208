// Crowd sounds: many detuned voices, each a buzzing glottal source through
// three formant bandpasses, over a bed of band-passed noise for the voices
// too far away to tell apart.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "sounds.h"

namespace sfx {

namespace {

struct Vowel {
    float f1, f2, f3;
};

constexpr Vowel kAh{780.0f, 1200.0f, 2500.0f};
constexpr Vowel kAe{700.0f, 1650.0f, 2450.0f};
constexpr Vowel kEh{580.0f, 1750.0f, 2550.0f};
constexpr Vowel kEe{320.0f, 2250.0f, 2900.0f};
constexpr Vowel kOh{500.0f, 850.0f, 2450.0f};
constexpr Vowel kOo{350.0f, 700.0f, 2350.0f};
constexpr Vowel kUh{620.0f, 1200.0f, 2550.0f};
constexpr Vowel kSpeech[] = {kAh, kAe, kEh, kEe, kOh, kOo, kUh};
constexpr Vowel kCheer[] = {kAh, kAh, kAh, kAe, kEh, kOh};

Vowel mix(const Vowel& a, const Vowel& b, float w)
{
    return {a.f1 + (b.f1 - a.f1) * w, a.f2 + (b.f2 - a.f2) * w, a.f3 + (b.f3 - a.f3) * w};
}

Vowel scaled(const Vowel& v, float s)
{
    return {v.f1 * s, v.f2 * s, v.f3 * s};
}

constexpr std::size_t kControlStep = 32;  // samples between filter updates

class Voice {
public:
    // `jitter` is the depth of the voice's pitch wobble: shouting voices
    // waver more than chatting ones.
    Voice(std::uint64_t seed, float jitter, float breathiness)
        : rng_(seed),
          glottis_(rng_.uniform()),
          aspiration_(rng_.next()),
          jitter_(rng_.next(), 5.0f),
          jitterDepth_(jitter),
          breathiness_(breathiness)
    {
    }

    float next(float f0, const Vowel& v)
    {
        if (counter_++ % kControlStep == 0) {
            wobble_ = 1.0f + jitterDepth_ * jitter_.next();
            // Bandwidths of roughly 110, 140 and 200 Hz: wide enough that
            // no single voice's harmonics ring out of the crowd.
            formant_[0].setup(v.f1, v.f1 / 110.0f);
            formant_[1].setup(v.f2, v.f2 / 140.0f);
            formant_[2].setup(v.f3, v.f3 / 200.0f);
        }
        const float src = glottis_.saw(f0 * wobble_) + breathiness_ * aspiration_.white();
        return formant_[0].bandUnity(src) + 0.5f * formant_[1].bandUnity(src) +
               0.25f * formant_[2].bandUnity(src);
    }

private:
    Rng rng_;
    Osc glottis_;
    Noise aspiration_;
    Drift jitter_;
    Svf formant_[3];
    float jitterDepth_;
    float breathiness_;
    std::size_t counter_ = 0;
    float wobble_ = 1.0f;
};

struct Person {
    float f0;
    float formantScale;
};

Person randomPerson(Rng& rng, float femaleShare, float maleLo, float maleHi)
{
    if (rng.chance(femaleShare))
        return {rng.range(maleLo, maleHi) * 1.8f, rng.range(1.1f, 1.2f)};
    return {rng.range(maleLo, maleHi), rng.range(0.94f, 1.06f)};
}

float rms(const Buffer& b)
{
    double sum = 0.0;
    for (float v : b)
        sum += static_cast<double>(v) * v;
    return b.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(b.size())));
}

// Band-passed pink noise: the wash of the crowd beyond the single voices.
Buffer noiseBed(std::size_t length, std::uint64_t seed, float centreHz, float q, float brightHz)
{
    Buffer bed(length);
    Noise noise(seed);
    Svf body;
    body.setup(centreHz, q);
    Svf bright;
    bright.setup(brightHz, 1.0f);
    // A short ramp so the bed does not start with a click.
    const float ramp = 1.0f / static_cast<float>(toSamples(0.02f));
    float level = 0.0f;
    for (float& v : bed) {
        const float n = noise.pink();
        level = std::min(1.0f, level + ramp);
        v = level * (body.bandUnity(n) + 0.4f * bright.bandUnity(n));
    }
    return bed;
}

// voices + bed, with the bed at `bedShare` of the voices' RMS level.
void addBed(Buffer& voices, const Buffer& bed, float bedShare)
{
    const float gain = bedShare * rms(voices) / std::max(rms(bed), 1e-9f);
    for (std::size_t i = 0; i < voices.size() && i < bed.size(); ++i)
        voices[i] += gain * bed[i];
}

}  // namespace

Buffer crowdGoal()
{
    // People join in over the first second, the pitch lifts as the shout
    // builds, then the roar dies away over the last two seconds.
    constexpr float kLength = 4.0f;
    constexpr int kVoices = 80;
    Buffer out(toSamples(kLength));
    Rng rng(0x60A1);
    for (int n = 0; n < kVoices; ++n) {
        const Person p = randomPerson(rng, 0.3f, 125.0f, 195.0f);
        const Vowel vowel = scaled(kCheer[rng.next() % std::size(kCheer)], p.formantScale);
        const float onset = rng.range(0.0f, 0.8f);
        const float attack = rng.range(0.15f, 0.45f);
        const float end = rng.range(2.3f, 3.5f);
        const float release = rng.range(0.3f, 0.5f);
        const float gain = rng.range(0.5f, 1.0f);
        Voice voice(rng.next(), 0.03f, 0.3f);
        const std::size_t last = std::min(out.size(), toSamples(end + release));
        for (std::size_t i = toSamples(onset); i < last; ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            const float u = t - onset;
            const float lift = 0.82f + 0.18f * smoothStep(0.0f, 0.7f, u);
            const float sag = 1.0f - 0.1f * smoothStep(1.6f, 3.8f, t);
            const float env = adsr(u, attack, 0.4f, 0.8f, release, end - onset);
            out[i] += gain * env * voice.next(p.f0 * lift * sag, vowel);
        }
    }
    addBed(out, noiseBed(out.size(), 0x60A2, 950.0f, 0.6f, 2600.0f), 0.6f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        out[i] *= (0.2f + 0.8f * smoothStep(0.0f, 1.1f, t)) * (1.0f - smoothStep(2.2f, kLength, t));
    }
    saturate(out, 1.5f);
    normalizePeak(out);
    return out;
}

Buffer crowdMiss()
{
    // A shared "ohhh": everyone starts together, high, and slides down as
    // the vowel darkens towards "ooh".
    constexpr float kLength = 2.0f;
    constexpr int kVoices = 40;
    Buffer out(toSamples(kLength));
    Rng rng(0x0A15);
    for (int n = 0; n < kVoices; ++n) {
        const Person p = randomPerson(rng, 0.3f, 150.0f, 210.0f);
        const float onset = rng.range(0.0f, 0.12f);
        const float attack = rng.range(0.08f, 0.2f);
        const float end = rng.range(1.0f, 1.6f);
        const float release = rng.range(0.3f, 0.4f);
        const float gain = rng.range(0.4f, 1.0f);
        const float fall = rng.range(0.65f, 0.75f);
        Voice voice(rng.next(), 0.02f, 0.2f);
        const std::size_t last = std::min(out.size(), toSamples(end + release));
        for (std::size_t i = toSamples(onset); i < last; ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            const float u = t - onset;
            const float glide = fall + (1.0f - fall) * expDecay(u, 0.55f);
            const Vowel v = scaled(mix(kOh, kOo, smoothStep(0.2f, 1.5f, u)), p.formantScale);
            const float env = adsr(u, attack, 0.3f, 0.75f, release, end - onset);
            out[i] += gain * env * voice.next(p.f0 * glide, v);
        }
    }
    addBed(out, noiseBed(out.size(), 0x0A16, 520.0f, 0.7f, 1500.0f), 0.35f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        out[i] *= smoothStep(0.0f, 0.1f, t) * (1.0f - smoothStep(0.4f, kLength, t));
    }
    saturate(out, 1.5f);
    normalizePeak(out);
    return out;
}

namespace {

struct Syllable {
    float start, length, f0, bend, gain;
    Vowel vowel;
};

// One spectator chatting: phrases of a few syllables with falling
// intonation and pauses between them.
std::vector<Syllable> chatter(Rng& rng, float until)
{
    std::vector<Syllable> out;
    const Person p = randomPerson(rng, 0.4f, 95.0f, 140.0f);
    float t = -rng.range(0.0f, 2.0f);
    while (t < until) {
        const int count = 3 + static_cast<int>(rng.next() % 8);
        const float phrasePitch = p.f0 * rng.range(0.95f, 1.1f);
        for (int s = 0; s < count; ++s) {
            const float length = rng.range(0.09f, 0.24f);
            const float intonation = 1.0f - 0.15f * static_cast<float>(s) / static_cast<float>(count);
            const Vowel v = scaled(kSpeech[rng.next() % std::size(kSpeech)], p.formantScale);
            const float f0 = phrasePitch * intonation * rng.range(0.95f, 1.05f);
            out.push_back({t, length, f0, rng.range(-0.15f, 0.15f), rng.range(0.6f, 1.0f), v});
            t += length + rng.range(0.0f, 0.05f);
        }
        t += rng.range(0.3f, 1.8f);
    }
    return out;
}

}  // namespace

Buffer crowdAmbience()
{
    // Rendered with a second of pre-roll (so every voice is already mid-
    // chatter) and a second of tail that is folded over the head.
    constexpr float kLoop = 10.0f;
    constexpr float kPreRoll = 1.0f;
    constexpr float kFold = 1.0f;
    constexpr int kVoices = 26;
    const float total = kPreRoll + kLoop + kFold;
    Buffer mixBuf(toSamples(total));
    Rng rng(0xA3B1);
    for (int n = 0; n < kVoices; ++n) {
        const std::vector<Syllable> syllables = chatter(rng, total);
        const float gain = rng.range(0.3f, 1.0f);
        Voice voice(rng.next(), 0.015f, 0.1f);
        OnePole f0Glide, f1Glide, f2Glide, f3Glide;
        for (OnePole* g : {&f0Glide, &f1Glide, &f2Glide, &f3Glide})
            g->setup(25.0f);
        std::size_t s = 0;
        // Start the glides at the first syllable's values, not at zero.
        for (int k = 0; k < 2000; ++k) {
            f0Glide.low(syllables[0].f0);
            f1Glide.low(syllables[0].vowel.f1);
            f2Glide.low(syllables[0].vowel.f2);
            f3Glide.low(syllables[0].vowel.f3);
        }
        for (std::size_t i = 0; i < mixBuf.size(); ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            while (s + 1 < syllables.size() && syllables[s + 1].start <= t)
                ++s;
            const Syllable& syl = syllables[s];
            const float u = (t - syl.start) / syl.length;
            const Vowel v{f1Glide.low(syl.vowel.f1), f2Glide.low(syl.vowel.f2), f3Glide.low(syl.vowel.f3)};
            // Speech pitch moves within each syllable too.
            const float f0 = f0Glide.low(syl.f0 * (1.0f + syl.bend * (std::clamp(u, 0.0f, 1.0f) - 0.5f)));
            // Between syllables the voice is silent: skip its filters.
            if (u < 0.0f || u >= 1.0f)
                continue;
            const float arch = std::sin(kPi * u);
            mixBuf[i] += gain * syl.gain * arch * std::sqrt(arch) * voice.next(f0, v);
        }
    }
    Buffer bed = noiseBed(mixBuf.size(), 0xA3B2, 650.0f, 0.5f, 1800.0f);
    Drift wander(0xA3B3, 0.2f);
    for (float& v : bed)
        v *= 1.0f + 0.3f * wander.next();
    addBed(mixBuf, bed, 0.7f);

    // Distance: the stands are a few tens of metres away.
    OnePole air;
    air.setup(2800.0f);
    for (float& v : mixBuf)
        v = air.low(v);

    const Buffer body(mixBuf.begin() + static_cast<std::ptrdiff_t>(toSamples(kPreRoll)), mixBuf.end());
    Buffer out = foldLoop(body, toSamples(kLoop));
    saturate(out, 1.5f);
    normalizePeak(out);
    return out;
}

}  // namespace sfx
