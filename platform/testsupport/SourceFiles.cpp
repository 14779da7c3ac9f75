#include "platform/testsupport/SourceFiles.h"

#include "platform/base/CFile.h"
#include "platform/testsupport/TestSupport.h"

#include <filesystem>

std::string SourceFileText(const std::string& path)
{
    return FileText(std::filesystem::path(VKALO_SOURCE_ROOT) / path);
}

CString SourceFilePath(const std::string& path)
{
    const std::string full = (std::filesystem::path(VKALO_SOURCE_ROOT) / path).string();
    CString text;
    return VkaloPathFromSystem(full, text) ? text : VkaloPathForMessage(full);
}
