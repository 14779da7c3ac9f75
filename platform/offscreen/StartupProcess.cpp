#include "platform/offscreen/StartupProcess.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr char kOption[] = "--start=";
constexpr std::size_t kOptionLength = sizeof kOption - 1;
constexpr const char* kSettingsFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};

} // namespace

const char* StartupToMeasure(int argc, char** argv)
{
    if (argc != 2 || std::strncmp(argv[1], kOption, kOptionLength) != 0 || argv[1][kOptionLength] == '\0')
        return nullptr;
    return argv[1] + kOptionLength;
}

bool RunStartupProcess(const char* what)
{
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return false;
    std::string argument = std::string(kOption) + what;
    char* argv[] = {self, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

CStartupSettingsFolders::CStartupSettingsFolders(bool keep)
{
    if (!keep)
        return;
    for (const char* name : kSettingsFolders) {
        if (const char* value = std::getenv(name))
            m_kept.emplace_back(name, value);
    }
}

void CStartupSettingsFolders::PutBack() const
{
    for (const auto& [name, value] : m_kept) {
        // The fresh folder is still empty; the run ends without the clean-up
        // of the test environment, so it goes here.
        if (const char* fresh = std::getenv(name); fresh && value != fresh) {
            std::error_code ignored;
            std::filesystem::remove(fresh, ignored);
        }
        setenv(name, value.c_str(), 1);
    }
}
