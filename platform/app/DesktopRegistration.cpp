// Registering the document types with the user's desktop: a MIME type per
// template extension and a desktop entry that opens such files with the
// running program, both below $XDG_DATA_HOME (default ~/.local/share).
// Nothing outside the user's own data folder is touched.
#include "platform/app/DesktopRegistration.h"

#include "platform/app/CDocManager.h"
#include "platform/app/CDocTemplate.h"
#include "platform/app/CWinApp.h"
#include "platform/base/Cp1252.h"
#include "platform/app/IconResource.h"
#include "platform/window/CFrameWnd.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string XmlEscaped(const std::string& text)
{
    std::string out;
    for (const char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += ch; break;
        }
    }
    return out;
}

// A value of a desktop entry: one line.
std::string EntryValue(const std::string& text)
{
    std::string out;
    for (const char ch : text)
        out += (ch == '\n' || ch == '\r') ? ' ' : ch;
    return out;
}

// The program path as one argument of the Exec key: quoted, with the
// characters the desktop entry format reserves escaped.
std::string ExecArgument(const std::string& path)
{
    std::string out = "\"";
    for (const char ch : path) {
        if (ch == '"' || ch == '`' || ch == '$' || ch == '\\')
            out += "\\\\";
        if (ch == '%')
            out += '%';
        out += ch;
    }
    return out + "\"";
}

std::string LowerIdentifier(const std::string& text)
{
    std::string out;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (std::isalnum(c))
            out += static_cast<char>(std::tolower(c));
        else if (ch == '.' || ch == '-' || ch == '_')
            out += ch;
    }
    return out;
}

std::string ExecutablePath()
{
    char buffer[4096] = {};
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

// Writes the file unless it holds the contents already; answers whether it
// holds them now, and sets changed when it was written.
bool WriteIfChanged(const std::filesystem::path& file, const std::string& contents, bool& changed)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    {
        std::ifstream in(file, std::ios::binary);
        const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.good() || !old.empty()) {
            if (old == contents)
                return true;
        }
    }
    const std::filesystem::path temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << contents;
        if (!out.good())
            return false;
    }
    std::filesystem::rename(temporary, file, error);
    changed = changed || !error;
    return !error;
}

// The full path of a program of that name in the folders of $PATH, or empty.
std::string FindTool(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t at = 0;
    while (at <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', at), folders.size());
        const std::string folder = folders.substr(at, end - at);
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        at = end + 1;
    }
    return std::string();
}

// Runs a tool of the desktop on a folder, directly (no shell), quietly, and
// waits a little while for it; answers whether it ran and succeeded.
bool RunTool(const char* name, const std::vector<std::string>& arguments)
{
    const std::string program = FindTool(name);
    if (program.empty())
        return false;
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (quiet >= 0) {
            ::dup2(quiet, 0);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    for (int waited = 0; waited < 3000; ++waited) { // 30 seconds at most
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0 && errno != EINTR)
            return false;
        ::usleep(10000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return false;
}

// The desktop entry that starts the program, with a file when it opens
// document types; it names the program's icon when there is one.
bool WriteProgramEntry(const DesktopProgram& program, const std::string& mimeTypes, bool hasIcon, bool& changed)
{
    const std::string path = program.path && *program.path ? Cp1252ToUtf8(program.path) : ExecutablePath();
    const std::string entryName = DesktopEntryName(program.id);
    std::ostringstream entry;
    entry << "[Desktop Entry]\n"
          << "Type=Application\n"
          << "Name=" << EntryValue(Cp1252ToUtf8(program.title && *program.title ? program.title : "V-KALO")) << "\n";
    if (hasIcon)
        entry << "Icon=" << entryName << "\n";
    entry << "Exec=" << ExecArgument(path) << (mimeTypes.empty() ? "" : " %f") << "\n";
    if (!mimeTypes.empty())
        entry << "MimeType=" << mimeTypes << "\n";
    entry << "StartupWMClass=" << EntryValue(std::filesystem::path(path).filename().string()) << "\n"
          << "Terminal=false\n"
          << "Categories=Science;Engineering;\n";
    return WriteIfChanged(DesktopDataFolder() / "applications" / (entryName + ".desktop"), entry.str(), changed);
}

} // namespace

std::filesystem::path DesktopDataFolder()
{
    // The system's own bytes: the folder is never the programs' text.
    const char* configured = std::getenv("XDG_DATA_HOME");
    if (configured && *configured)
        return std::filesystem::path(configured);
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
}

std::string DocumentMimeType(LPCTSTR fileTypeId)
{
    return "application/x-" + LowerIdentifier(Cp1252ToUtf8(fileTypeId ? fileTypeId : ""));
}

std::string DesktopEntryName(LPCTSTR programId)
{
    return "vkalo-" + LowerIdentifier(Cp1252ToUtf8(programId && *programId ? programId : "vkalo"));
}

std::string DocumentIconName(LPCTSTR fileTypeId)
{
    std::string name = DocumentMimeType(fileTypeId);
    name[name.find('/')] = '-';
    return name;
}

bool RegisterDocumentTypes(const std::vector<DocumentType>& types, const DesktopProgram& program)
{
    const std::filesystem::path data = DesktopDataFolder();
    const std::filesystem::path icons = data / "icons" / "hicolor" / "scalable";
    const std::string entryName = DesktopEntryName(program.id);
    std::string mimeTypes;
    bool ok = true;
    bool mimeChanged = false;
    bool entryChanged = false;
    for (const DocumentType& type : types) {
        if (type.extension.IsEmpty() || type.fileTypeId.IsEmpty())
            continue;
        const std::string mime = DocumentMimeType(type.fileTypeId);
        const IconResource* icon = type.iconId ? FindIconResource(type.iconId) : nullptr;
        const std::string iconName = DocumentIconName(type.fileTypeId);
        std::ostringstream xml;
        xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            << "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            << "  <mime-type type=\"" << XmlEscaped(mime) << "\">\n"
            << "    <comment>" << XmlEscaped(Cp1252ToUtf8(type.fileTypeName.str())) << "</comment>\n";
        if (icon)
            xml << "    <icon name=\"" << XmlEscaped(iconName) << "\"/>\n";
        xml << "    <glob pattern=\"*" << XmlEscaped(Cp1252ToUtf8(type.extension.str())) << "\"/>\n"
            << "  </mime-type>\n"
            << "</mime-info>\n";
        ok = WriteIfChanged(data / "mime" / "packages" / ("vkalo-" + LowerIdentifier(mime.substr(14)) + ".xml"),
                            xml.str(), mimeChanged) && ok;
        if (icon)
            ok = WriteIfChanged(icons / "mimetypes" / (iconName + ".svg"), IconSvgText(*icon), entryChanged) && ok;
        mimeTypes += mime + ";";
    }
    const IconResource* icon = program.iconId ? FindIconResource(program.iconId) : nullptr;
    ok = WriteProgramEntry(program, mimeTypes, icon != nullptr, entryChanged) && ok;
    if (icon)
        ok = WriteIfChanged(icons / "apps" / (entryName + ".svg"), IconSvgText(*icon), entryChanged) && ok;
    // The desktop reads its caches: they learn of what changed.
    if (mimeChanged)
        RunTool("update-mime-database", {(data / "mime").string()});
    if (mimeChanged || entryChanged)
        RunTool("update-desktop-database", {"-q", (data / "applications").string()});
    return ok;
}

void CDocManager::RegisterShellFileTypes(BOOL)
{
    std::vector<DocumentType> types;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* docTemplate = GetNextDocTemplate(pos);
        DocumentType type;
        docTemplate->GetDocString(type.extension, CDocTemplate::filterExt);
        docTemplate->GetDocString(type.fileTypeId, CDocTemplate::regFileTypeId);
        docTemplate->GetDocString(type.fileTypeName, CDocTemplate::regFileTypeName);
        type.iconId = docTemplate->GetResourceId();
        // Extensions with wild cards name several types, not one.
        if (type.extension.Find('?') >= 0 || type.extension.Find('*') >= 0)
            continue;
        types.push_back(type);
    }
    CWinApp* app = AfxGetApp();
    const CString id = app && app->m_pszExeName ? CString(app->m_pszExeName) : CString();
    // The program's name and icon on the desktop are its main frame's (its
    // title, else the application's).
    const auto* frame = app ? DynamicDowncast<CFrameWnd>(app->m_pMainWnd) : nullptr;
    CString title = frame ? frame->GetTitle() : CString();
    if (title.IsEmpty() && app && app->m_pszAppName)
        title = app->m_pszAppName;
    RegisterDocumentTypes(types, DesktopProgram{id, title, nullptr, frame ? frame->m_nIDHelp : 0});
}
