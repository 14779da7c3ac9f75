// The starter's icon, for a look and as the desktop gets it.
#include "platform/app/IconResource.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/vkalo/VkaloResources.h"

#include <gtest/gtest.h>

#include <string>

TEST(Starter, ItsIconIsARegisteredPictureOfACrossSection)
{
    // The lookup by id below finds the icon only after it is registered.
    RegisterVkaloResources();
    const IconResource* icon = FindIconResource(IDR_VKALO_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    const std::string svg = IconSvgText(*icon);
    EXPECT_NE(svg.find("viewBox=\"0 0 48 48\""), std::string::npos);
    std::size_t bars = 0;
    // Each search starts one character past the last hit, so every opening tag counts once and the
    // loop ends. Only the bars are ellipses.
    for (std::size_t at = svg.find("<ellipse"); at != std::string::npos; at = svg.find("<ellipse", at + 1))
        ++bars;
    EXPECT_EQ(bars, 4u);
    EXPECT_TRUE(SaveIconPicture(IDR_VKALO_MAINFRAME, 128, TestOutputFolder() + "/vkalo-icon.png"));
}
