/*
 * Reads a source file by its path below VKALO_SOURCE_ROOT, using FileText.
 */
#include "platform/testsupport/SourceFiles.h"

#include "platform/testsupport/TestSupport.h"

#include <filesystem>

std::string SourceFileText(const std::string& path)
{
    return FileText(std::filesystem::path(VKALO_SOURCE_ROOT) / path);
}
