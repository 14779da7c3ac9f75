/*
 * Runs a program as a child process, with the report's path and the command numbers in its
 * environment, and reads the file the child leaves. The constructor blocks until the child has
 * ended or been stopped; after that the object holds just the exit code and the text, which Step
 * searches.
 */
#include "platform/offscreen/ProgramMenuReport.h"

#include "platform/offscreen/OffscreenEnvironment.h"
#include "platform/offscreen/StartupProcess.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Long enough for a start and a few documents under the sanitizers.
constexpr int kSeconds = 300;

} // namespace

CProgramMenuReport::CProgramMenuReport(const char* program, const std::vector<UINT>& commands)
{
    std::string commandList;
    for (const UINT command : commands)
        commandList += std::to_string(command) + " ";
    const std::string report = std::string(MakeTemporaryFolder("vkalo-menus").c_str()) + "/menus.txt";
    m_exitCode = RunProgramProcess(program, {},
                                   {{"QT_QPA_PLATFORM", "offscreen"},
                                    {"XDG_CONFIG_HOME", MakeTemporaryFolder("vkalo-config").c_str()},
                                    {"XDG_DATA_HOME", MakeTemporaryFolder("vkalo-data").c_str()},
                                    {"VKALO_MENU_REPORT", report},
                                    {"VKALO_MENU_REPORT_COMMANDS", commandList}},
                                   kSeconds);
    // Without a report file the stream does not open and the text stays empty, so Ended answers
    // false even for exit code 0.
    std::ifstream in(report, std::ios::binary);
    m_text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string CProgramMenuReport::Step(const std::string& step) const
{
    std::istringstream in(m_text);
    std::string text;
    bool inStep = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("== ", 0) == 0) {
            // The heading "== command 32785" opens the step "command 32785": the whole rest of the
            // line must match, and the next heading closes it.
            inStep = line.substr(3) == step;
            continue;
        }
        if (inStep)
            text += line + "\n";
    }
    return text;
}
