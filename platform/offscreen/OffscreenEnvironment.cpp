/*
 * Gives a program run without a user a desktop of its own: the XDG variables lead to new temporary
 * folders, the time zone is fixed, and one responder and one recorder serve the whole process.
 * Each folder made is noted in a single list, and the removal works through that list and then
 * empties it.
 */
#include "platform/offscreen/OffscreenEnvironment.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& Folders()
{
    static std::vector<std::string> folders;
    return folders;
}

std::string NewTempFolder(const char* name)
{
    // mkdtemp replaces the six X in place, so pattern holds the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / name).string() + ".XXXXXX";
    if (!::mkdtemp(pattern.data()))
        std::abort();
    Folders().push_back(pattern);
    return pattern;
}

} // namespace

void PrepareOffscreenEnvironment()
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("XDG_CONFIG_HOME", NewTempFolder("vkalo-config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", NewTempFolder("vkalo-data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", NewTempFolder("vkalo-runtime").c_str(), 1);
    ::setenv("TZ", "Europe/Oslo", 1);
    ::tzset();
}

CString MakeTemporaryFolder(const char* name)
{
    return CString(NewTempFolder(name));
}

void RemoveTemporaryFolders()
{
    for (const std::string& folder : Folders()) {
        // Errors are dropped so that one folder that cannot be removed does not keep the rest.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    Folders().clear();
}

CMessageBoxResponder& OffscreenResponder()
{
    static CMessageBoxResponder responder;
    return responder;
}

CProgramStartRecorder& OffscreenProgramStarts()
{
    static CProgramStartRecorder recorder;
    return recorder;
}
