// Checks the generated sound set the way a listener would notice faults:
// wrong length, silence, clipping, loops that click, and sounds whose
// character is off (a whistle that is not shrill, a kick that is not low).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "sounds.h"
#include "wav.h"

namespace {

using sfx::Buffer;
using sfx::kSampleRate;

std::size_t at(float seconds)
{
    return static_cast<std::size_t>(seconds * kSampleRate);
}

float rms(const Buffer& b, float from = 0.0f, float to = 1e9f)
{
    const std::size_t lo = std::min(at(from), b.size());
    const std::size_t hi = std::min(at(to), b.size());
    double sum = 0.0;
    for (std::size_t i = lo; i < hi; ++i)
        sum += static_cast<double>(b[i]) * b[i];
    return hi > lo ? static_cast<float>(std::sqrt(sum / static_cast<double>(hi - lo))) : 0.0f;
}

float peak(const Buffer& b)
{
    float p = 0.0f;
    for (float v : b)
        p = std::max(p, std::fabs(v));
    return p;
}

// Power spectrum (Hann window, radix-2 FFT) averaged over the windows of
// `size` samples between `from` and `to` seconds.
struct Spectrum {
    float binHz;
    std::vector<double> power;

    double band(float lo, float hi) const
    {
        double sum = 0.0;
        for (std::size_t k = 0; k < power.size(); ++k) {
            const float f = static_cast<float>(k) * binHz;
            if (f >= lo && f < hi)
                sum += power[k];
        }
        return sum;
    }
    double fraction(float lo, float hi) const { return band(lo, hi) / band(0.0f, 1e9f); }
    float dominantHz() const
    {
        const auto top = std::max_element(power.begin() + 1, power.end());
        return static_cast<float>(top - power.begin()) * binHz;
    }
    float centroidHz() const
    {
        double num = 0.0;
        for (std::size_t k = 0; k < power.size(); ++k)
            num += power[k] * static_cast<double>(k) * binHz;
        return static_cast<float>(num / band(0.0f, 1e9f));
    }
};

void fft(std::vector<std::complex<double>>& a)
{
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * M_PI / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1.0;
            for (std::size_t j = 0; j < len / 2; ++j, w *= step) {
                const std::complex<double> u = a[i + j];
                const std::complex<double> v = a[i + j + len / 2] * w;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
            }
        }
    }
}

Spectrum spectrum(const Buffer& b, float from, float to, std::size_t size = 2048)
{
    Spectrum s{static_cast<float>(kSampleRate) / static_cast<float>(size), std::vector<double>(size / 2, 0.0)};
    const std::size_t end = std::min(at(to), b.size());
    std::vector<std::complex<double>> frame(size);
    for (std::size_t start = at(from); start + size <= end; start += size) {
        for (std::size_t j = 0; j < size; ++j)
            frame[j] = b[start + j] * (0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(j) / static_cast<double>(size)));
        fft(frame);
        for (std::size_t k = 0; k < size / 2; ++k)
            s.power[k] += std::norm(frame[k]);
    }
    return s;
}

// What a listener would notice first, one check per kind of sound.

// Every 20 ms slice between `from` and `to` is either sounding or silent.
void expectSounding(const Buffer& b, float from, float to, bool sounding)
{
    for (float t = from; t + 0.02f <= to; t += 0.02f) {
        const float level = rms(b, t, t + 0.02f);
        if (sounding)
            EXPECT_GT(level, 0.1f) << "silent at " << t << " s";
        else
            EXPECT_LT(level, 0.01f) << "sounding at " << t << " s";
    }
}

void expectShrillWhistle(const Buffer& b)
{
    const Spectrum s = spectrum(b, 0.0f, 10.0f);
    EXPECT_GT(s.fraction(2000.0f, 1e9f), 0.8);
    EXPECT_GT(s.dominantHz(), 2500.0f);
    EXPECT_LT(s.dominantHz(), 3500.0f);
}

void longWhistleTrills(const Buffer& b)
{
    expectShrillWhistle(b);
    expectSounding(b, 0.05f, 1.5f, true);
    // Level in 1 ms steps: its wobble peaks near 30 Hz, the rate of the
    // rolling pea.
    std::vector<double> level;
    for (float t = 0.2f; t < 1.4f; t += 0.001f)
        level.push_back(rms(b, t, t + 0.001f));
    double mean = 0.0;
    for (double v : level)
        mean += v / static_cast<double>(level.size());
    float bestHz = 0.0f;
    double best = 0.0;
    for (float hz = 8.0f; hz <= 120.0f; hz += 1.0f) {
        std::complex<double> sum = 0.0;
        for (std::size_t i = 0; i < level.size(); ++i)
            sum += (level[i] - mean) * std::polar(1.0, 2.0 * M_PI * hz * static_cast<double>(i) * 0.001);
        if (std::norm(sum) > best) {
            best = std::norm(sum);
            bestHz = hz;
        }
    }
    EXPECT_GE(bestHz, 25.0f);
    EXPECT_LE(bestHz, 36.0f);
}

void kickoffIsTwoBlasts(const Buffer& b)
{
    expectShrillWhistle(b);
    expectSounding(b, 0.05f, 0.22f, true);
    expectSounding(b, 0.33f, 0.38f, false);
    expectSounding(b, 0.45f, 0.62f, true);
}

void restartIsOneBlast(const Buffer& b)
{
    expectShrillWhistle(b);
    expectSounding(b, 0.03f, 0.32f, true);
}

void kickIsALowThump(const Buffer& b)
{
    const Spectrum s = spectrum(b, 0.0f, 1.0f, 4096);
    EXPECT_GT(s.fraction(0.0f, 300.0f), 0.6);
    EXPECT_LT(s.dominantHz(), 200.0f);
    // Over quickly: the last third is much quieter than the first.
    EXPECT_LT(rms(b, 0.1f, 0.15f), 0.25f * rms(b, 0.0f, 0.05f));
}

void clickIsShortAndBright(const Buffer& b)
{
    EXPECT_GT(spectrum(b, 0.0f, 1.0f).fraction(700.0f, 1e9f), 0.7);
    EXPECT_LT(rms(b, 0.03f, 0.05f), 0.2f * rms(b, 0.0f, 0.01f));
}

void hornSoundsItsChord(const Buffer& b)
{
    const float f = spectrum(b, 0.2f, 1.2f, 8192).dominantHz();
    const float chord[] = {116.5f, 174.6f, 233.1f, 293.7f};
    EXPECT_TRUE(std::any_of(std::begin(chord), std::end(chord), [&](float c) { return std::fabs(f - c) < 0.03f * c; }))
        << "dominant " << f << " Hz";
    // Brassy: plenty of harmonics above the chord.
    EXPECT_GT(spectrum(b, 0.2f, 1.2f).fraction(600.0f, 1e9f), 0.1);
    // Held at full strength, not decaying like a struck note.
    EXPECT_GT(rms(b, 0.9f, 1.2f), 0.7f * rms(b, 0.2f, 0.5f));
}

void goalRoarSwellsThenFades(const Buffer& b)
{
    const float roar = rms(b, 1.0f, 2.2f);
    EXPECT_GT(roar, 2.0f * rms(b, 0.0f, 0.3f));
    EXPECT_GT(roar, 3.0f * rms(b, 3.6f, 4.0f));
    // Voices, not hiss: most energy lies where shouting voices are.
    EXPECT_GT(spectrum(b, 1.0f, 2.2f).fraction(100.0f, 3000.0f), 0.8);
}

void missGroanFallsAndDarkens(const Buffer& b)
{
    const float early = spectrum(b, 0.1f, 0.6f).centroidHz();
    const float late = spectrum(b, 1.0f, 1.5f).centroidHz();
    EXPECT_GT(early, 1.1f * late);
    EXPECT_LT(rms(b, 1.7f, 2.0f), 0.3f * rms(b, 0.15f, 0.6f));
}

void ambienceIsASteadyMurmur(const Buffer& b)
{
    const float overall = rms(b);
    for (float t = 0.0f; t + 1.0f <= 10.0f; t += 1.0f) {
        EXPECT_GT(rms(b, t, t + 1.0f), 0.6f * overall) << "at " << t << " s";
        EXPECT_LT(rms(b, t, t + 1.0f), 1.6f * overall) << "at " << t << " s";
    }
    EXPECT_GT(spectrum(b, 2.0f, 4.0f).fraction(0.0f, 2000.0f), 0.8);
}

void musicIsWholeBarsOnTheBeat(const Buffer& b)
{
    const double barSamples = sfx::kMusicBeatsPerBar * 60.0 / sfx::kMusicBpm * kSampleRate;
    EXPECT_EQ(std::fmod(static_cast<double>(b.size()), barSamples), 0.0);
    EXPECT_GE(b.size(), at(30.0f));
    // The level in 10 ms steps repeats most strongly every beat (or every
    // two) when looked at between 0.35 s and 1.2 s.
    std::vector<double> env;
    for (float t = 0.0f; t + 0.01f <= 16.0f; t += 0.01f)
        env.push_back(rms(b, t, t + 0.01f));
    std::size_t bestLag = 0;
    double best = -1.0;
    for (std::size_t lag = 35; lag <= 120; ++lag) {
        double sum = 0.0;
        for (std::size_t i = 0; i + lag < env.size(); ++i)
            sum += env[i] * env[i + lag];
        sum /= static_cast<double>(env.size() - lag);
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    const bool onBeat = (bestLag >= 49 && bestLag <= 51) || (bestLag >= 99 && bestLag <= 101);
    EXPECT_TRUE(onBeat) << "level repeats every " << bestLag * 10 << " ms";
}

// The step across the loop point looks like any other step nearby, and
// neither end fades: each sounds like the same spot in the middle of the
// loop (a bar line, for music).
void expectSeamlessLoop(const Buffer& b, float loopUnit)
{
    ASSERT_GT(b.size(), at(0.2f));
    const std::size_t w = at(0.01f);
    double stepSum = 0.0;
    for (std::size_t i = 0; i + 1 < w; ++i) {
        const double head = b[i + 1] - b[i];
        const double tail = b[b.size() - 1 - i] - b[b.size() - 2 - i];
        stepSum += head * head + tail * tail;
    }
    const double stepRms = std::sqrt(stepSum / (2.0 * static_cast<double>(w - 1)));
    EXPECT_LE(std::fabs(b.front() - b.back()), 4.0 * stepRms + 1e-4);

    const float seconds = static_cast<float>(b.size()) / kSampleRate;
    const float mid = loopUnit > 0.0f ? std::floor(seconds / 2.0f / loopUnit) * loopUnit : seconds / 2.0f;
    const float head = rms(b, 0.0f, 0.05f);
    const float tail = rms(b, seconds - 0.05f, seconds);
    const float midHead = rms(b, mid, mid + 0.05f);
    const float midTail = rms(b, mid - 0.05f, mid);
    EXPECT_GT(head, 0.5f * midHead);
    EXPECT_LT(head, 2.0f * midHead);
    EXPECT_GT(tail, 0.5f * midTail);
    EXPECT_LT(tail, 2.0f * midTail);
}

struct Expected {
    const char* file;
    float seconds;
    float tolerance;
    bool loops;
    float loopUnit;  // seconds of the repeating unit (a bar), 0 if none
    void (*character)(const Buffer&);
};

const Expected kExpected[] = {
    {"kick.wav", 0.15f, 0.03f, false, 0.0f, kickIsALowThump},
    {"whistle_end.wav", 1.6f, 0.2f, false, 0.0f, longWhistleTrills},
    {"whistle_kickoff.wav", 0.7f, 0.15f, false, 0.0f, kickoffIsTwoBlasts},
    {"whistle_restart.wav", 0.4f, 0.08f, false, 0.0f, restartIsOneBlast},
    {"crowd_goal.wav", 4.0f, 0.5f, false, 0.0f, goalRoarSwellsThenFades},
    {"crowd_miss.wav", 2.0f, 0.3f, false, 0.0f, missGroanFallsAndDarkens},
    {"crowd_ambience.wav", 10.0f, 1.0f, true, 0.0f, ambienceIsASteadyMurmur},
    {"click.wav", 0.05f, 0.02f, false, 0.0f, clickIsShortAndBright},
    {"horn.wav", 1.5f, 0.2f, false, 0.0f, hornSoundsItsChord},
    {"menu_music.wav", 32.0f, 2.0f, true, 2.0f, musicIsWholeBarsOnTheBeat},
};

// Names the case by its file in test output instead of dumping its bytes.
void PrintTo(const Expected& e, std::ostream* os)
{
    *os << e.file;
}

const sfx::SoundDef* findSound(const std::string& file)
{
    for (const sfx::SoundDef& def : sfx::allSounds())
        if (file == def.file)
            return &def;
    return nullptr;
}

TEST(SoundSet, WritesExactlyTheFilesTheGameLoads)
{
    std::set<std::string> made, expected;
    for (const sfx::SoundDef& def : sfx::allSounds())
        EXPECT_TRUE(made.insert(def.file).second) << "duplicate " << def.file;
    for (const Expected& e : kExpected)
        expected.insert(e.file);
    EXPECT_EQ(made, expected);
}

TEST(SoundSet, RendersTheSameEveryTime)
{
    for (const char* file : {"kick.wav", "whistle_end.wav"}) {
        const sfx::SoundDef* def = findSound(file);
        ASSERT_NE(def, nullptr) << file;
        EXPECT_EQ(def->make(), def->make()) << file;
    }
}

// One test per sound, so each is rendered once however the tests are run.
class EverySound : public testing::TestWithParam<Expected> {};

TEST_P(EverySound, SoundsAsIntended)
{
    const Expected& e = GetParam();
    const sfx::SoundDef* def = findSound(e.file);
    ASSERT_NE(def, nullptr) << e.file;
    const Buffer b = def->make();
    {
        SCOPED_TRACE("length and level");
        EXPECT_NEAR(static_cast<float>(b.size()) / kSampleRate, e.seconds, e.tolerance);
        EXPECT_GT(rms(b), 0.02f) << "too quiet to hear";
        // About -3 dBFS, and well clear of full scale.
        EXPECT_LE(peak(b), 0.9f);
        EXPECT_GE(peak(b), 0.6f);
        for (std::int16_t s : sfx::toPcm16(b))
            ASSERT_LT(std::abs(static_cast<int>(s)), 32767) << "clipped sample";
    }
    if (e.loops) {
        SCOPED_TRACE("loop point");
        expectSeamlessLoop(b, e.loopUnit);
    }
    {
        SCOPED_TRACE("character");
        e.character(b);
    }
}

INSTANTIATE_TEST_SUITE_P(SoundSet, EverySound, testing::ValuesIn(kExpected),
                         [](const testing::TestParamInfo<Expected>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

TEST(LoopHelpers, NoteRingingPastTheEndSoundsAtTheHead)
{
    // How the menu music stays seamless: a note that starts in the last bar
    // carries on at the start of the loop instead of being cut off.
    Buffer loop(10, 0.0f);
    sfx::addWrapped(loop, {1.0f, 2.0f, 3.0f, 4.0f}, 8, 0.5f);
    EXPECT_EQ(loop, (Buffer{1.5f, 2.0f, 0, 0, 0, 0, 0, 0, 0.5f, 1.0f}));
}

TEST(Wav, WritesA16BitMonoHeaderAndClampedSamples)
{
    const std::vector<std::uint8_t> bytes = sfx::encodeWav({0.0f, 0.5f, -1.5f});
    ASSERT_EQ(bytes.size(), 44u + 6u);
    auto u16 = [&](std::size_t o) { return static_cast<unsigned>(bytes[o] | bytes[o + 1] << 8); };
    auto u32 = [&](std::size_t o) { return u16(o) | u16(o + 2) << 16; };
    auto tag = [&](std::size_t o) { return std::string(bytes.begin() + static_cast<long>(o), bytes.begin() + static_cast<long>(o) + 4); };
    EXPECT_EQ(tag(0), "RIFF");
    EXPECT_EQ(u32(4), 42u);
    EXPECT_EQ(tag(8), "WAVE");
    EXPECT_EQ(tag(12), "fmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1u);  // PCM
    EXPECT_EQ(u16(22), 1u);  // mono
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(28), 88200u);
    EXPECT_EQ(u16(32), 2u);
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(tag(36), "data");
    EXPECT_EQ(u32(40), 6u);
    EXPECT_EQ(static_cast<std::int16_t>(u16(44)), 0);
    EXPECT_EQ(static_cast<std::int16_t>(u16(46)), 16384);
    EXPECT_EQ(static_cast<std::int16_t>(u16(48)), -32767);
}

}  // namespace
