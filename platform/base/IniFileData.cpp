/*
 * Reads, edits and writes settings files made of sections and key=value lines, keeping comments
 * and other lines in their places. In memory a file is its leading lines followed by sections with
 * their lines; an empty key marks a line carried as plain text. Load takes a file from a small
 * cache shared by the process, or from disk; Save writes everything back as UTF-8. Update runs
 * load, change and save under a lock on the folder. Names are compared without regard to case, and
 * lookups take the first match.
 */
#include "platform/base/IniFileData.h"

#include "platform/base/CFile.h"
#include "platform/base/Cp1252.h"
#include "platform/base/SafeSaveFile.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <list>
#include <mutex>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes each level in turn: "/a/b" makes "/a/" and then "/a/b". Results are ignored because
// existing folders fail too; a folder that is really missing shows up when it is opened or written
// to.
void MakeFolders(const std::string& folder)
{
    std::string path;
    for (const char ch : folder) {
        path += ch;
        if (ch == '/' && path.size() > 1)
            ::mkdir(path.c_str(), 0755);
    }
    if (!path.empty())
        ::mkdir(path.c_str(), 0755);
}

// The lock of a folder's settings files while one program changes one of
// them. The folder itself is locked: no lock file is left beside the files.
class CFolderLock {
public:
    CFolderLock(const std::string& folder, LPCTSTR path)
    {
        // An empty folder means the current one. The path argument serves the error reports alone.
        m_fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0)
            CFileException::ThrowOsError(errno, path);
        // Another program holds it only for the moment of one change.
        for (int attempt = 0; ::flock(m_fd, LOCK_EX | LOCK_NB) != 0; ++attempt) {
            // 2000 waits of 5 ms give the other holder about ten seconds before this counts as a
            // sharing violation.
            if ((errno != EWOULDBLOCK && errno != EINTR) || attempt == 2000) {
                // A constructor that throws gets no destructor call, so the descriptor is closed
                // by hand; errno is saved first because close may change it.
                const int error = errno;
                ::close(m_fd);
                AfxThrowFileException(CFileException::sharingViolation, error, path);
            }
            ::usleep(5000);
        }
    }
    // Closing the descriptor also releases the lock.
    ~CFolderLock() { ::close(m_fd); }
    CFolderLock(const CFolderLock&) = delete;
    CFolderLock& operator=(const CFolderLock&) = delete;

private:
    int m_fd = -1;
};

bool HasLineBreak(const CString& text)
{
    return text.Find('\r') >= 0 || text.Find('\n') >= 0;
}

bool HasBlankEnds(const CString& text)
{
    CString trimmed = text;
    trimmed.TrimLeft();
    trimmed.TrimRight();
    return trimmed.GetLength() != text.GetLength();
}

} // namespace

// A name must read back as written: loading ends it at the first ']' and trims its ends.
bool CIniFileData::IsSectionName(LPCTSTR section)
{
    const CString name(section);
    return !name.IsEmpty() && name.Find(']') < 0 && !HasLineBreak(name) && !HasBlankEnds(name);
}

// A key "a=b" with the value c would be written as a=b=c and read back as key "a" with "b=c". A
// leading ';' would turn the line into a comment.
bool CIniFileData::IsKeyName(LPCTSTR key)
{
    const CString name(key);
    return !name.IsEmpty() && name.Find('=') < 0 && name[0] != '[' && name[0] != ';' && !HasLineBreak(name) &&
           !HasBlankEnds(name);
}

// An '=' is allowed, as lines are split at the first one. Blanks at the ends pass too, but Get
// trims them.
bool CIniFileData::IsValueText(LPCTSTR value)
{
    return !HasLineBreak(CString(value));
}

namespace {

// What identifies a version of a file: a file saved again is a new file
// (saved beside and renamed), so that its inode or time differs.
struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0; // nanoseconds

    bool operator==(const FileVersion&) const = default;
};

bool VersionOf(const std::string& path, FileVersion& version)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    version = {st.st_dev, st.st_ino, st.st_size,
               static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    return true;
}

// The contents of the files read last: the settings files are read once
// for each value asked for, and only read again when they changed.
struct ReadFile {
    std::string path;
    FileVersion version;
    CIniFileData data;
};
// The list runs from the most to the least recently used, so the last entry is the one dropped.
constexpr std::size_t kFilesKept = 8;
// Guards g_read. It is not held while a file is read from disk.
std::mutex g_readMutex;
std::list<ReadFile> g_read;

} // namespace

bool CIniFileData::Load(LPCTSTR path)
{
    const std::string systemPath = VkaloSystemPath(path);
    FileVersion before;
    if (VersionOf(systemPath, before)) {
        const std::lock_guard<std::mutex> lock(g_readMutex);
        for (auto it = g_read.begin(); it != g_read.end(); ++it) {
            if (it->path == systemPath && it->version == before) {
                *this = it->data;
                // Moves the entry to the front without copying it; the loop must end here, as the
                // order has changed.
                g_read.splice(g_read.begin(), g_read, it);
                return true;
            }
        }
    }
    if (!LoadFromDisk(systemPath))
        return false;
    // Cached only if the version is the same before and after reading, so contents replaced midway
    // are not stored under the wrong version.
    FileVersion after;
    if (VersionOf(systemPath, after) && after == before) {
        const std::lock_guard<std::mutex> lock(g_readMutex);
        // An older version of the file is of no more use: a file written
        // often must not push the other files out.
        g_read.remove_if([&](const ReadFile& read) { return read.path == systemPath; });
        g_read.push_front({systemPath, after, *this});
        if (g_read.size() > kFilesKept)
            g_read.pop_back();
    }
    return true;
}

bool CIniFileData::LoadFromDisk(const std::string& systemPath)
{
    // Cleared before the file is opened, so a failed load leaves empty data.
    m_leading.clear();
    m_sections.clear();
    std::ifstream in(systemPath, std::ios::binary);
    if (!in)
        return false;
    std::string raw;
    Section* current = nullptr;
    while (std::getline(in, raw)) {
        // Removes the rest of a CR LF ending. Save writes LF alone.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        CString line(Utf8ToCp1252(raw));
        CString trimmed = line;
        trimmed.TrimLeft();
        trimmed.TrimRight();
        if (trimmed.GetLength() >= 2 && trimmed[0] == '[' && trimmed.Find(']') > 0) {
            CString name = trimmed.Mid(1, trimmed.Find(']') - 1);
            name.TrimLeft();
            name.TrimRight();
            m_sections.push_back({name, {}});
            // Taken afresh after each push, so it stays right even if the container moves its
            // elements.
            current = &m_sections.back();
            continue;
        }
        // A key of blanks alone is no key: such a line is kept whole, as a
        // line not understood, for it to be written back as it stood.
        Line entry;
        // "Name = A=B" gives the key "Name" and the text " A=B". The blank after '=' is kept for
        // writing back, the one before it is not. A line starting with '=' has no key.
        const int eq = line.Find('=');
        CString key = eq > 0 && trimmed[0] != ';' ? line.Left(eq) : CString();
        key.TrimLeft();
        key.TrimRight();
        if (!key.IsEmpty()) {
            entry.key = key;
            entry.text = line.Mid(eq + 1);
        } else {
            entry.text = line;
        }
        (current ? current->lines : m_leading).push_back(entry);
    }
    return true;
}

void CIniFileData::Save(LPCTSTR path) const
{
    std::ostringstream out;
    auto writeLines = [&out](const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            // Lines without a key go out as bare text, with no '=' added.
            if (!line.key.IsEmpty())
                out << Cp1252ToUtf8(line.key.str()) << '=';
            out << Cp1252ToUtf8(line.text.str()) << '\n';
        }
    };
    writeLines(m_leading);
    for (const Section& section : m_sections) {
        out << '[' << Cp1252ToUtf8(section.name.str()) << "]\n";
        writeLines(section.lines);
    }
    const std::string bytes = out.str();

    MakeFolders(Cp1252ToUtf8(VkaloFolderOf(VkaloNativePath(path)).str()));
    CSafeSaveFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite, &error))
        throw error;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    // Comes last, after all the bytes have been written.
    file.Commit();
}

void CIniFileData::Update(LPCTSTR path, const std::function<bool(CIniFileData&)>& change)
{
    if (!path || !*path)
        AfxThrowFileException(CFileException::badPath, ENOENT, path);
    const std::string folder = Cp1252ToUtf8(VkaloFolderOf(VkaloNativePath(path)).str());
    // Must come before the lock, which opens the folder itself.
    MakeFolders(folder);
    // Held from load to save, so that two writers cannot overwrite each other's changes. The
    // change function must not call Update for the same folder: it would wait for this very lock
    // until the time runs out.
    const CFolderLock lock(folder, path);
    CIniFileData data;
    // A file that does not exist yet gives empty data, and the change starts from there.
    data.Load(path);
    // Answering false leaves the file as it is.
    if (change(data))
        data.Save(path);
}

CIniFileData::Section* CIniFileData::FindSection(LPCTSTR name)
{
    for (Section& section : m_sections) {
        // If a name occurs twice, the later section is kept and saved, but lookups do not reach
        // it.
        if (section.name.CompareNoCase(name) == 0)
            return &section;
    }
    return nullptr;
}

const CIniFileData::Section* CIniFileData::FindSection(LPCTSTR name) const
{
    return const_cast<CIniFileData*>(this)->FindSection(name);
}

bool CIniFileData::HasSection(LPCTSTR section) const
{
    return FindSection(section) != nullptr;
}

bool CIniFileData::Get(LPCTSTR section, LPCTSTR key, CString& value) const
{
    const Section* s = FindSection(section);
    if (!s)
        return false;
    for (const Line& line : s->lines) {
        if (!line.key.IsEmpty() && line.key.CompareNoCase(key) == 0) {
            value = line.text;
            // Trims the caller's copy; the stored line keeps its blanks.
            value.TrimLeft();
            value.TrimRight();
            return true;
        }
    }
    return false;
}

void CIniFileData::Set(LPCTSTR section, LPCTSTR key, LPCTSTR value)
{
    // Makes sure that the search below finds a section.
    AddSection(section);
    Section* s = FindSection(section);
    for (Line& line : s->lines) {
        if (!line.key.IsEmpty() && line.key.CompareNoCase(key) == 0) {
            // The key keeps the spelling it has in the file.
            line.text = value;
            return;
        }
    }
    // New keys go after the last key of the section, before blank lines.
    auto at = s->lines.end();
    // With A=1, B=2 and two blank lines, the new key lands after B=2. A comment also stops the
    // walk, so the key goes below it.
    while (at != s->lines.begin() && (at - 1)->key.IsEmpty() && (at - 1)->text.IsEmpty())
        --at;
    s->lines.insert(at, Line{key, value});
}

void CIniFileData::AddSection(LPCTSTR section)
{
    if (!FindSection(section))
        m_sections.push_back({section, {}});
}

bool CIniFileData::RemoveKey(LPCTSTR section, LPCTSTR key)
{
    Section* s = FindSection(section);
    if (!s)
        return false;
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
        if (!it->key.IsEmpty() && it->key.CompareNoCase(key) == 0) {
            s->lines.erase(it);
            return true;
        }
    }
    return false;
}

bool CIniFileData::RemoveSection(LPCTSTR section)
{
    for (auto it = m_sections.begin(); it != m_sections.end(); ++it) {
        if (it->name.CompareNoCase(section) == 0) {
            // Its comments and other lines go with it; a second section of the same name stays.
            m_sections.erase(it);
            return true;
        }
    }
    return false;
}

void CIniFileData::RemoveSectionsStartingWith(LPCTSTR prefix)
{
    const CString p(prefix);
    // A name shorter than the prefix cannot match. An empty prefix matches every section.
    std::erase_if(m_sections, [&](const Section& s) { return s.name.Left(p.GetLength()).CompareNoCase(p) == 0; });
}

std::vector<CString> CIniFileData::SectionNames() const
{
    std::vector<CString> names;
    for (const Section& section : m_sections)
        names.push_back(section.name);
    return names;
}

// Keys come in file order, repeated ones as often as they occur; an unknown section gives an empty
// list.
std::vector<CString> CIniFileData::KeyNames(LPCTSTR section) const
{
    std::vector<CString> names;
    if (const Section* s = FindSection(section)) {
        for (const Line& line : s->lines) {
            if (!line.key.IsEmpty())
                names.push_back(line.key);
        }
    }
    return names;
}
