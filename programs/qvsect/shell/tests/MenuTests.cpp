// The menu bar of the section program: each Alt and letter opens the menu
// whose title carries that letter, with and without a document.
#include "SectProgram.h"

#include "platform/testsupport/ScreenTestChecks.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsect/model/SectKinds.h"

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
    const Case withDocument[] = {
        {'f', "&Fil"},     {'r', "&Rediger"}, {'m', "&Modell"}, {'d', "&Data"},  {'e', "R&esultater"},
        {'b', "&Beregning"}, {'i', "V&is"},     {'n', "Vi&ndu"},  {'h', "&Hjelp"},
    };
    NewDocument(SK_RECT_BEAM);
    Process();
    for (const Case& c : withDocument) {
        SCOPED_TRACE(std::string(1, c.letter));
        EXPECT_EQ(MenuOf(c.letter), c.title);
    }
}
