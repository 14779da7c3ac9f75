#include "platform/testsupport/TestSupport.h"

#include "platform/CFile.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& Folders()
{
    static std::vector<std::string> folders;
    return folders;
}

std::string NewTempFolder(const char* name)
{
    std::string pattern = (std::filesystem::temp_directory_path() / name).string() + ".XXXXXX";
    if (!::mkdtemp(pattern.data()))
        std::abort();
    Folders().push_back(pattern);
    return pattern;
}

// The test screen says what it cannot do (raise windows, size hints); that
// is no news to the tests.
void QuietOffscreen(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (type == QtFatalMsg)
        std::abort();
}

class ResetResponder : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        TestResponder().Reset();
        TestFileDialogs().Reset();
        TestProgramStarts().Reset();
    }
};

} // namespace

CMessageBoxResponder& TestResponder()
{
    static CMessageBoxResponder responder;
    return responder;
}

CFileDialogResponder& TestFileDialogs()
{
    static CFileDialogResponder responder;
    return responder;
}

CProgramStartRecorder& TestProgramStarts()
{
    static CProgramStartRecorder recorder;
    return recorder;
}

CString TestConfigFolder()
{
    const char* folder = std::getenv("XDG_CONFIG_HOME");
    return CString(folder ? folder : "");
}

CString MakeTestFolder()
{
    return CString(NewTempFolder("vkalo-test"));
}

CString TestOutputFolder()
{
    const char* configured = std::getenv("VKALO_TEST_OUTPUT");
    const std::string folder = configured && *configured ? configured : (std::filesystem::current_path() / "test-output").string();
    std::filesystem::create_directories(folder);
    return CString(folder);
}

std::vector<unsigned char> ReadFileBytes(LPCTSTR path)
{
    std::ifstream in(VkaloNativePath(path).c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("XDG_CONFIG_HOME", NewTempFolder("vkalo-config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", NewTempFolder("vkalo-data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", NewTempFolder("vkalo-runtime").c_str(), 1);
    ::setenv("TZ", "Europe/Oslo", 1);
    ::tzset();

    qInstallMessageHandler(&QuietOffscreen);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    SetMessageBoxPresenter(&TestResponder());
    SetFileDialogPresenter(&TestFileDialogs());
    SetProgramStarter(&TestProgramStarts());

    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetResponder);
    const int result = RUN_ALL_TESTS();

    SetMessageBoxPresenter(nullptr);
    SetFileDialogPresenter(nullptr);
    SetProgramStarter(nullptr);
    for (const std::string& folder : Folders()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return result;
}
