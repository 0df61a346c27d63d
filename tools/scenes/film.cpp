/*
 * Turns light of unlimited brightness into a finished picture and saves it. `develop` blends the
 * light with two blurred copies of itself, bends it into display levels and adds grain.
 * `writeJpeg` passes the result to libjpeg row by row, with `scanline` turning levels into bytes.
 */
#include "film.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>

namespace {

Image blurredAlong(const Image& image, int across, int down, double width)
{
    // Width 4 reaches 10 pixels to either side, which makes 21 samples. Near the edges, `at` is
    // asked for places outside the image.
    const int reach = static_cast<int>(2.5 * width);
    const auto blur = [&](int column, int row) {
        Colour sum;
        for (int step = -reach; step <= reach; ++step)
            sum += image.at(column + step * across, row + step * down) * bell(step, width);
        // The scale is fixed by the width, so a shorter reach would darken the picture.
        return sum * std::numbers::inv_sqrtpi / width;
    };
    return {image.columns(), image.rows(), blur};
}

Image blurred(const Image& image, double width)
{
    // For width 4, two passes take 21 + 21 samples a pixel, where a square of them would take 441.
    return blurredAlong(blurredAlong(image, 1, 0, width), 0, 1, width);
}

/// Each channel saturates by itself, so that orange burns out through yellow to white, as on film.
double displayLevel(double light)
{
    // Light from 0 upwards lands between 0 and 1, and the next line applies the sRGB curve. Light
    // of 1 gives 0.63 here and a level of about 0.82.
    const double exposed = 1 - std::exp(-std::max(light, 0.0));
    return exposed < 0.0031308 ? 12.92 * exposed : 1.055 * std::pow(exposed, 1 / 2.4) - 0.055;
}

std::vector<JSAMPLE> scanline(const Image& picture, int row)
{
    std::vector<JSAMPLE> samples;
    for (int column = 0; column < picture.columns(); ++column) {
        const Colour colour = picture.at(column, row);
        // Grain can push a level out of range, and without the clamp the byte would wrap round.
        for (const double level : {colour.x, colour.y, colour.z})
            samples.push_back(static_cast<JSAMPLE>(std::lround(255 * std::clamp(level, 0.0, 1.0))));
    }
    return samples;
}

} // namespace

Image develop(const Image& light, double grain)
{
    const Image halation = blurred(light, 4);
    const Image bloom = blurred(light, 28);
    const auto finish = [&](int column, int row) {
        // The shares add up to 1, so evenly lit areas keep their brightness. The blend comes
        // before the curve because it is light that adds up, not display levels.
        const Colour lens =
            light.at(column, row) * 0.93 + halation.at(column, row) * 0.04 + bloom.at(column, row) * 0.03;
        const Colour level{displayLevel(lens.x), displayLevel(lens.y), displayLevel(lens.z)};
        // One draw serves all three channels, which keeps the grain grey.
        return level + white * Random(column, row, 1).between(-grain, grain);
    };
    return {light.columns(), light.rows(), finish};
}

void writeJpeg(const Image& picture, int quality, const std::filesystem::path& path)
{
    const auto close = [](std::FILE* opened) { std::fclose(opened); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());

    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    // The error handler must be in place before the compressor is created. The standard one ends
    // the program on a fatal error.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file.get());
    jpeg.image_width = picture.columns();
    jpeg.image_height = picture.rows();
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // The defaults depend on the colour space, so they come after it, and they overwrite the
    // settings made below, so those come last.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg.optimize_coding = TRUE;
    // By default the first component has factors of 2, which halves the resolution of the colours.
    // Equal factors keep it whole.
    jpeg.comp_info[0].h_samp_factor = 1;
    jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    for (int row = 0; row < picture.rows(); ++row) {
        std::vector<JSAMPLE> samples = scanline(picture, row);
        JSAMPROW start = samples.data();
        jpeg_write_scanlines(&jpeg, &start, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
}
