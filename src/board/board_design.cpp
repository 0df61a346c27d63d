/*
 * Lays out the main window as one list of elements, with places and sizes in twips. The list runs
 * from the topmost element to the lowest: first the answers, then the grid of exercises, then the
 * surroundings with the photograph. Hiding a cell's frame, tick box and picture therefore bares
 * the photograph behind them. The tab indexes come from counters, formulas and tables, which
 * together fill 0 to 84 without a gap or a duplicate.
 */
#include "board/board_design.h"

#include "assets/formulas.h"
#include "assets/images.h"
#include "board/cells.h"

#include <algorithm>

namespace zuvi {
namespace {

constexpr QColor lightOrange(255, 192, 128);
constexpr QColor darkRed(64, 0, 0);

struct Column {
    Twips left;
    Twips width;
};

struct Row {
    Twips top;
    Twips frameHeight;
    Twips pictureHeight;
};

/// An answer button and the picture that it stands beside. The button covers the picture's right end.
struct Answer {
    const char* button;
    Rect buttonRect;
    const char* picture;
    Rect pictureRect;
    int pictureTabIndex;
};

// clang-format off
// Neighbours overlap by one pixel, so that they share an edge.
constexpr std::array<Column, 4> columns{{{120, 2055}, {2160, 1935}, {4080, 2055}, {6120, 2055}}};
// A picture is at least 480 twips lower than its frame. That leaves a strip for the tick box,
// which needs 255 plus an inset of 120.
constexpr std::array<Row, 4> rows{{{720, 1575, 1095}, {2280, 1695, 1215}, {3960, 1695, 1215}, {5640, 1815, 1215}}};

/// The cells in the order of their frames, topmost first.
constexpr std::array frameOrder{2, 5, 6, 3, 9, 10, 11, 13, 14, 15, 8, 12, 16, 1, 7, 4};

// The order of the rows matters, since addAnswers() numbers the buttons by it. The pictures' own
// tab indexes, 69 to 84, follow no such order and are written out.
constexpr std::array<Answer, 16> answers{{
    {"Command1",  {11400,  720, 495, 615}, "OLE24", { 9690,  690, 1815, 615}, 79},
    {"Command2",  {11400, 1440, 495, 615}, "OLE21", { 9720, 1410, 1815, 615}, 76},
    {"Command3",  {11400, 2160, 495, 615}, "OLE15", { 9720, 2160, 1815, 615}, 70},
    {"Command4",  {11400, 2880, 495, 615}, "OLE14", { 9720, 2880, 1695, 645}, 69},
    {"Command5",  {11400, 3600, 495, 615}, "OLE20", { 9720, 3600, 1695, 555}, 75},
    {"Command6",  {11400, 4320, 495, 615}, "OLE18", { 9720, 4320, 1695, 615}, 73},
    {"Command7",  {11400, 5040, 495, 615}, "OLE31", { 9690, 5010, 1815, 615}, 82},
    {"Command8",  {11400, 5760, 495, 615}, "OLE33", { 9690, 5730, 1815, 615}, 84},

    {"Command9",  {13920,  720, 495, 615}, "OLE19", {12240,  720, 1695, 615}, 74},
    {"Command10", {13920, 1440, 495, 615}, "OLE23", {12210, 1410, 1815, 615}, 78},
    {"Command11", {13920, 2160, 495, 615}, "OLE32", {12210, 2130, 1815, 615}, 83},
    {"Command12", {14160, 2880, 255, 615}, "OLE29", {12210, 2850, 2055, 615}, 80},
    {"Command13", {13920, 3600, 495, 615}, "OLE16", {12240, 3600, 1935, 615}, 71},
    {"Command14", {13920, 4320, 495, 615}, "OLE17", {12210, 4290, 1815, 615}, 72},
    {"Command15", {13920, 5040, 495, 615}, "OLE30", {12210, 5010, 1815, 615}, 81},
    {"Command16", {13920, 5760, 495, 615}, "OLE22", {12240, 5760, 1815, 615}, 77},
}};
// clang-format on

const Column& columnOf(int cell)
{
    // Cells count from 1, row by row. Cell 7 gives 6 % 4 = 2, the third column, and in rowOf() 6 /
    // 4 = 1, the second row.
    return columns.at((cell - 1) % columns.size());
}

const Row& rowOf(int cell)
{
    // The range check here also guards frameRect(): cell 0 or 17 throws std::out_of_range, whereas
    // the remainder in columnOf() would accept both.
    return rows.at((cell - 1) / columns.size());
}

Rect frameRect(int cell)
{
    return {columnOf(cell).left, rowOf(cell).top, columnOf(cell).width, rowOf(cell).frameHeight};
}

Rect tickBoxRect(int cell)
{
    constexpr Twips side = 255;
    constexpr Twips inset = 120;
    const Rect frame = frameRect(cell);
    // Measured from the frame's bottom right corner. Cell 1 ends at 2175 across and 2295 down, so
    // its box starts at 2175 - 120 - 255 = 1800 and 2295 - 120 - 255 = 1920.
    return {frame.left + frame.width - inset - side, frame.top + frame.height - inset - side, side, side};
}

Rect exerciseRect(int cell)
{
    Rect rect = frameRect(cell);
    rect.height = rowOf(cell).pictureHeight;
    // The width stays as it is, so the right end moves too: 4050 + 2055 = 6105, which is 15 twips,
    // or one pixel, short of cell 4 at 6120.
    if (cell == 3)
        rect.left -= 30; // leaves a sliver of the photograph showing before cell 4
    return rect;
}

Container formulaContainer(const QString& name, Rect rect, int tabIndex, Size shown)
{
    // The element's name is also the key into the formula table, so a name without a formula
    // throws a Failure here, while the design is being built.
    return {name, rect, tabIndex, SystemColour::ButtonFace, formulaPicture(formulaNamed(name), shown)};
}

void addAnswers(std::vector<Element>& elements)
{
    for (int tabIndex = 0; const Answer& answer : answers) {
        Size shown = insideEdge(answer.pictureRect);
        // The button hides the picture's right end, so the formula may use only what lies before
        // it. For OLE24 that is 11400 - 9690 = 1710 twips, less the picture's own left edge.
        shown.width = std::min(shown.width, answer.buttonRect.left - answer.pictureRect.left - edgeWidth);
        // The button goes in before its picture, because it has to lie on top of it. The buttons
        // take the tab indexes 0 to 15.
        elements.emplace_back(PushButton{answer.button, answer.buttonRect, tabIndex++});
        elements.emplace_back(
            formulaContainer(answer.picture, answer.pictureRect, answer.pictureTabIndex, shown));
    }
}

/// Tab goes through the grid backwards.
void addGrid(std::vector<Element>& elements)
{
    for (int cell = 1; cell <= std::ssize(cells); ++cell) {
        const Rect exercise = exerciseRect(cell);
        // The boxes take 35 down to 20 and the pictures below 67 down to 52. Another cell would
        // break into the neighbouring ranges.
        elements.emplace_back(TickBox{cellNumber(cell).tickBox, tickBoxRect(cell), 36 - cell});
        elements.emplace_back(
            formulaContainer(cellNumber(cell).picture, exercise, 68 - cell, insideEdge(exercise)));
    }
    // The frames come in a loop of their own, after all boxes and pictures, so that they lie
    // beneath them. Their indexes run from 51 for cell 2 down to 36 for cell 4, in the order of
    // stacking and not of the cells.
    for (int tabIndex = 51; const int cell : frameOrder) {
        elements.emplace_back(Label{.name = cellNumber(cell).frame,
                                    .rect = frameRect(cell),
                                    .TabIndex = tabIndex--,
                                    .BorderStyle = Border::Sunken});
    }
}

/// Everything that lies beneath or beside the grid and the answers.
std::vector<Element> surroundings()
{
    using enum Typeface;
    constexpr SystemColour shadow = SystemColour::ButtonShadow;

    // clang-format off
    return {
        PushButton{.name = "Command17", .rect = {4440, 9240, 3855, 615}, .TabIndex = 18, .Caption = "Справка",
                   .Font = {BookmanOldStyle, 14.25, QFont::Light, Slant::Italic}},
        Container{.name = "OLE13", .rect = {9570, 7170, 4695, 2535}, .TabIndex = 68, .Picture = schoolgirls()},
        Container{.name = "OLE1", .rect = {90, 690, 8055, 6735}, .TabIndex = 19, .Picture = sunset()},

        // The spaces fill the first line, which lies above the window.
        Label{.name = "Label18", .rect = {4440, -360, 8415, 975}, .TabIndex = 17,
              .Caption = QString(74, u' ') + "Дервотан", .BackColor = lightOrange, .ForeColor = darkRed,
              .Font = {BookmanOldStyle, 20.25, QFont::DemiBold, Slant::Italic}},
        Line{.name = "Line1(3)", .from = { 120,  720}, .to = {8160,  720}, .BorderColor = shadow, .BorderWidth = 3},
        Line{.name = "Line1(2)", .from = { 120,  720}, .to = { 120, 7440}, .BorderColor = shadow, .BorderWidth = 3},
        Line{.name = "Line1(1)", .from = { 120, 7440}, .to = {8160, 7440}, .BorderColor = shadow, .BorderWidth = 3},
        Line{.name = "Line1(0)", .from = {8160,  720}, .to = {8160, 7440}, .BorderColor = shadow, .BorderWidth = 3},
        Label{.name = "Label17", .rect = {120, 7800, 8175, 1335}, .TabIndex = 16, .BorderStyle = Border::Sunken,
              .Alignment = Align::Centred, .Font = {MsSansSerif, 41.25, QFont::Bold, Slant::Italic}},
    };
    // clang-format on
}

} // namespace

Design boardDesign()
{
    Design design{.name = "Form1",
                  .Caption = "Form1",
                  .BackColor = lightOrange,
                  .WindowState = State::Maximised,
                  .clientArea = {15180, 9780},
                  .menu = {{"files", "Файл", {{"help", "Справка"}, {"Exit", "Выход"}}}}};
    // These three calls set the stacking order. If the surroundings came first, the photograph
    // would cover the grid.
    addAnswers(design.elements);
    addGrid(design.elements);
    std::ranges::move(surroundings(), std::back_inserter(design.elements));
    return design;
}

} // namespace zuvi
