#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsect/model/SectResultLayouts.h"
#include "programs/qvsect/model/SectStrings.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

// The texts whose id qvsect chose itself stand in its block: the titles of
// the reinforcement groups, and the descriptions and heads of the result
// columns with the symbol and unit a two-row head prints at the head's id -
// 1 and + 1. The program finds every one of them there.
TEST(SectStrings, TheProgramsOwnTextsStandInItsBlockAndLoad)
{
    RegisterSectStrings();
    RegisterResultHeads();
    EXPECT_EQ(OwnTextsReport(kQvSectOwnIds, SectOwnStrings()), "");
    EXPECT_EQ(OwnTextsReport(kQvSectOwnIds, SectResultOwnHeads()), "");
    EXPECT_EQ(SectOwnStrings().size(), 21u);
    int split = 0;
    const auto pairs = SectResultOwnHeads();
    ASSERT_EQ(pairs.size() % 2, 0u);
    for (std::size_t i = 1; i < pairs.size(); i += 2) {
        const StringTableEntry& head = pairs[i];
        EXPECT_EQ(head.id, pairs[i - 1].id + 2) << head.id;
        const std::string text = head.text;
        const std::size_t unit = text.find(" (");
        if (unit == std::string::npos || unit == 0)
            continue;
        EXPECT_TRUE(kQvSectOwnIds.Holds(head.id - 1) && kQvSectOwnIds.Holds(head.id + 1)) << head.id;
        EXPECT_EQ(LoadStringText(head.id - 1), CString(text.substr(0, unit).c_str())) << head.id;
        EXPECT_EQ(LoadStringText(head.id + 1), CString(text.substr(unit + 1).c_str())) << head.id;
        ++split;
    }
    EXPECT_GT(split, 20);
    EXPECT_EQ(LoadStringText(IDS_QS_STIRRUPS), CString("Bøylearmering"));
}
