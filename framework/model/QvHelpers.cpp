/*
 * Rounds numbers, checks and completes paths, and makes temporary files. RoundNearest narrows the
 * result of RoundNearestReal to a long. MakeTempFileName builds on the folder from
 * GetTempDirectory and converts the finished file's path back for the caller.
 */
#include "framework/model/QvHelpers.h"

#include "platform/base/CFile.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

bool FileExists(LPCTSTR path)
{
    return path != nullptr && VkaloFileExists(path);
}

LONG RoundNearest(double value)
{
    // Saturates at the range of a long instead of overflowing; a value that
    // is not a number gives 0.
    if (std::isnan(value))
        return 0;
    const double rounded = RoundNearestReal(value);
    // The limits are tested before the cast, since casting a double outside the range is
    // undefined; infinities end here too.
    if (rounded >= 2147483647.0)
        return INT32_MAX;
    if (rounded <= -2147483648.0)
        return INT32_MIN;
    return static_cast<LONG>(rounded);
}

double RoundNearestReal(double value)
{
    const double lower = std::floor(value);
    // 2.5 gives 3, and -2.5 gives -2: its floor is -3 and the distance 0.5, so ceil is taken.
    return value - lower >= 0.5 ? std::ceil(value) : lower;
}

void AppendBackslash(CString& path)
{
    const int length = path.GetLength();
    if (length > 0 && (path[length - 1] == '\\' || path[length - 1] == '/'))
        return;
    path += '\\';
}

void GetTempDirectory(CString& out)
{
    std::error_code error;
    const std::string folder = std::filesystem::temp_directory_path(error).string();
    CString text;
    if (error || !VkaloPathFromSystem(folder, text))
        text = "/tmp"; // a folder the programs cannot name is not used
    out = text.Left(99);
}

bool MakeTempFileName(CString& out)
{
    CString folder;
    GetTempDirectory(folder);
    std::string pattern = VkaloSystemPath(folder) + "/~qvXXXXXX";
    // mkstemp writes the name it chose over the X's, so pattern holds the real path afterwards.
    const int handle = ::mkstemp(pattern.data());
    if (handle < 0) {
        out.Empty();
        return false;
    }
    ::close(handle);
    if (!VkaloPathFromSystem(pattern, out)) {
        ::unlink(pattern.c_str());
        out.Empty();
        return false;
    }
    return true;
}
