#include "platform/base/ProgramStarter.h"

#include "platform/base/CFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts the executable as a grandchild of this process, so that it runs on
// without this program waiting for it, and reports through a pipe whether
// the executable could be run.
class CSystemProgramStarter : public IProgramStarter {
public:
    bool Start(const ProgramStartRequest& request) override
    {
        const CString program = VkaloNativePath(request.program);
        const CString folder = VkaloNativePath(request.folder);
        struct stat st {};
        if (::stat(program, &st) != 0 || !S_ISREG(st.st_mode) || ::access(program, X_OK) != 0)
            return false;
        // Everything the new process needs is ready before the fork: after it
        // only calls that are safe in a copy of a threaded process are made.
        char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(request.argument.c_str()),
                              nullptr};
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
            if (!folder.IsEmpty() && ::chdir(folder) != 0) {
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
    return ::realpath(VkaloNativePath(path), resolved) ? CString(resolved) : CString(path);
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
    return length > 0 ? CString(buffer, static_cast<int>(length)) : CString();
}

CString VkaloSiblingProgramPath(LPCTSTR programName)
{
    return VkaloFolderOf(VkaloRunningProgramPath()) + (programName ? programName : "");
}

bool VkaloStartSiblingProgram(LPCTSTR programName, LPCTSTR argument, LPCTSTR workingFolder)
{
    const CString name(programName ? programName : "");
    if (!IsPlainFileName(name))
        return false;
    const CString program = VkaloSiblingProgramPath(name);
    if (CanonicalPath(program) == CanonicalPath(VkaloRunningProgramPath()))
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
