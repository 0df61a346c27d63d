#include "windows/moves.h"

namespace zuvi {
namespace {

/// A window manager gives the keyboard of a vanishing window to the next one down, and xfwm4 then ignores
/// our request as older than its own choice. So a window that is visible already asks beforehand.
void move(Window& from, Window& to)
{
    to.activate();
    from.Hide();
    to.Show();
}

} // namespace

void openHelp(Windows& windows)
{
    move(windows.Form1, windows.Form2);
}

void leaveHelp(Windows& windows)
{
    move(windows.Form2, windows.Form1);
}

void closeHelp(Windows& windows)
{
    leaveHelp(windows);
    windows.Form2.discard();
}

void openHint(Windows& windows)
{
    windows.Form3.setCaption("Подсказка");
    windows.Form3.Show();
}

void leaveHint(Windows& windows)
{
    move(windows.Form3, windows.Form1);
}

void closeHint(Windows& windows)
{
    windows.Form3.Hide();
}

} // namespace zuvi
