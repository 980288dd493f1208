// Writes the game's sound set as WAV files into the folder given.
#include <exception>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "sounds.h"
#include "wav.h"

// Returns 0 on success, 2 for a wrong argument count and 1 when the folder or a sound cannot be
// written.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: pitchside-sfx OUTPUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "pitchside-sfx: cannot create " << dir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    try {
        // Each buffer is rendered and written before the next begins, so an exception ends the
        // loop but leaves the earlier files in place.
        for (const sfx::SoundDef& sound : sfx::allSounds())
            sfx::writeWav(dir / sound.file, sound.make());
    } catch (const std::exception& e) {
        std::cerr << "pitchside-sfx: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
