/*
 * Describes two icons as lists of filled and outlined shapes and registers them under the ids by
 * which windows ask for them. Each shape points to an array of coordinates, and shapes listed
 * later are painted over earlier ones, so the order in a list is part of the drawing.
 */
#include "programs/rozezud/ui/RozezudIcon.h"

#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/app/IconResource.h"

namespace {

constexpr COLORREF kTeal = RGB(35, 105, 115);
constexpr COLORREF kConcrete = RGB(226, 226, 220);
constexpr COLORREF kInk = RGB(20, 40, 55);
constexpr COLORREF kRed = RGB(225, 60, 45);
constexpr COLORREF kPlate = RGB(150, 160, 235);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The program's icon: a corbel on its column, its tie of red bars bent down
// into the column, and the load on its bearing plate.
const float kBackground[] = {2, 2, 46, 46};
// Eight corners as x, y pairs: the column from 8 to 18, the corbel out to 39, its underside
// sloping back to the column.
const float kColumnAndCorbel[] = {8, 6, 18, 6, 18, 21, 39, 21, 39, 28, 18, 37, 18, 44, 8, 44};
const float kTie[] = {13, 33, 13, 24.5f, 35.5f, 24.5f};
const float kPlateBox[] = {28, 18.5f, 36, 21};
const float kLoadShaft[] = {32, 4, 32, 12};
const float kLoadHead[] = {28, 11.5f, 36, 11.5f, 32, 17.5f};
// The number after the array counts floats, not points: 16 for the eight corners above. It has to
// change with the array.
const IconShape kProgramIcon[] = {
    {IconShape::Rectangle, kTeal, CLR_INVALID, 0, kBackground, 4, 8},
    {IconShape::Polygon, kConcrete, kInk, 1, kColumnAndCorbel, 16, 0},
    {IconShape::Polyline, CLR_INVALID, kRed, 2, kTie, 6, 0},
    {IconShape::Rectangle, kPlate, kInk, 0.75f, kPlateBox, 4, 0},
    {IconShape::Polyline, CLR_INVALID, kWhite, 2.5f, kLoadShaft, 4, 0},
    {IconShape::Polygon, kWhite, kWhite, 1, kLoadHead, 6, 0},
};

// Its documents' icon: a page with the corbel on it.
const float kPageCorbel[] = {13, 16, 18, 16, 18, 26, 32, 26, 32, 30, 18, 36, 18, 41, 13, 41};
const float kPageTie[] = {15.5f, 33, 15.5f, 28, 30, 28};
const float kPageShaft[] = {27, 14, 27, 20};
const float kPageHead[] = {24, 19.5f, 30, 19.5f, 27, 24.5f};
// Has no background shape, unlike the program's icon.
constexpr DocumentIcon kDocumentIcon = {
    {IconShape::Polygon, kTeal, CLR_INVALID, 0, kPageCorbel, 16, 0},
    {IconShape::Polyline, CLR_INVALID, kRed, 1.5f, kPageTie, 6, 0},
    {IconShape::Polyline, CLR_INVALID, kRed, 2, kPageShaft, 4, 0},
    {IconShape::Polygon, kRed, kRed, 1, kPageHead, 6, 0},
};

} // namespace

void RegisterRozezudIcons()
{
    RegisterIconResource(IDR_MAINFRAME, kProgramIcon);
    RegisterIconResource(IDR_ROZEZUD_TYPE, kDocumentIcon);
}
