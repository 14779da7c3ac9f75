// Starting a sibling program with a document: the executable beside the
// running one, the document as its one argument, no shell.
#include "platform/base/CFile.h"
#include "platform/base/ProgramStarter.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace {

void WriteExecutable(const CString& path, const char* text, mode_t mode)
{
    {
        // The inner block closes the stream, so the text is on the disk and the file is no longer
        // open for writing when it is started.
        std::ofstream out(VkaloNativePath(path).c_str(), std::ios::binary);
        out << text;
    }
    ::chmod(VkaloNativePath(path), mode);
}

// The file's text once it exists (waits a few seconds at most).
CString AwaitFile(const CString& path)
{
    // Waits for the marker and not for the report itself, which exists from the moment the shell
    // opens it and could be read half written.
    for (int i = 0; i < 500 && !VkaloFileExists(path + ".done"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::vector<unsigned char> bytes = ReadFileBytes(path);
    // Made with an explicit length, because the bytes read have no closing null.
    return CString(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

} // namespace

TEST(ProgramStarter, TheArgumentReachesTheProgramAsOneUnparsedWord)
{
    const CString folder = MakeTestFolder();
    const CString program = folder + "/probe";
    const CString report = folder + "/report.txt";
    // The script reports its working folder, its number of arguments and the first argument, one
    // to a line, and makes the marker last. The report's path stands in single quotes, so the test
    // folder's name must not hold one.
    const CString script = "#!/bin/sh\nprintf '%s\\n%s\\n%s' \"$PWD\" \"$#\" \"$1\" > '" + report + "'\ntouch '" + report +
                           ".done'\n";
    WriteExecutable(program, script, 0755);

    // A document name that a shell would split, expand and run commands from.
    const CString argument = folder + "/a b; touch pwned $(touch pwned2) `x` 'q\" *.qv3";
    ASSERT_TRUE(SystemProgramStarter().Start({program, argument, folder}));
    // The 1 shows that the name arrived as one argument in spite of its spaces, and the last line
    // that no quote or star was changed.
    EXPECT_EQ(AwaitFile(report), folder + "\n1\n" + argument);
    // The commands in the name would have made these files in the working folder.
    EXPECT_FALSE(VkaloFileExists(folder + "/pwned"));
    EXPECT_FALSE(VkaloFileExists(folder + "/pwned2"));
}

TEST(ProgramStarter, WhatCannotBeRunIsReportedNotStarted)
{
    const CString folder = MakeTestFolder();
    // A proper script, but without the right to execute.
    WriteExecutable(folder + "/plain", "#!/bin/sh\n", 0644);
    // May be executed, but its interpreter is missing. That comes out only when the system tries
    // to run it, so Start has to pass on that failure too.
    WriteExecutable(folder + "/broken", "#!/no/such/interpreter\n", 0755);
    EXPECT_FALSE(SystemProgramStarter().Start({folder + "/missing", "x", folder}));
    EXPECT_FALSE(SystemProgramStarter().Start({folder + "/plain", "x", folder}));
    EXPECT_FALSE(SystemProgramStarter().Start({folder + "/broken", "x", folder}));
    EXPECT_FALSE(SystemProgramStarter().Start({folder, "x", folder}));
}

TEST(ProgramStarter, SiblingIsTheExecutableOfThatNameBesideTheRunningOne)
{
    const CString running = VkaloRunningProgramPath();
    ASSERT_FALSE(running.IsEmpty());
    const CString folder = VkaloFolderOf(running);
    // The folder already ends in a slash, so the name is added directly.
    EXPECT_EQ(VkaloSiblingProgramPath("qvstat"), folder + "qvstat");

    // Succeeds without a program of that name being needed: the test's starter records the request
    // and answers yes.
    EXPECT_TRUE(VkaloStartSiblingProgram("qvstat", "/data/bjelke.qv2", "/data/"));
    ASSERT_EQ(TestProgramStarts().Started().size(), 1u);
    EXPECT_EQ(TestProgramStarts().Started()[0].program, folder + "qvstat");
    EXPECT_EQ(TestProgramStarts().Started()[0].argument, "/data/bjelke.qv2");
    EXPECT_EQ(TestProgramStarts().Started()[0].folder, "/data/");

    // Never a path, never the running program itself.
    for (const char* name : {"", ".", "..", "../qvstat", "/bin/sh", "sub\\qvstat"})
        EXPECT_FALSE(VkaloStartSiblingProgram(name, "x", "")) << name;
    EXPECT_FALSE(VkaloStartSiblingProgram(VkaloFileName(running), "x", ""));
    // Still the one start from above: the refused names were stopped before they reached the
    // starter.
    EXPECT_EQ(TestProgramStarts().Started().size(), 1u);

    // A sound name can fail as well, and the starter's answer must then reach the caller.
    TestProgramStarts().SetAnswer(false);
    EXPECT_FALSE(VkaloStartSiblingProgram("qvsoil", "x", ""));
}
