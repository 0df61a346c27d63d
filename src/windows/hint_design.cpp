/*
 * Describes the hint window as data: a sheet over the whole client area and a button in its lower
 * right corner, both ending one pixel past the right edge and three below.
 */
#include "windows/hint_design.h"

#include "assets/hint_sheet.h"

namespace zuvi {

Design hintDesign()
{
    // clang-format off
    return {.name = "Form3", .Caption = "Form3", .clientArea = {4680, 3090}, .elements = {
        PushButton{.name = "Command1", .rect = {3360, 2640, 1335, 495}, .TabIndex = 1, .Caption = "Далее",
                   .Font = {Typeface::BookmanOldStyle, 12, QFont::Light}},
        Container{.name = "OLE1", .rect = {0, 0, 4695, 3135}, .TabIndex = 0, .Picture = hintSheet()},
    }};
    // clang-format on
}

} // namespace zuvi
