#include "elements/caption_layout.h"

#include <algorithm>

namespace zuvi {
namespace {

/// Nobody types this many spaces but to move text elsewhere.
constexpr qsizetype longRun = 32;

/// A space of the typefaces that the designs name, in ems. A stand-in's may be much narrower.
constexpr double designedSpace = 0.3;

qsizetype endOfSpaces(const QString& text, qsizetype from)
{
    while (from < text.size() && text[from] == u' ')
        ++from;
    return from;
}

qsizetype endOfWord(const QString& text, qsizetype from)
{
    const qsizetype space = text.indexOf(u' ', from);
    return space < 0 ? text.size() : space;
}

/// Where the line that begins at `start` ends: after as many words as fit, up to the next long run.
qsizetype endOfLine(const QString& caption, qsizetype start, int width, const Measure& measure)
{
    qsizetype end = start;
    while (true) {
        const qsizetype word = endOfSpaces(caption, end);
        if (word == caption.size() || word - end >= longRun)
            return end;
        const qsizetype wordEnd = endOfWord(caption, word);
        // A word wider than the label still has to stand somewhere.
        if (word > start && measure.widthOf(caption.sliced(start, wordEnd - start)) > width)
            return end;
        end = wordEnd;
    }
}

} // namespace

std::vector<CaptionLine> layOutCaption(const QString& caption, int width, const Measure& measure)
{
    const qsizetype lead = endOfSpaces(caption, 0);
    const bool indented = lead >= longRun && static_cast<double>(lead) * designedSpace * measure.em < width;

    std::vector<CaptionLine> lines;
    for (qsizetype start = indented ? lead : 0; start < caption.size();) {
        const qsizetype end = endOfLine(caption, start, width, measure);
        lines.push_back({caption.sliced(start, end - start)});
        start = endOfSpaces(caption, end);
    }
    if (indented && !lines.empty()) {
        const int spare = std::max(0, width - measure.widthOf(lines.front().text));
        lines.front().indent = std::min(measure.widthOf(caption.first(lead)), spare);
    }
    return lines;
}

} // namespace zuvi
