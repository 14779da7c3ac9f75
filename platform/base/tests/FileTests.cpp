// Files on the disk and in memory, and saving that never loses the old file.
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/CMemFile.h"
#include "platform/base/SafeSaveFile.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

void WriteText(LPCTSTR path, const std::string& text)
{
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write(text.data(), static_cast<UINT>(text.size()));
    file.Close();
}

std::string ReadText(LPCTSTR path)
{
    const auto bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

std::size_t FilesIn(LPCTSTR folder)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

} // namespace

TEST(DiskFile, ReadWriteSeekAndStatus)
{
    const CString path = MakeTestFolder() + "/data.bin";
    WriteText(path, "abcdef");
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    EXPECT_EQ(file.GetLength(), 6u);
    file.Seek(2, CFile::begin);
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 8), 4u);
    EXPECT_STREQ(buffer, "cdef");
    EXPECT_EQ(file.GetFileName(), "data.bin");
    EXPECT_EQ(file.GetFileTitle(), "data");

    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path, status));
    EXPECT_EQ(status.m_size, 6);
    EXPECT_FALSE(CFile::GetStatus(path + ".none", status));
}

TEST(DiskFile, FailuresCarryTheirCause)
{
    const CString folder = MakeTestFolder();
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(folder + "/missing.qv3", CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(folder + "/no/such/folder/x.qv3", CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(folder, CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    EXPECT_THROW(CFile(folder + "/missing", CFile::modeRead), CFileException);
}

TEST(DiskFile, DenyWriteKeepsWritersOut)
{
    const CString path = MakeTestFolder() + "/shared.qv3";
    WriteText(path, "innhold");
    CFile reader;
    ASSERT_TRUE(reader.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    CFile writer;
    CFileException error;
    EXPECT_FALSE(writer.Open(path, CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    EXPECT_EQ(ReadText(path), "innhold"); // the refused open truncated nothing
    CFile secondReader;
    EXPECT_TRUE(secondReader.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    reader.Close();
    secondReader.Close();
    EXPECT_TRUE(writer.Open(path, CFile::modeCreate | CFile::modeWrite, &error));
}

TEST(DiskFile, BackslashPathsAreFolders)
{
    const CString folder = MakeTestFolder();
    CString windowsPath = folder + "\\prosjekt.vrb";
    WriteText(windowsPath, "x");
    EXPECT_TRUE(VkaloFileExists(folder + "/prosjekt.vrb"));
    EXPECT_EQ(VkaloFileName("C:\\data\\bjelke.qv3"), "bjelke.qv3");
    EXPECT_EQ(VkaloFolderOf("/data/bjelke.qv3"), "/data/");
    EXPECT_EQ(VkaloFolderOf("bjelke.qv3"), "");
}

TEST(MemoryFiles, GrowAndHandOverAsGlobalMemory)
{
    CSharedFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << CString("Materialdata") << 3;
        ar.Close();
    }
    EXPECT_EQ(file.GetLength(), 17u);
    HGLOBAL block = file.Detach();
    EXPECT_EQ(file.GetLength(), 0u);
    ASSERT_EQ(GlobalSize(block), 17u);

    CSharedFile reader;
    reader.SetHandle(block);
    CArchive ar(&reader, CArchive::load);
    CString text;
    int count = 0;
    ar >> text >> count;
    EXPECT_EQ(text, "Materialdata");
    EXPECT_EQ(count, 3);
    GlobalFree(block);
}

TEST(SafeSaving, CommitReplacesTheFile)
{
    const CString folder = MakeTestFolder();
    const CString path = folder + "/bjelke.qv3";
    WriteText(path, "gammel");
    CSafeSaveFile file;
    ASSERT_TRUE(file.Open(path));
    file.Write("ny", 2);
    EXPECT_EQ(ReadText(path), "gammel"); // untouched until the commit
    file.Commit();
    EXPECT_EQ(ReadText(path), "ny");
    EXPECT_EQ(FilesIn(folder), 1u);
}

TEST(SafeSaving, FailedWriteLeavesTheOldFileAndNoTemporary)
{
    const CString folder = MakeTestFolder();
    const CString path = folder + "/bjelke.qv3";
    WriteText(path, "gammel");
    CSafeSaveFile::FailWritesAfter(3);
    {
        CSafeSaveFile file;
        ASSERT_TRUE(file.Open(path));
        file.Write("ab", 2);
        EXPECT_THROW(file.Write("cd", 2), CFileException);
    }
    CSafeSaveFile::FailWritesAfter(-1);
    EXPECT_EQ(ReadText(path), "gammel");
    EXPECT_EQ(FilesIn(folder), 1u);
}

TEST(SafeSaving, FolderThatCanNotBeWrittenFailsOpen)
{
    CSafeSaveFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(MakeTestFolder() + "/missing/bjelke.qv3", CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}
