#include "platform/base/SafeSaveFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CSafeSaveFile, CFile)

namespace {

long g_failAfter = -1;

} // namespace

void CSafeSaveFile::FailWritesAfter(long bytes)
{
    g_failAfter = bytes;
}

CSafeSaveFile::~CSafeSaveFile()
{
    Discard();
}

bool CSafeSaveFile::Open(LPCTSTR targetPath, UINT, CFileException* error)
{
    Discard();
    m_target = VkaloNativePath(targetPath);
    m_written = 0;
    const CString folder = VkaloFolderOf(m_target);
    CString pattern = folder + "." + VkaloFileName(m_target) + ".XXXXXX";
    const int fd = ::mkstemp(pattern.GetBuffer(pattern.GetLength()));
    if (fd < 0) {
        if (error)
            *error = CFileException(CFileException::OsErrorToException(errno), errno, targetPath);
        return false;
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    // The new file gets the permissions of the one it replaces.
    struct stat st {};
    mode_t mode = 0;
    if (::stat(m_target, &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    m_fd = fd;
    m_temporary = pattern;
    m_strFileName = m_target;
    return true;
}

void CSafeSaveFile::Write(const void* buffer, UINT count)
{
    if (g_failAfter >= 0 && m_written + static_cast<long>(count) > g_failAfter)
        AfxThrowFileException(CFileException::diskFull, ENOSPC, m_target);
    CFile::Write(buffer, count);
    m_written += static_cast<long>(count);
}

void CSafeSaveFile::Commit()
{
    try {
        Flush();
        Close();
        if (std::rename(m_temporary, m_target) != 0)
            CFileException::ThrowOsError(errno, m_target);
    } catch (...) {
        Discard();
        throw;
    }
    m_temporary.Empty();
    // Make the rename itself last: flush the folder.
    const CString folder = VkaloFolderOf(m_target);
    const int dir = ::open(folder.IsEmpty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void CSafeSaveFile::Discard()
{
    Abort();
    if (!m_temporary.IsEmpty()) {
        ::unlink(m_temporary);
        m_temporary.Empty();
    }
}
