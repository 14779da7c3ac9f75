// Files of the disk with the class library's open modes. A failed operation
// throws CFileException (Open reports it instead).
#pragma once

#include "platform/base/CFileException.h"
#include "platform/base/CObject.h"
#include "platform/base/CString.h"
#include "platform/base/CTime.h"

#include <string>
#include <string_view>

struct CFileStatus {
    CTime m_ctime;
    CTime m_mtime;
    CTime m_atime;
    LONG m_size = 0;
    BYTE m_attribute = 0;
    char m_szFullName[_MAX_PATH] = {};
};

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    CFile(LPCTSTR fileName, UINT openFlags); // throws on failure
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens a file; a path may separate its folders with '/' or '\'.
    // Sharing is kept between the suite's own processes: a file opened
    // denying writes can not be opened for writing meanwhile.
    virtual bool Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual LONG Seek(LONG offset, UINT from);
    DWORD SeekToEnd() { return static_cast<DWORD>(Seek(0, end)); }
    void SeekToBegin() { Seek(0, begin); }
    virtual DWORD GetPosition() const;
    virtual DWORD GetLength() const;
    virtual void SetLength(DWORD newLength);
    virtual void Flush();
    virtual void Close();
    virtual void Abort();
    bool IsOpen() const { return m_fd >= 0; }

    CString GetFilePath() const { return m_strFileName; }
    CString GetFileName() const;
    CString GetFileTitle() const;

    static bool GetStatus(LPCTSTR fileName, CFileStatus& status);
    static void Rename(LPCTSTR oldName, LPCTSTR newName);
    static void Remove(LPCTSTR fileName);

protected:
    int m_fd = -1;
    CString m_strFileName;
};

// A path with the folders of a Windows path turned into '/'.
CString VkaloNativePath(LPCTSTR path);
// The bytes of a path as the operating system takes them: UTF-8, folders
// separated by '/'. Every path reaches the system through this, so a name
// with æ, ø or å is the same file in the programs and on the disk.
std::string VkaloSystemPath(LPCTSTR path);
// A path the system gave (UTF-8) as the programs' text. False, with the path
// untouched, when it holds a character Windows-1252 has no place for: such
// a name is refused, as it would otherwise come back as another file.
bool VkaloPathFromSystem(std::string_view systemPath, CString& path);
// The path of the system as far as Windows-1252 holds it, every other
// character a '?': for messages about a name that cannot be used.
CString VkaloPathForMessage(std::string_view systemPath);
// The name after the last '/' or '\' of a path.
CString VkaloFileName(LPCTSTR path);
// The name of a path without folders and without its extension.
CString VkaloFileTitle(LPCTSTR path);
// The folder of a path including its last separator, or empty.
CString VkaloFolderOf(LPCTSTR path);
bool VkaloFileExists(LPCTSTR path);
bool VkaloFileIsWritable(LPCTSTR path);
// Makes a write past the process's file-size limit (RLIMIT_FSIZE) fail with
// EFBIG as any other failed write, for the save to report it and keep the
// old file, instead of the system ending the program with every open
// document (SIGXFSZ). The platform's start does it for every program.
void VkaloLetWritesFailAtTheFileSizeLimit();
