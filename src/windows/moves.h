#pragma once

#include "elements/window.h"

// The moves between the windows. After each of them the board or the help window is visible.

namespace zuvi {

struct Windows {
    Window Form1; ///< the board
    Window Form2; ///< the help window
    Window Form3; ///< the hint window
};

void openHelp(Windows& windows);
void leaveHelp(Windows& windows);
void closeHelp(Windows& windows);

void openHint(Windows& windows);
void leaveHint(Windows& windows);
void closeHint(Windows& windows);

} // namespace zuvi
