/*
 * Describes the help window as data: a button, three labels and a picture. The two long captions
 * are put together by functions, because runs of spaces lay out their lines. Those runs suit one
 * label width and one font, so a change to the text, the rectangle or the font can move the line
 * breaks.
 */
#include "windows/help_design.h"

#include "assets/images.h"

namespace zuvi {
namespace {

constexpr const char* authorLine = "Author: Zuvi team";
constexpr const char* contactAddress = "help@zuvi.example";

constexpr QColor white(255, 255, 255);
constexpr QColor olive(128, 128, 0);

/// A long run of spaces is how a caption breaks or indents a line.
QString spaces(int count)
{
    return {count, u' '};
}

// clang-format off
QString rules()
{
    // The run after each rule pushes the next one to a new line of Label2, which is 12255 / 15 =
    // 817 pixels wide.
    return "1. Поставить галочку в ячейке напротив вопроса, на который собрались отвечать." + spaces(118) +
           "2. Нажать на кнопку с предполагаемым ответом." + spaces(52) +
           "3. В случае правильного ответа откроется часть картинки скрытой под ячейками с вопросами." + spaces(116) +
           "4. Цель : открыть картинку целиком . . . .";
}

QString credits()
{
    return spaces(74) + authorLine + spaces(117) +
           "По техническим вопросам и найденным неполадкам" + spaces(54) +
           "обращаться " + contactAddress;
}
// clang-format on

} // namespace

// Rectangles are in twips: the client area of 13125 by 8820 is 875 by 588 pixels. The picture,
// 1024 by 768 pixels, starts 8 pixels above it and still reaches past its right and lower edges.
Design helpDesign()
{
    // clang-format off
    return {.name = "Form2", .Caption = "Form2", .clientArea = {13125, 8820}, .elements = {
        PushButton{.name = "Command1", .rect = {2520, 3960, 2295, 375}, .TabIndex = 3,
                   .Caption = "Вернуться к Zuvi"},
        Label{.name = "Label3", .rect = {8280, 7920, 4695, 855}, .TabIndex = 2, .Caption = credits(),
              .ForeColor = SystemColour::HighlightText, .BackStyle = Backing::Transparent},
        Label{.name = "Label2", .rect = {0, 1680, 12255, 2655}, .TabIndex = 1, .Caption = rules(),
              .ForeColor = white, .BackStyle = Backing::Transparent,
              .Font = {Typeface::MsSansSerif, 13.5, QFont::Bold, Slant::Italic}},
        Label{.name = "Label1", .rect = {2760, 0, 8895, 1095}, .TabIndex = 0,
              .Caption = "Справка к применению данной программой ",
              .ForeColor = olive, .BackStyle = Backing::Transparent,
              .Font = {Typeface::MsSansSerif, 18, QFont::Bold, Slant::Italic}},
        Image{.name = "Image1", .rect = {0, -120, 15360, 11520}, .Picture = planet()},
    }};
    // clang-format on
}

} // namespace zuvi
