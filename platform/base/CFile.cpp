/*
 * Wraps a POSIX file descriptor in the class library's file interface, together with the path
 * helpers it relies on. Paths arrive as Windows-1252 text and become UTF-8 with '/' before a
 * system call sees them. Open opens the file, refuses directories, takes an advisory lock and
 * truncates, in that order, and stores the descriptor in m_fd only when all of it succeeded.
 * Reading, writing and seeking then work on m_fd, where -1 means closed; closing the descriptor
 * also gives up the lock.
 */
#include "platform/base/CFile.h"

#include "platform/base/Cp1252.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

// Takes whichever separator comes last, as a path may mix both: 'a\b/c' gives 3. Without one the
// result is -1, so callers that add 1 get 0, the start of the name.
int SeparatorAt(LPCTSTR path)
{
    const CString p(path);
    return std::max(p.ReverseFind('/'), p.ReverseFind('\\'));
}

// Chooses the flock operation for the open flags, 0 meaning no lock. Readers that deny writing
// share LOCK_SH, so several can coexist, while a writer asks for LOCK_EX and is refused as long as
// one of them has the file open.
int LockFor(UINT flags)
{
    const UINT share = flags & 0x70;
    const UINT access = flags & 0x3;
    if (share == CFile::shareExclusive)
        return LOCK_EX;
    if (share == CFile::shareDenyWrite)
        return access == CFile::modeRead ? LOCK_SH : LOCK_EX;
    if (share == CFile::shareDenyNone)
        return 0;
    return access == CFile::modeRead ? 0 : LOCK_EX;
}

} // namespace

CString VkaloNativePath(LPCTSTR path)
{
    CString p(path);
    p.Replace('\\', '/');
    return p;
}

std::string VkaloSystemPath(LPCTSTR path)
{
    return Cp1252ToUtf8(VkaloNativePath(path).str());
}

bool VkaloPathFromSystem(std::string_view systemPath, CString& path)
{
    std::string text;
    if (!Utf8ToCp1252Exact(systemPath, text))
        return false;
    path = CString(std::move(text));
    return true;
}

CString VkaloPathForMessage(std::string_view systemPath)
{
    return CString(Utf8ToCp1252(systemPath));
}

CString VkaloFileName(LPCTSTR path)
{
    const CString p(path);
    return p.Mid(SeparatorAt(path) + 1);
}

CString VkaloFileTitle(LPCTSTR path)
{
    CString name = VkaloFileName(path);
    const int dot = name.ReverseFind('.');
    // A dot at position 0 does not start an extension: '.profile' stays whole, while 'a.b.c'
    // becomes 'a.b'.
    return dot > 0 ? name.Left(dot) : name;
}

CString VkaloFolderOf(LPCTSTR path)
{
    const CString p(path);
    return p.Left(SeparatorAt(path) + 1);
}

bool VkaloFileExists(LPCTSTR path)
{
    struct stat st {};
    // Only a regular file counts, so a folder of that name answers false.
    return ::stat(VkaloSystemPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool VkaloFileIsWritable(LPCTSTR path)
{
    return ::access(VkaloSystemPath(path).c_str(), W_OK) == 0;
}

void VkaloLetWritesFailAtTheFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

CFile::CFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    // A failed close goes unreported here, because a destructor must not throw; call Close to
    // learn of it.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    // An object that is reused gives up its earlier file first. Close can throw, even though Open
    // reports its own failures through error.
    if (m_fd >= 0)
        Close();
    m_strFileName = fileName;
    int mode = 0;
    switch (openFlags & 0x3) {
    case modeWrite: mode = O_WRONLY; break;
    case modeReadWrite: mode = O_RDWR; break;
    default: mode = O_RDONLY; break;
    }
    if (openFlags & modeCreate)
        mode |= O_CREAT | ((openFlags & modeNoTruncate) ? 0 : O_TRUNC);
    // Keeps the descriptor, and the lock with it, from passing to programs this process starts.
    mode |= O_CLOEXEC;

    const std::string path = VkaloSystemPath(fileName);
    const int lock = LockFor(openFlags);
    // Truncation waits until the lock is held, so a refused open changes nothing.
    const int fd = ::open(path.c_str(), mode & ~O_TRUNC, 0644);
    if (fd < 0) {
        if (error)
            *error = CFileException(CFileException::OsErrorToException(errno), errno, fileName);
        return false;
    }
    struct stat st {};
    // The system lets a directory be opened for reading, so it has to be refused here.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = CFileException(CFileException::accessDenied, EISDIR, fileName);
        return false;
    }
    // LOCK_NB makes a conflicting lock fail at once instead of waiting for the other holder to
    // close the file.
    if (lock && ::flock(fd, lock | LOCK_NB) != 0) {
        ::close(fd);
        if (error)
            *error = CFileException(CFileException::sharingViolation, EWOULDBLOCK, fileName);
        return false;
    }
    if ((mode & O_TRUNC) && ::ftruncate(fd, 0) != 0) {
        // Saved first, because close may overwrite errno.
        const int err = errno;
        ::close(fd);
        if (error)
            *error = CFileException(CFileException::OsErrorToException(err), err, fileName);
        return false;
    }
    m_fd = fd;
    return true;
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    UINT done = 0;
    auto* out = static_cast<char*>(buffer);
    // One read may deliver fewer bytes than asked for, so the loop goes on until count is reached
    // or the file ends. A signal that interrupts the call only causes another try.
    while (done < count) {
        const ssize_t n = ::read(m_fd, out + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            CFileException::ThrowOsError(errno, m_strFileName);
        }
        if (n == 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (m_fd < 0)
        AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    UINT done = 0;
    const auto* in = static_cast<const char*>(buffer);
    // A partial write continues with the remainder. When a later step fails, the bytes already
    // written stay in the file.
    while (done < count) {
        const ssize_t n = ::write(m_fd, in + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            CFileException::ThrowOsError(errno, m_strFileName);
        }
        done += static_cast<UINT>(n);
    }
}

LONG CFile::Seek(LONG offset, UINT from)
{
    // Any value other than current or end counts from the beginning.
    const int whence = from == current ? SEEK_CUR : (from == end ? SEEK_END : SEEK_SET);
    const off_t pos = ::lseek(m_fd, offset, whence);
    if (pos < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<LONG>(pos);
}

DWORD CFile::GetPosition() const
{
    const off_t pos = ::lseek(m_fd, 0, SEEK_CUR);
    if (pos < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<DWORD>(pos);
}

DWORD CFile::GetLength() const
{
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        CFileException::ThrowOsError(errno, m_strFileName);
    // Clamped instead of cut to 32 bits: a file of 5 GiB answers 4294967295, not the 1 GiB the low
    // bits would give.
    return static_cast<DWORD>(std::min<off_t>(st.st_size, UINT32_MAX));
}

void CFile::SetLength(DWORD newLength)
{
    if (::ftruncate(m_fd, newLength) != 0)
        CFileException::ThrowOsError(errno, m_strFileName);
}

void CFile::Flush()
{
    // EINVAL means that the descriptor is of a kind that cannot be synchronised, which does not
    // count as a failure.
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL)
        CFileException::ThrowOsError(errno, m_strFileName);
}

void CFile::Close()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    // Cleared before closing, so that after an exception the object counts as closed and the
    // destructor does not close the same number again, which may by then belong to another file.
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        CFileException::ThrowOsError(errno, m_strFileName);
}

// Closes without reporting errors, and does nothing harmful on a file that is already closed.
void CFile::Abort()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

CString CFile::GetFileName() const
{
    return VkaloFileName(m_strFileName);
}

CString CFile::GetFileTitle() const
{
    return VkaloFileTitle(m_strFileName);
}

bool CFile::GetStatus(LPCTSTR fileName, CFileStatus& status)
{
    struct stat st {};
    const std::string path = VkaloSystemPath(fileName);
    if (::stat(path.c_str(), &st) != 0)
        return false;
    status.m_ctime = CTime(static_cast<std::int64_t>(st.st_ctime));
    status.m_mtime = CTime(static_cast<std::int64_t>(st.st_mtime));
    status.m_atime = CTime(static_cast<std::int64_t>(st.st_atime));
    // m_size is signed, so larger files answer INT32_MAX rather than a negative size.
    status.m_size = static_cast<LONG>(std::min<off_t>(st.st_size, INT32_MAX));
    status.m_attribute = S_ISDIR(st.st_mode) ? 0x10 : 0;
    char full[PATH_MAX];
    CString fullName(fileName);
    // The name as given is kept when the full path cannot be resolved or has no exact form in
    // Windows-1252.
    if (!::realpath(path.c_str(), full) || !VkaloPathFromSystem(full, fullName))
        fullName = fileName;
    std::snprintf(status.m_szFullName, sizeof status.m_szFullName, "%s", fullName.c_str());
    return true;
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName)
{
    // An existing file under the new name is replaced, as POSIX rename does. An error names the
    // old path.
    if (std::rename(VkaloSystemPath(oldName).c_str(), VkaloSystemPath(newName).c_str()) != 0)
        CFileException::ThrowOsError(errno, oldName);
}

void CFile::Remove(LPCTSTR fileName)
{
    if (std::remove(VkaloSystemPath(fileName).c_str()) != 0)
        CFileException::ThrowOsError(errno, fileName);
}
