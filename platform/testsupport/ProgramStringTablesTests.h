// No two string tables a program loads give one id two texts: which text
// shows would otherwise hang on the order the tables were loaded in. Run
// in each program on a fixture of its tests that starts it and names the
// tables it loads:
//     struct Host : ProgramFixture {
//         // Every table the program's start-up list registers, and those
//         // of the libraries it stands on.
//         static void RegisterEveryTable();
//         // The ids two of them knowingly give texts of their own.
//         static std::set<UINT> IdsWithTwoTexts();
//     };
//     INSTANTIATE_TYPED_TEST_SUITE_P(Program, ProgramStringTables, Host);
#pragma once

#include "platform/base/StringTableConflicts.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <set>

template <class Host>
class ProgramStringTables : public Host {};

TYPED_TEST_SUITE_P(ProgramStringTables);

TYPED_TEST_P(ProgramStringTables, NoTwoOfItsStringTablesGiveAnIdTwoTexts)
{
    ASSERT_TRUE(this->Start());
    TypeParam::RegisterEveryTable();
    std::set<UINT> ids;
    for (const StringTableConflict& conflict : StringTableConflicts())
        ids.insert(conflict.id);
    EXPECT_EQ(ids, TypeParam::IdsWithTwoTexts()) << StringTableConflictReport();
}

REGISTER_TYPED_TEST_SUITE_P(ProgramStringTables, NoTwoOfItsStringTablesGiveAnIdTwoTexts);
