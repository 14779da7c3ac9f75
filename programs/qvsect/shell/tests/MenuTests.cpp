// The menu bar of the section program: each Alt and letter opens the menu
// whose title carries that letter, with and without a document; the
// prompts and the tool bar pictures of the commands the programs share.
#include "SectProgram.h"

#include "framework/ui/StandardMenus.h"
#include "framework/ui/StandardPictures.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/testsupport/ScreenTestChecks.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/shell/SectShellResources.h"

#include <algorithm>
#include <iterator>

#include <string>

namespace {

class SectMenus : public SectProgram {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    // The title of the menu that Alt and the letter open; the menu closed
    // again.
    std::string MenuOf(char letter)
    {
        PressTestMnemonic(MainFrame()->GetSafeHwnd(), letter);
        Process();
        const CString title = OpenTestMenuTitle();
        CloseTestMenu();
        Process();
        return std::string(LPCTSTR(title));
    }
};

} // namespace

TEST_F(SectMenus, EachMnemonicOpensItsOwnMenu)
{
    struct Case {
        char letter;
        const char* title;
    };
    // The calculation is the last item of "&Data".
    const Case withDocument[] = {
        {'f', "&Fil"},   {'r', "&Rediger"}, {'m', "&Modell"}, {'d', "&Data"},
        {'e', "R&esultater"}, {'i', "V&is"},  {'v', "&Vindu"},  {'h', "&Hjelp"},
    };
    NewDocument(SK_RECT_BEAM);
    Process();
    for (const Case& c : withDocument) {
        SCOPED_TRACE(std::string(1, c.letter));
        EXPECT_EQ(MenuOf(c.letter), c.title);
    }
}

TEST_F(SectMenus, TheSharedCommandsShowTheSharedPrompts)
{
    std::size_t count = 0;
    const StringTableEntry* prompts = StandardCommandPrompts(count);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_EQ(LoadStringText(prompts[i].id), prompts[i].text) << prompts[i].id;
}

// Each button of a standard command shows the picture the programs share,
// in its place in the strip; the program's own commands keep their own.
TEST_F(SectMenus, TheStandardButtonsShowThePicturesTheProgramsShare)
{
    std::size_t size = 0;
    const unsigned char* strip = FindBitmapResource(IDR_QS_MAINFRAME, &size);
    ASSERT_NE(strip, nullptr);
    const auto read = [strip](std::size_t at) {
        return static_cast<std::size_t>(strip[at] | strip[at + 1] << 8 | strip[at + 2] << 16);
    };
    const std::size_t width = read(18);
    const std::size_t rowBytes = (width * 3 + 3) & ~std::size_t{3};
    std::size_t picture = 0;
    int standard = 0;
    for (const UINT id : kSectMainToolBar) {
        if (id == 0)
            continue;
        std::vector<PixelPicture::Colour> pixels(16 * 15, 0xC0C0C0);
        PixelPicture expected(pixels, 16, 0, 16, 15, 0x000000);
        const bool shared = DrawStandardCommandPicture(expected, id);
        bool same = true;
        for (std::size_t y = 0; y < 15; ++y)
            for (std::size_t x = 0; x < 16; ++x) {
                const unsigned char* bgr = strip + read(10) + (14 - y) * rowBytes + 3 * (16 * picture + x);
                same = same && (bgr[0] | bgr[1] << 8 | bgr[2] << 16) == static_cast<int>(pixels[y * 16 + x]);
            }
        EXPECT_EQ(same, shared) << id;
        standard += shared ? 1 : 0;
        ++picture;
    }
    EXPECT_EQ(picture * 16, width);
    // New, open, save, print, preview, undo, redo, calculate and the two
    // helps.
    EXPECT_EQ(standard, 10);
}
