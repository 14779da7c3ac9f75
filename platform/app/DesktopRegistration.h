// The document types of a program as the user's desktop knows them: a MIME
// type for each extension and a desktop entry that opens the files with the
// program; or only the entry that starts the program. An entry shows the
// program's icon when it has one (platform/app/ProgramIcon.h).
#pragma once

#include "platform/base/CString.h"

#include <filesystem>
#include <string>
#include <vector>

struct DocumentType {
    CString extension;    // ".qv3"
    CString fileTypeId;   // "VkaloModul3"
    CString fileTypeName; // "QvBeam Dokument"
};

// $XDG_DATA_HOME, or ~/.local/share.
std::filesystem::path DesktopDataFolder();
// "application/x-vkalomodul3" for "VkaloModul3".
std::string DocumentMimeType(LPCTSTR fileTypeId);
// Writes mime/packages/vkalo-<type>.xml for each type and
// applications/vkalo-<programId>.desktop, with the program's icon as
// icons/hicolor/48x48/apps/vkalo-<programId>.png; answers whether all was
// written.
bool RegisterDocumentTypes(const std::vector<DocumentType>& types, LPCTSTR programId, LPCTSTR programTitle,
                           LPCTSTR programPath);
// Writes the entry that starts the program, with no document types, and its
// icon as above.
bool RegisterProgramEntry(LPCTSTR programId, LPCTSTR programTitle, LPCTSTR programPath);
