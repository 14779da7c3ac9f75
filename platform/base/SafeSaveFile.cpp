#include "platform/base/SafeSaveFile.h"
#include "platform/base/ScopeGuard.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CSafeSaveFile, CFile)

namespace {

long g_failAfter = -1;

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a path names in the end: a symbolic link is followed to its
// target (which need not exist yet), link after link. False when the links
// go round in a circle.
bool FollowLinks(std::string& path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size())
            return true; // what cannot be read is left for the open to report
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + target;
    }
    errno = ELOOP;
    return false;
}

// The name of the temporary file beside the target: the target's name,
// shortened so that the whole name stays within what the folder allows,
// without cutting a character of the name in two.
std::string TemporaryPattern(const std::string& target)
{
    const std::string folder = FolderOf(target);
    std::string name = target.substr(folder.size());
    long nameMax = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0)
        nameMax = 255;
    const std::size_t room = nameMax > 16 ? static_cast<std::size_t>(nameMax) - 8 : 8; // "." and ".XXXXXX"
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return folder + "." + name + ".XXXXXX";
}

void Report(CFileException* error, int osError, LPCTSTR path)
{
    if (error)
        *error = CFileException(CFileException::OsErrorToException(osError), osError, path);
}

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
    std::string target = VkaloSystemPath(targetPath);
    if (target.empty() || target.back() == '/') {
        Report(error, target.empty() ? ENOENT : EISDIR, targetPath);
        return false;
    }
    if (!FollowLinks(target)) {
        Report(error, errno, targetPath);
        return false;
    }
    // A folder is no file to save, and a read-only file is not replaced.
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        Report(error, EISDIR, targetPath);
        return false;
    }
    if (exists && (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) {
        Report(error, EACCES, targetPath);
        return false;
    }
    std::string pattern = TemporaryPattern(target);
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        Report(error, errno, targetPath);
        return false;
    }
    // The new file gets the permissions, and as far as allowed the owner and
    // group, of the one it replaces.
    mode_t mode = 0;
    if (exists) {
        mode = st.st_mode & 07777;
        if (::fchown(fd, st.st_uid, st.st_gid) != 0)
            (void)!::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    m_fd = fd;
    m_systemTarget = target;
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
    {
        const OnFailure discard([this] { Discard(); });
        Flush();
        Close();
        if (std::rename(m_temporary.c_str(), m_systemTarget.c_str()) != 0)
            CFileException::ThrowOsError(errno, m_target);
    }
    m_temporary.clear();
    // Make the rename itself last: flush the folder.
    const std::string folder = FolderOf(m_systemTarget);
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void CSafeSaveFile::Discard()
{
    Abort();
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}
