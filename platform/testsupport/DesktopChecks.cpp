/*
 * Checks one program's desktop entry, document type and icons by searching the text of the files
 * in the desktop's data folder. The file names are built from the program and type names, and a
 * failed expectation doesn't stop the ones after it, so one run can report several mismatches.
 */
#include "platform/testsupport/DesktopChecks.h"

#include "platform/app/DesktopRegistration.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

void ExpectOnTheDesktop(const ShownOnTheDesktop& expected)
{
    const std::string program = expected.program;
    const std::string type = expected.type;
    const std::filesystem::path data = DesktopDataFolder();
    const std::string entry = FileText(data / "applications" / ("vkalo-" + program + ".desktop"));
    // The newline closes the value, so a longer name that merely begins with the expected one
    // doesn't match.
    EXPECT_NE(entry.find("Name=" + std::string(expected.name) + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Icon=vkalo-" + program + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("application/x-" + type + ";"), std::string::npos) << entry;
    const std::string mime = FileText(data / "mime" / "packages" / ("vkalo-" + type + ".xml"));
    EXPECT_NE(mime.find("<glob pattern=\"*." + std::string(expected.extension) + "\"/>"), std::string::npos) << mime;
    EXPECT_NE(mime.find("<icon name=\"application-x-" + type + "\"/>"), std::string::npos) << mime;
    const std::filesystem::path icons = data / "icons" / "hicolor" / "scalable";
    EXPECT_NE(FileText(icons / "apps" / ("vkalo-" + program + ".svg")).find("<svg"), std::string::npos);
    EXPECT_NE(FileText(icons / "mimetypes" / ("application-x-" + type + ".svg")).find("<svg"), std::string::npos);
}
