/*
 * Starts programs as child processes and turns the way they end into one number. A benchmark
 * starts itself again through the same path, with an option that the new run reads back from its
 * command line. The settings folders are a separate matter: their variables are copied before the
 * environment changes and written back later.
 */
#include "platform/offscreen/StartupProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

constexpr char kOption[] = "--start=";
// sizeof counts the closing null, so one is taken off: 8 characters.
constexpr std::size_t kOptionLength = sizeof kOption - 1;
constexpr const char* kSettingsFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};

// The exit code of a child; -1 when it ended by a signal. Stops it when it
// has not ended after the seconds given (none: waits as long as it runs).
int WaitForChild(pid_t child, int seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    for (;;) {
        // With a limit, waitpid returns at once and the loop sleeps 20 ms between looks. With 0
        // seconds it blocks instead, so the end time above is not consulted.
        const pid_t ended = waitpid(child, &status, seconds > 0 ? WNOHANG : 0);
        if (ended == child)
            break;
        if (ended < 0 && errno != EINTR)
            return -1;
        if (ended == 0) {
            if (std::chrono::steady_clock::now() >= end) {
                kill(child, SIGKILL);
                // Collects the killed child, which would otherwise remain as a zombie.
                waitpid(child, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The environment of this program with the variables given in place of its
// own of the same names.
std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& variables)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool replaced = false;
        for (const auto& variable : variables)
            replaced = replaced || variable.first == name;
        if (!replaced)
            entries.push_back(text);
    }
    for (const auto& [name, value] : variables)
        entries.push_back(name + "=" + value);
    return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    // The pointers lead into the strings given, so those must stay alive and unchanged while the
    // array is in use. The null at the end is how posix_spawn finds the end of the list.
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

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
    // readlink writes no closing null; the zeroed buffer and the byte held back provide it.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return false;
    return RunProgramProcess(self, {std::string(kOption) + what}, {}, 0) == 0;
}

int RunProgramProcess(const char* program, const std::vector<std::string>& arguments,
                      const std::vector<std::pair<std::string, std::string>>& variables, int seconds)
{
    std::vector<std::string> argumentTexts = {program};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = EnvironmentWith(variables);
    std::vector<char*> argv = Pointers(argumentTexts);
    std::vector<char*> envp = Pointers(environment);
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    return WaitForChild(child, seconds);
}

CStartupSettingsFolders::CStartupSettingsFolders(bool keep)
{
    if (!keep)
        return;
    for (const char* name : kSettingsFolders) {
        // A variable that is not set is not kept, so PutBack leaves it as it finds it.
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
            // remove takes a folder only when it is empty, unlike remove_all, so one with content
            // stays.
            std::filesystem::remove(fresh, ignored);
        }
        // Comes after the removal because fresh points into the environment, which setenv changes.
        setenv(name, value.c_str(), 1);
    }
}
