// The concrete material's field texts a program shows once it has
// registered its string tables: those the programs share beside the
// program's own. Run in each program on a host that names them:
//     struct Host : testing::Test {
//         static void RegisterStringTables();              // the start-up list
//         static std::vector<StringTableEntry> Shown();    // the texts by id
//     };
//     INSTANTIATE_TYPED_TEST_SUITE_P(Program, MaterialFieldTexts, Host);
#pragma once

#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

template <class Host>
class MaterialFieldTexts : public Host {};

TYPED_TEST_SUITE_P(MaterialFieldTexts);

TYPED_TEST_P(MaterialFieldTexts, TheMaterialFieldsShowTheSharedTextsAndTheProgramsOwn)
{
    TypeParam::RegisterStringTables();
    const std::vector<StringTableEntry> shown = TypeParam::Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(LoadedTextsReport(shown), "");
}

REGISTER_TYPED_TEST_SUITE_P(MaterialFieldTexts, TheMaterialFieldsShowTheSharedTextsAndTheProgramsOwn);
