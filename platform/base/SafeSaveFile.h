// A file written in place of another without ever losing it: the bytes go to
// a new file in the same folder, which is flushed to the disk and then renamed
// over the old one. Until Commit succeeds the old file stays as it was; a
// file that is not committed is removed. A symbolic link is followed: its
// target gets the new contents and the link stays. The new file keeps the
// old one's permissions. A read-only file and a folder are refused.
#pragma once

#include "platform/base/CFile.h"

#include <string>

class CSafeSaveFile : public CFile {
    DECLARE_DYNAMIC(CSafeSaveFile)
public:
    CSafeSaveFile() = default;
    ~CSafeSaveFile() override;

    // Starts the new contents of the target file. The mode flags are taken
    // from the class library's modes and only the target's path matters.
    // Fails with accessDenied for a read-only file or a folder (the error's
    // system code EISDIR tells the folder).
    bool Open(LPCTSTR targetPath, UINT openFlags = modeCreate | modeWrite, CFileException* error = nullptr) override;
    void Write(const void* buffer, UINT count) override;
    // Puts the new contents in place of the target; throws CFileException
    // (and leaves the target untouched) when that fails.
    void Commit();
    // Drops the new contents; the target stays as it was.
    void Discard();

    CString GetTargetPath() const { return m_target; }

    // For tests: every save fails with a full disk after this many bytes
    // (negative: never).
    static void FailWritesAfter(long bytes);

private:
    CString m_target;
    std::string m_systemTarget; // the file the path names in the end
    std::string m_temporary;
    long m_written = 0;
};
