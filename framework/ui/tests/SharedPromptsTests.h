// Every command the programs share shows the shared prompt: no table the
// program loads gives it a text of its own. Run in each program on the
// fixture of its tests that starts it:
//     INSTANTIATE_TYPED_TEST_SUITE_P(Program, SharedPrompts, Fixture);
// where the fixture has bool Start().
#pragma once

#include "framework/ui/StandardMenus.h"
#include "platform/base/StringTable.h"

#include <gtest/gtest.h>

#include <cstddef>

template <class Host>
class SharedPrompts : public Host {};

TYPED_TEST_SUITE_P(SharedPrompts);

TYPED_TEST_P(SharedPrompts, TheSharedCommandsShowTheSharedPrompts)
{
    ASSERT_TRUE(this->Start());
    std::size_t count = 0;
    const StringTableEntry* prompts = StandardCommandPrompts(count);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_EQ(LoadStringText(prompts[i].id), prompts[i].text) << prompts[i].id;
}

REGISTER_TYPED_TEST_SUITE_P(SharedPrompts, TheSharedCommandsShowTheSharedPrompts);
