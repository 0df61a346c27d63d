/*
 * Renders the two pictures one after the other and writes each as a JPEG into the folder given on
 * the command line. That folder must already exist. The exit code is 2 for wrong usage, 1 for a
 * failure.
 */
#include "planet.h"
#include "sunset.h"

#include <iostream>

namespace {

// These keep the files to about 110 and 200 KB.
constexpr int planetQuality = 93;
constexpr int sunsetQuality = 87;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "Usage: scenes FOLDER\nWrites planet.jpg and sunset.jpg into an existing folder.\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        writeJpeg(photographPlanet(), planetQuality, folder / "planet.jpg");
        writeJpeg(photographSunset(), sunsetQuality, folder / "sunset.jpg");
    } catch (const std::exception& failure) {
        std::cerr << "scenes: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
