// Registering the document types with the user's desktop: a MIME type per
// template extension and a desktop entry that opens such files with the
// running program, both below $XDG_DATA_HOME (default ~/.local/share).
// Nothing outside the user's own data folder is touched.
#include "platform/app/DesktopRegistration.h"

#include "platform/app/CDocManager.h"
#include "platform/app/CDocTemplate.h"
#include "platform/app/CWinApp.h"
#include "platform/app/ProgramIcon.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Environment.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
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

bool WriteIfChanged(const std::filesystem::path& file, const std::string& contents)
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
    return !error;
}

// The desktop entry of the program: it starts the program, with a file
// when it opens document types, and shows the program's icon, which is
// written beside it.
bool WriteDesktopEntry(LPCTSTR programId, LPCTSTR programTitle, LPCTSTR programPath, const std::string& mimeTypes)
{
    const std::filesystem::path data = DesktopDataFolder();
    const std::string program = "vkalo-" + LowerIdentifier(Cp1252ToUtf8(programId && *programId ? programId : "vkalo"));
    bool ok = true;
    const bool hasIcon = GetProgramIcon(nullptr) != nullptr;
    if (hasIcon) {
        const std::filesystem::path icon = data / "icons" / "hicolor" / "48x48" / "apps" / (program + ".png");
        std::error_code error;
        std::filesystem::create_directories(icon.parent_path(), error);
        ok = SaveProgramIconAsPng(icon, 48);
    }
    const std::string path = programPath && *programPath ? Cp1252ToUtf8(programPath) : ExecutablePath();
    std::ostringstream entry;
    entry << "[Desktop Entry]\n"
          << "Type=Application\n"
          << "Name=" << EntryValue(Cp1252ToUtf8(programTitle && *programTitle ? programTitle : "V-KALO")) << "\n"
          << "Exec=" << ExecArgument(path) << (mimeTypes.empty() ? "" : " %f") << "\n";
    if (!mimeTypes.empty())
        entry << "MimeType=" << mimeTypes << "\n";
    if (hasIcon)
        entry << "Icon=" << program << "\n";
    entry << "Terminal=false\n"
          << "Categories=Science;Engineering;\n";
    return WriteIfChanged(data / "applications" / (program + ".desktop"), entry.str()) && ok;
}

} // namespace

std::filesystem::path DesktopDataFolder()
{
    const CString configured = VkaloGetEnvironment("XDG_DATA_HOME");
    if (!configured.IsEmpty())
        return std::filesystem::path(Cp1252ToUtf8(configured.str()));
    const CString home = VkaloGetEnvironment("HOME");
    return std::filesystem::path(Cp1252ToUtf8(home.str())) / ".local" / "share";
}

std::string DocumentMimeType(LPCTSTR fileTypeId)
{
    return "application/x-" + LowerIdentifier(Cp1252ToUtf8(fileTypeId ? fileTypeId : ""));
}

bool RegisterDocumentTypes(const std::vector<DocumentType>& types, LPCTSTR programId, LPCTSTR programTitle,
                           LPCTSTR programPath)
{
    const std::filesystem::path data = DesktopDataFolder();
    std::string mimeTypes;
    bool ok = true;
    for (const DocumentType& type : types) {
        if (type.extension.IsEmpty() || type.fileTypeId.IsEmpty())
            continue;
        const std::string mime = DocumentMimeType(type.fileTypeId);
        std::ostringstream xml;
        xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            << "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            << "  <mime-type type=\"" << XmlEscaped(mime) << "\">\n"
            << "    <comment>" << XmlEscaped(Cp1252ToUtf8(type.fileTypeName.str())) << "</comment>\n"
            << "    <glob pattern=\"*" << XmlEscaped(Cp1252ToUtf8(type.extension.str())) << "\"/>\n"
            << "  </mime-type>\n"
            << "</mime-info>\n";
        ok = WriteIfChanged(data / "mime" / "packages" / ("vkalo-" + LowerIdentifier(mime.substr(14)) + ".xml"),
                            xml.str()) && ok;
        mimeTypes += mime + ";";
    }
    if (mimeTypes.empty())
        return ok;
    return WriteDesktopEntry(programId, programTitle, programPath, mimeTypes) && ok;
}

bool RegisterProgramEntry(LPCTSTR programId, LPCTSTR programTitle, LPCTSTR programPath)
{
    return WriteDesktopEntry(programId, programTitle, programPath, std::string());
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
        // Extensions with wild cards name several types, not one.
        if (type.extension.Find('?') >= 0 || type.extension.Find('*') >= 0)
            continue;
        types.push_back(type);
    }
    CWinApp* app = AfxGetApp();
    const CString id = app && app->m_pszExeName ? CString(app->m_pszExeName) : CString();
    const CString title = app && app->m_pszAppName ? CString(app->m_pszAppName) : CString();
    RegisterDocumentTypes(types, id, title, nullptr);
}
