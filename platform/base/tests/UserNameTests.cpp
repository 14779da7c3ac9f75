// The name of the user the program runs for.
#include "platform/base/UserName.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>
#include <pwd.h>
#include <unistd.h>

TEST(UserName, TheAccountsNameWithRoomForItsEnd)
{
    char name[256] = {};
    DWORD size = sizeof name;
    ASSERT_TRUE(GetUserName(name, &size));
    EXPECT_EQ(size, std::strlen(name) + 1);
    if (const passwd* account = getpwuid(geteuid()))
        EXPECT_STREQ(name, account->pw_name);

    // Too little room: nothing is copied, and the room needed is told.
    char small[2] = {'x', 'y'};
    DWORD smallSize = size - 1;
    EXPECT_FALSE(GetUserName(small, &smallSize));
    EXPECT_EQ(smallSize, size);
    EXPECT_EQ(small[0], 'x');
    DWORD exact = size;
    std::vector<char> fits(size, 'z');
    EXPECT_TRUE(GetUserName(fits.data(), &exact));
    EXPECT_STREQ(fits.data(), name);
    EXPECT_FALSE(GetUserName(name, nullptr));
}
