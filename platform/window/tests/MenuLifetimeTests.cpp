// Menus destroyed while the process ends: a program's application object is
// a global, and its templates destroy their menus after every function
// static made after it is gone.
#include "platform/window/CMenu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace {

HMENU g_menuOfAnEarlierGlobal = nullptr;

// Stands for the application's destructor: registered before the first
// menu is made, so that it runs after whatever the menus made then.
void DestroyTheMenuAtExit()
{
    _exit(::DestroyMenu(g_menuOfAnEarlierGlobal) ? 0 : 1);
}

} // namespace

TEST(MenuLifetime, AMenuIsStillDestroyedAfterTheStaticsOfTheProcessAreGone)
{
    // A process of its own, in which no menu was made before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(DestroyTheMenuAtExit);
            g_menuOfAnEarlierGlobal = ::CreateMenu();
            std::exit(2);
        },
        ::testing::ExitedWithCode(0), "");
}
