#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace zuvi {

struct CaptionLine {
    QString text;
    int indent = 0;
};

/// How a caption's font measures, in pixels.
struct Measure {
    std::function<int(const QString&)> widthOf;
    int em;
};

/// Breaks a label's caption into lines no wider than `width`.
///
/// A line takes words while they fit. Spaces keep their full width, but those at a break are used up by
/// it. Captions hold no line-break character; they are shaped by long runs of spaces, which do the same
/// in every font:
/// - inside the caption, such a run ends its line;
/// - at the start, it leaves the first line blank if it is about as wide as the label, and otherwise
///   indents that line as far as the text after it allows.
std::vector<CaptionLine> layOutCaption(const QString& caption, int width, const Measure& measure);

} // namespace zuvi
