#include "platform/base/ProgramStarter.h"

#include "platform/base/CFile.h"
#include "platform/base/Cp1252.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// Starts the executable as a grandchild of this process, so that it runs on
// without this program waiting for it, and reports through a pipe whether
// the executable could be run.
class CSystemProgramStarter : public IProgramStarter {
public:
    bool Start(const ProgramStartRequest& request) override
    {
        // The system takes paths in UTF-8, and so does the program started.
        const std::string program = VkaloSystemPath(request.program);
        const std::string folder = request.folder.IsEmpty() ? std::string() : VkaloSystemPath(request.folder);
        std::string argument = Cp1252ToUtf8(request.argument.str());
        struct stat st {};
        if (program.empty() || ::stat(program.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            ::access(program.c_str(), X_OK) != 0)
            return false;
        // Everything the new process needs is ready before the fork: after it
        // only calls that are safe in a copy of a threaded process are made.
        std::string programCopy = program;
        char* const argv[] = {programCopy.data(), argument.data(), nullptr};
        int report[2];
        if (::pipe2(report, O_CLOEXEC) != 0)
            return false;
        const pid_t child = ::fork();
        if (child < 0) {
            ::close(report[0]);
            ::close(report[1]);
            return false;
        }
        if (child == 0) {
            ::close(report[0]);
            ::setsid();
            if (::fork() != 0)
                ::_exit(0);
            if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
                const int error = errno;
                (void)!::write(report[1], &error, sizeof error);
                ::_exit(127);
            }
            ::execv(argv[0], argv);
            const int error = errno;
            (void)!::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        ::close(report[1]);
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        // The pipe closes without a word when the program was executed.
        int error = 0;
        ssize_t got = 0;
        do {
            got = ::read(report[0], &error, sizeof error);
        } while (got < 0 && errno == EINTR);
        ::close(report[0]);
        return got == 0;
    }
};

IProgramStarter* g_starter = nullptr;

bool IsPlainFileName(const CString& name)
{
    return !name.IsEmpty() && name != "." && name != ".." && name.Find('/') < 0 && name.Find('\\') < 0;
}

CString CanonicalPath(const CString& path)
{
    char resolved[PATH_MAX] = {};
    CString canonical = path;
    if (::realpath(VkaloSystemPath(path).c_str(), resolved))
        VkaloPathFromSystem(resolved, canonical);
    return canonical;
}

} // namespace

IProgramStarter* SetProgramStarter(IProgramStarter* starter)
{
    IProgramStarter* previous = g_starter;
    g_starter = starter;
    return previous;
}

IProgramStarter& SystemProgramStarter()
{
    static CSystemProgramStarter starter;
    return starter;
}

CString VkaloRunningProgramPath()
{
    char buffer[PATH_MAX] = {};
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    CString path;
    if (length <= 0 || !VkaloPathFromSystem(std::string_view(buffer, static_cast<std::size_t>(length)), path))
        return CString(); // a folder the programs cannot name
    return path;
}

CString VkaloSiblingProgramPath(LPCTSTR programName)
{
    const CString running = VkaloRunningProgramPath();
    if (running.IsEmpty())
        return CString();
    return VkaloFolderOf(running) + (programName ? programName : "");
}

bool VkaloStartSiblingProgram(LPCTSTR programName, LPCTSTR argument, LPCTSTR workingFolder)
{
    const CString name(programName ? programName : "");
    if (!IsPlainFileName(name))
        return false;
    const CString program = VkaloSiblingProgramPath(name);
    if (program.IsEmpty() || CanonicalPath(program) == CanonicalPath(VkaloRunningProgramPath()))
        return false; // the same program would only be asked the same again
    ProgramStartRequest request{program, argument ? argument : "", workingFolder ? workingFolder : ""};
    IProgramStarter& starter = g_starter ? *g_starter : SystemProgramStarter();
    return starter.Start(request);
}

bool CProgramStartRecorder::Start(const ProgramStartRequest& request)
{
    m_requests.push_back(request);
    return m_answer;
}

void CProgramStartRecorder::Reset()
{
    m_requests.clear();
    m_answer = true;
}
