// 16-bit PCM mono WAV output at the synth's sample rate.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "synth.h"

namespace sfx {

// Rounds to 16-bit, clamping anything outside [-1, 1].
std::vector<std::int16_t> toPcm16(const Buffer& samples);
// The complete file contents: RIFF header, fmt chunk, data chunk.
std::vector<std::uint8_t> encodeWav(const Buffer& samples);
// Throws std::runtime_error naming the file when it cannot be written.
void writeWav(const std::filesystem::path& path, const Buffer& samples);

}  // namespace sfx
