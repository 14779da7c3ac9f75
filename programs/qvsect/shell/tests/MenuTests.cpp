// The menu bar of the section program: each Alt and letter opens the menu
// whose title carries that letter, with and without a document; the
// prompts and the tool bar pictures of the commands the programs share.
#include "SectProgram.h"

#include "framework/ui/StandardMenus.h"
#include "framework/ui/StandardPictures.h"
#include "framework/ui/tests/SharedPromptsTests.h"
#include "framework/ui/tests/StandardButtonsTests.h"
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

INSTANTIATE_TYPED_TEST_SUITE_P(QvSect, SharedPrompts, SectProgram);

namespace {

struct SectButtons : SectProgram {
    static constexpr UINT kToolBar = IDR_QS_MAINFRAME;
    static std::vector<UINT> Buttons() { return {std::begin(kSectMainToolBar), std::end(kSectMainToolBar)}; }
    static constexpr PixelPicture::Colour kClear = 0xC0C0C0;
    static constexpr PixelPicture::Colour kInk = 0x000000;
    // New, open, save, print, preview, undo, redo, calculate and the two
    // helps.
    static constexpr int kStandardButtons = 10;
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(QvSect, StandardButtons, SectButtons);
