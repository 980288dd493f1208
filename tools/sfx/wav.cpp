/*
 * Builds a whole WAV file in memory, then writes it in one go. writeWav() calls encodeWav(), which
 * lays down the header field by field and appends the samples converted by toPcm16(). The put
 * helpers fix the byte order themselves, so the result does not depend on the host's.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace sfx {

namespace {

// Low byte first, as RIFF requires: 0x1234 becomes 34 12.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// The array type accepts four-character literals; their terminating zero is not written.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5])
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::int16_t> toPcm16(const Buffer& samples)
{
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float v) {
        // Clamping comes first because an out-of-range value would not fit 16 bits. Full scale is
        // symmetric, -32767 to 32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

std::vector<std::uint8_t> encodeWav(const Buffer& samples)
{
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bits = 16;
    constexpr std::uint16_t blockAlign = channels * bits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * blockAlign);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size omits its own tag and size field: 44 header bytes minus 8.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, kSampleRate);
    put32(out, kSampleRate * blockAlign);
    put16(out, blockAlign);
    put16(out, bits);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t s : toPcm16(samples))
        put16(out, static_cast<std::uint16_t>(s));
    return out;
}

void writeWav(const std::filesystem::path& path, const Buffer& samples)
{
    const std::vector<std::uint8_t> bytes = encodeWav(samples);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        throw std::runtime_error("cannot open " + path.string() + " for writing");
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing pushes buffered bytes out now, so a late failure such as a full disk is reported
    // here.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace sfx
