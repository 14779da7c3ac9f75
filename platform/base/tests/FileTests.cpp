// Files on the disk and in memory, and saving that never loses the old file.
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/CMemFile.h"
#include "platform/base/SafeSaveFile.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void WriteText(LPCTSTR path, const std::string& text)
{
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write(text.data(), static_cast<UINT>(text.size()));
    file.Close();
}

// Built from the byte range and not from a C string, so null bytes in a file would survive.
std::string ReadText(LPCTSTR path)
{
    const auto bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Counts folders and links as well as files, but does not go into subfolders. The saving tests use
// it to see that no temporary file is left.
std::size_t FilesIn(LPCTSTR folder)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(VkaloSystemPath(folder)))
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
    // Zeroed so that the four bytes read below end in a null for the string comparison.
    char buffer[8] = {};
    // Asking for more than is left is no error: from position 2 of 6 bytes, a request for 8 gives
    // 4.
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
    // A missing folder on the way gives the same cause as a missing file, even when the file was
    // to be created.
    EXPECT_FALSE(file.Open(folder + "/no/such/folder/x.qv3", CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(folder, CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    // The constructor has no return value to fail with, so it throws where Open answers false.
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
    // The refusal has to come before modeCreate empties the file, or a failed open would destroy
    // what the reader is reading.
    EXPECT_FALSE(writer.Open(path, CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    EXPECT_EQ(ReadText(path), "innhold"); // the refused open truncated nothing
    CFile secondReader;
    // Denying writers does not deny other readers, even those that deny writers themselves.
    EXPECT_TRUE(secondReader.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    reader.Close();
    secondReader.Close();
    // Possible only after both readers have closed; the writer object can be used again after its
    // failed open.
    EXPECT_TRUE(writer.Open(path, CFile::modeCreate | CFile::modeWrite, &error));
}

TEST(DiskFile, BackslashPathsAreFolders)
{
    const CString folder = MakeTestFolder();
    CString windowsPath = folder + "\\prosjekt.vrb";
    WriteText(windowsPath, "x");
    EXPECT_TRUE(VkaloFileExists(folder + "/prosjekt.vrb"));
    EXPECT_EQ(VkaloFileName("C:\\data\\bjelke.qv3"), "bjelke.qv3");
    // The folder keeps its closing slash, so a file name can be added directly; a name without a
    // folder gives an empty text.
    EXPECT_EQ(VkaloFolderOf("/data/bjelke.qv3"), "/data/");
    EXPECT_EQ(VkaloFolderOf("bjelke.qv3"), "");
}

TEST(MemoryFiles, GrowAndHandOverAsGlobalMemory)
{
    CSharedFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << CString("Materialdata") << 3;
        // Closing flushes the archive's buffer into the file; the length checked below depends on
        // it.
        ar.Close();
    }
    // One length byte, 12 letters and a 4-byte int: 1 + 12 + 4 = 17.
    EXPECT_EQ(file.GetLength(), 17u);
    HGLOBAL block = file.Detach();
    EXPECT_EQ(file.GetLength(), 0u);
    // The block handed over has the size of what was written, without spare room from growing, so
    // its size can serve as the length of the data.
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
    // One entry: the temporary file has taken the old file's place and does not remain beside it.
    EXPECT_EQ(FilesIn(folder), 1u);
}

TEST(SafeSaving, FailedWriteLeavesTheOldFileAndNoTemporary)
{
    const CString folder = MakeTestFolder();
    const CString path = folder + "/bjelke.qv3";
    WriteText(path, "gammel");
    // A limit in bytes, shared by the whole class: the first write brings the total to 2 and
    // passes, the second would bring it to 4 and throws.
    CSafeSaveFile::FailWritesAfter(3);
    {
        // The inner block destroys the file object without a commit, and that must remove the
        // temporary file before the folder is counted.
        CSafeSaveFile file;
        ASSERT_TRUE(file.Open(path));
        file.Write("ab", 2);
        EXPECT_THROW(file.Write("cd", 2), CFileException);
    }
    // Lifts the limit, which would otherwise stay in force for later tests in the process.
    CSafeSaveFile::FailWritesAfter(-1);
    EXPECT_EQ(ReadText(path), "gammel");
    EXPECT_EQ(FilesIn(folder), 1u);
}

TEST(SafeSaving, FolderThatCanNotBeWrittenFailsOpen)
{
    CSafeSaveFile file;
    CFileException error;
    // The missing folder shows up already at Open, before the caller has written anything.
    EXPECT_FALSE(file.Open(MakeTestFolder() + "/missing/bjelke.qv3", CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}

TEST(SafeSaving, EveryNameTheFileSystemTakesSaves)
{
    const CString folder = MakeTestFolder();
    // Names of 248 to 255 bytes, the longest the file system takes.
    for (int length = 248; length <= 255; ++length) {
        // The extension takes 4 of the bytes: for length 255 there are 251 letters before it. The
        // temporary name must fit the same limit, so it cannot simply be the full name with
        // something added.
        const CString path = folder + "/" + CString('n', length - 4) + ".qv3";
        CSafeSaveFile file;
        ASSERT_TRUE(file.Open(path)) << length;
        file.Write("ny", 2);
        file.Commit();
        EXPECT_EQ(ReadText(path), "ny") << length;
    }
    // 255 bytes of UTF-8 with two-byte letters: the temporary name is cut
    // between letters.
    const CString letters = folder + "/" + CString('ø', 126) + "abc";
    // The name is 129 characters in Windows-1252 but 126 * 2 + 3 = 255 bytes on the disk, so the
    // limit has to be reckoned in UTF-8.
    CSafeSaveFile file;
    ASSERT_TRUE(file.Open(letters));
    file.Write("øre", 3);
    file.Commit();
    EXPECT_EQ(ReadText(letters), "øre");
    // Eight files from the loop and this last one, with no temporary file among them.
    EXPECT_EQ(FilesIn(folder), 9u);
}

TEST(SafeSaving, ALinkKeepsPointingToItsTargetWhichGetsTheNewContents)
{
    const CString folder = MakeTestFolder();
    ASSERT_EQ(::mkdir(VkaloSystemPath(folder + "/data").c_str(), 0755), 0);
    const CString target = folder + "/data/bjelke.qv3";
    WriteText(target, "gammel");
    // A relative link counts from the folder the link is in, not from the working folder of the
    // process, so a save must resolve it that way.
    ASSERT_EQ(::symlink("data/bjelke.qv3", VkaloSystemPath(folder + "/lenke.qv3").c_str()), 0);
    ASSERT_EQ(::symlink((VkaloSystemPath(folder) + "/lenke.qv3").c_str(), VkaloSystemPath(folder + "/lenke2.qv3").c_str()), 0);
    // Answers the cause of a refused open, or none after a commit. The cast gives both returns the
    // type int, which the deduced return type requires.
    auto save = [](const CString& path, const char* text) {
        CSafeSaveFile file;
        CFileException error;
        if (!file.Open(path, CFile::modeCreate | CFile::modeWrite, &error))
            return error.m_cause;
        file.Write(text, static_cast<UINT>(std::strlen(text)));
        file.Commit();
        return static_cast<int>(CFileException::none);
    };

    EXPECT_EQ(save(folder + "/lenke.qv3", "ny"), CFileException::none);
    // Putting the new file in place under the link's own name would have turned the link into an
    // ordinary file and left the target old.
    EXPECT_TRUE(std::filesystem::is_symlink((folder + "/lenke.qv3").c_str()));
    EXPECT_EQ(ReadText(target), "ny");
    // A link to a link.
    EXPECT_EQ(save(folder + "/lenke2.qv3", "tredje"), CFileException::none);
    EXPECT_TRUE(std::filesystem::is_symlink((folder + "/lenke2.qv3").c_str()));
    EXPECT_EQ(ReadText(target), "tredje");
    EXPECT_EQ(FilesIn(folder + "/data"), 1u);
    // A link whose target is not there yet makes the target.
    ASSERT_EQ(::symlink("data/ny.qv3", VkaloSystemPath(folder + "/framtidig.qv3").c_str()), 0);
    EXPECT_EQ(save(folder + "/framtidig.qv3", "første"), CFileException::none);
    EXPECT_TRUE(std::filesystem::is_symlink((folder + "/framtidig.qv3").c_str()));
    EXPECT_EQ(ReadText(folder + "/data/ny.qv3"), "første");
    // Links in a circle are a bad path.
    ASSERT_EQ(::symlink("b.qv3", VkaloSystemPath(folder + "/a.qv3").c_str()), 0);
    ASSERT_EQ(::symlink("a.qv3", VkaloSystemPath(folder + "/b.qv3").c_str()), 0);
    // Following the links must come to an end by itself: a leads to b and b back to a.
    EXPECT_EQ(save(folder + "/a.qv3", "x"), CFileException::badPath);
    EXPECT_EQ(FilesIn(folder), 6u); // data and the five links: no temporary file
}

TEST(SafeSaving, PermissionsStayAndReadOnlyFilesAndFoldersAreRefused)
{
    const CString folder = MakeTestFolder();
    const CString path = folder + "/bjelke.qv3";
    WriteText(path, "gammel");
    // Hands back the whole exception and not just the cause, because the read-only case also
    // checks which file it names. A fresh exception, with the cause none, stands for success.
    auto save = [&](const char* text) {
        CSafeSaveFile file;
        CFileException error;
        if (!file.Open(path, CFile::modeCreate | CFile::modeWrite, &error))
            return error;
        file.Write(text, static_cast<UINT>(std::strlen(text)));
        file.Commit();
        return CFileException();
    };
    auto mode = [&] {
        struct stat st {};
        ::stat(VkaloSystemPath(path).c_str(), &st);
        // Keeps the permission bits and drops the file type that st_mode also holds.
        return st.st_mode & 07777;
    };
    // With this mask a newly created file loses its rights for group and others: 0640 would come
    // out as 0600. The modes below survive only if the save sets them itself. The mask belongs to
    // the whole process and is put back after the loop.
    const mode_t mask = ::umask(077);
    for (const mode_t kept : {mode_t(0640), mode_t(0755), mode_t(0604)}) {
        ::chmod(VkaloSystemPath(path).c_str(), kept);
        EXPECT_EQ(save("ny").m_cause, CFileException::none);
        EXPECT_EQ(mode(), kept);
    }
    ::umask(mask);

    // Read-only: refused, whoever saves (the owner may be the system's
    // administrator), and the file stays.
    ::chmod(VkaloSystemPath(path).c_str(), 0444);
    const CFileException refused = save("endret");
    EXPECT_EQ(refused.m_cause, CFileException::accessDenied);
    // The error names the file the user asked to save, not a temporary one.
    EXPECT_EQ(refused.m_strFileName, path);
    // The text is from the last save in the loop; "endret" never reached the file.
    EXPECT_EQ(ReadText(path), "ny");
    EXPECT_EQ(mode(), 0444u);

    // A folder is no file to save.
    CSafeSaveFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(folder, CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    // The system's own error is kept beside the general cause, so a folder can be told from a file
    // without write access.
    EXPECT_EQ(error.m_lOsError, EISDIR);
    EXPECT_EQ(FilesIn(folder), 1u);
}
