#pragma once

#include "board/answer_key.h"
#include "elements/window.h"

namespace zuvi {

/// Judges a press of an answer button. A right answer uncovers its cell; a wrong one clears every tick.
void answer(Window& board, const KeyRow& pressed);

} // namespace zuvi
