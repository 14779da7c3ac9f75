// The document types of a program as the user's desktop knows them: a MIME
// type for each extension and a desktop entry that opens the files with the
// program (platform sources and tests).
#pragma once

#include "platform/base/CString.h"

#include <filesystem>
#include <string>
#include <vector>

struct DocumentType {
    CString extension;    // ".qv3"
    CString fileTypeId;   // "VkaloModul3"
    CString fileTypeName; // "QvBeam Dokument"
    UINT iconId = 0;      // the documents' icon resource (the template's id)
};

// The program the desktop entry starts.
struct DesktopProgram {
    LPCTSTR id = nullptr;    // its executable's name: "qvbeam"
    LPCTSTR title = nullptr; // its name on the desktop
    LPCTSTR path = nullptr;  // its executable (null: the running one)
    UINT iconId = 0;         // its icon resource (the main frame's id)
};

// $XDG_DATA_HOME, or ~/.local/share.
std::filesystem::path DesktopDataFolder();
// "application/x-vkalomodul3" for "VkaloModul3".
std::string DocumentMimeType(LPCTSTR fileTypeId);
// The name of a program's desktop entry, "vkalo-qvbeam"; the program's
// windows carry it so that the desktop matches them with their entry.
std::string DesktopEntryName(LPCTSTR programId);
// The icon name of a document type, "application-x-vkalomodul3".
std::string DocumentIconName(LPCTSTR fileTypeId);
// Writes mime/packages/vkalo-<type>.xml for each type, the program's desktop
// entry applications/<DesktopEntryName>.desktop, and the icons of the program
// and its documents as SVG in icons/hicolor/scalable; then, when something
// changed, refreshes the desktop's MIME and application caches with its own
// tools where they are installed (run directly, no shell). Answers whether
// all was written.
bool RegisterDocumentTypes(const std::vector<DocumentType>& types, const DesktopProgram& program);
