#include "board/answer_rule.h"

#include "board/cells.h"

#include <algorithm>

namespace zuvi {
namespace {

bool isRight(Window& board, const Cell& bound)
{
    const auto ticked = [&](const Cell& cell) { return board.Value(cell.tickBox) == Tick::Ticked; };
    const auto shown = [&](const Cell& cell) { return board.Visible(cell.tickBox); };
    const auto chosen = [&](const Cell& cell) { return shown(cell) && ticked(cell); };

    // A solved cell keeps its hidden tick, so that a double-click on a right answer stays right. That
    // tick no longer counts once the pupil has chosen another cell.
    return ticked(bound) && (shown(bound) || std::ranges::none_of(cells, chosen));
}

} // namespace

void answer(Window& board, const KeyRow& pressed)
{
    const Cell& bound = cellNumber(pressed.cell);
    if (isRight(board, bound)) {
        board.hideElement(bound.frame);
        board.hideElement(bound.tickBox);
        board.hideElement(bound.picture);
        board.setCaption("Label17", "Верно");
    } else {
        board.setCaption("Label17", "Не верно");
        for (const Cell& cell : cells)
            board.clearValue(cell.tickBox);
    }
}

} // namespace zuvi
