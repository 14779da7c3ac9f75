// The resources of the suite's starter: its icon.
#include "programs/vkalo/VkaloResources.h"

#include "platform/app/IconResource.h"

namespace {

// The icon: a reinforced-concrete cross-section, its stirrup and four bars.
constexpr COLORREF kBlue = RGB(30, 90, 160);
constexpr COLORREF kConcrete = RGB(214, 212, 204);
constexpr COLORREF kSteel = RGB(45, 45, 50);
// Corners are left, top, right, bottom. The background leaves 2 units free on each side of a
// 48-unit square.
const float kBackground[] = {2, 2, 46, 46};
const float kSection[] = {12, 7, 36, 41};
// The stirrup lies 3.5 units inside the section on every side: 15.5 - 12 on the left, 36 - 32.5 on
// the right.
const float kStirrup[] = {15.5f, 10.5f, 32.5f, 37.5f};
// Each bar is 5 units across and sits 1 unit inside two sides of the stirrup, so moving the
// stirrup means moving the bars.
const float kBars[][4] = {{16.5f, 11.5f, 21.5f, 16.5f}, {26.5f, 11.5f, 31.5f, 16.5f},
                          {16.5f, 31.5f, 21.5f, 36.5f}, {26.5f, 31.5f, 31.5f, 36.5f}};
const IconShape kIcon[] = {
    {IconShape::Rectangle, kBlue, CLR_INVALID, 0, kBackground, 4, 8},
    {IconShape::Rectangle, kConcrete, RGB(255, 255, 255), 1.5f, kSection, 4, 0.5f},
    {IconShape::Rectangle, CLR_INVALID, kSteel, 1.2f, kStirrup, 4, 2},
    {IconShape::Ellipse, kSteel, CLR_INVALID, 0, kBars[0], 4, 0},
    {IconShape::Ellipse, kSteel, CLR_INVALID, 0, kBars[1], 4, 0},
    {IconShape::Ellipse, kSteel, CLR_INVALID, 0, kBars[2], 4, 0},
    {IconShape::Ellipse, kSteel, CLR_INVALID, 0, kBars[3], 4, 0},
};

} // namespace

void RegisterVkaloResources()
{
    RegisterIconResource(IDR_VKALO_MAINFRAME, kIcon);
}
