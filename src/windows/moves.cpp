#include "windows/moves.h"

namespace zuvi {

void openHelp(Windows& windows)
{
    windows.Form1.Hide();
    windows.Form2.Show();
}

void leaveHelp(Windows& windows)
{
    windows.Form2.Hide();
    windows.Form1.Show();
}

void closeHelp(Windows& windows)
{
    windows.Form2.discard();
    windows.Form1.Show();
}

void openHint(Windows& windows)
{
    windows.Form3.setCaption("Подсказка");
    windows.Form3.Show();
}

void leaveHint(Windows& windows)
{
    windows.Form3.Hide();
    windows.Form1.Show();
}

void closeHint(Windows& windows)
{
    windows.Form3.Hide();
}

} // namespace zuvi
