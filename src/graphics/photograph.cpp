// The toolkit would decode the whole photograph into megabytes of fresh memory and then scale it on a
// thread for each core. Decoding and scaling a row at a time needs neither, and is faster.

#include "graphics/photograph.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace zuvi {
namespace {

constexpr std::size_t channels = 3;

/// The rows of a JPEG file, from the top down.
class Decoder {
public:
    explicit Decoder(QString file) : file_(std::move(file))
    {
        QFile source(file_);
        if (!source.open(QIODevice::ReadOnly))
            throw unreadable(file_);
        bytes_ = source.readAll();

        jpeg_.err = jpeg_std_error(&errors_);
        jpeg_.client_data = &file_;
        errors_.error_exit = fail;
        errors_.output_message = fail; // damaged data is only a warning to the library
        jpeg_create_decompress(&jpeg_);
        jpeg_mem_src(&jpeg_, reinterpret_cast<const uchar*>(bytes_.constData()), bytes_.size());
        jpeg_read_header(&jpeg_, TRUE);
        jpeg_.out_color_space = JCS_RGB;
        jpeg_start_decompress(&jpeg_);
    }

    QSize size() const
    {
        return {static_cast<int>(jpeg_.output_width), static_cast<int>(jpeg_.output_height)};
    }

    void forgetAbove(int y)
    {
        for (; firstKept_ < y && !kept_.empty(); ++firstKept_)
            kept_.pop_front();
    }

    const std::vector<uchar>& row(int y)
    {
        while (firstKept_ + std::ssize(kept_) <= y) {
            uchar* next = kept_.emplace_back(channels * jpeg_.output_width).data();
            jpeg_read_scanlines(&jpeg_, &next, 1);
        }
        return kept_[y - firstKept_];
    }

private:
    [[noreturn]] static void fail(j_common_ptr jpeg)
    {
        throw unreadable(*static_cast<QString*>(jpeg->client_data));
    }

    QString file_;
    QByteArray bytes_;
    jpeg_error_mgr errors_{};
    jpeg_decompress_struct jpeg_{};
    std::unique_ptr<jpeg_decompress_struct, decltype(&jpeg_destroy_decompress)> cleanUp_{
        &jpeg_, jpeg_destroy_decompress};
    std::deque<std::vector<uchar>> kept_;
    int firstKept_ = 0;
};

/// A source dot's share in a target dot.
struct Share {
    int source;
    float weight;
};

/// For each target dot, the source dots that it covers. A dot counts as at least one source dot wide,
/// which makes enlarging an interpolation.
std::vector<std::vector<Share>> shares(int sourceCount, int targetCount)
{
    const double step = 1.0 * sourceCount / targetCount;
    const double reach = std::max(step, 1.0) / 2;
    std::vector<std::vector<Share>> result(targetCount);
    for (int target = 0; target < targetCount; ++target) {
        const double from = std::max((target + 0.5) * step - reach, 0.0);
        const double to = std::min((target + 0.5) * step + reach, 1.0 * sourceCount);
        for (auto source = static_cast<int>(from); source < to; ++source) {
            const double covered = std::min(to, source + 1.0) - std::max(from, 1.0 * source);
            result[target].push_back({source, static_cast<float>(covered / (to - from))});
        }
    }
    return result;
}

void blendRows(Decoder& decoder, const std::vector<Share>& rows, std::vector<float>& blend)
{
    decoder.forgetAbove(rows.front().source);
    std::ranges::fill(blend, 0.0F);
    for (const auto [y, weight] : rows) {
        const uchar* row = decoder.row(y).data();
        for (std::size_t i = 0; i < blend.size(); ++i)
            blend[i] += weight * static_cast<float>(row[i]);
    }
}

QRgb blendColumns(const std::vector<float>& row, const std::vector<Share>& columns)
{
    std::array<float, channels> sum{0.5F, 0.5F, 0.5F}; // so that truncating rounds
    for (const auto [x, weight] : columns) {
        for (std::size_t channel = 0; channel < channels; ++channel)
            sum[channel] += weight * row[channels * x + channel];
    }
    return qRgb(static_cast<int>(sum[0]), static_cast<int>(sum[1]), static_cast<int>(sum[2]));
}

void paintScaled(QPainter& painter, const QString& file, QSize size)
{
    Decoder decoder(file);
    const auto across = shares(decoder.size().width(), size.width());
    const auto down = shares(decoder.size().height(), size.height());
    const QSize shown = size.boundedTo(painter.viewport().size());

    std::vector<float> blend(channels * decoder.size().width());
    QImage line(shown.width(), 1, QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y) {
        blendRows(decoder, down[y], blend);
        auto* dots = reinterpret_cast<QRgb*>(line.bits());
        for (int x = 0; x < shown.width(); ++x)
            dots[x] = blendColumns(blend, across[x]);
        painter.drawImage(0, y, line);
    }
}

} // namespace

Picture photograph(const QString& file, Size naturalSize, Size drawnSize)
{
    return {naturalSize, [=](QPainter& painter, double density) {
                paintScaled(painter, file, toDots(drawnSize, density));
            }};
}

} // namespace zuvi
