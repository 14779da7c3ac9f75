/*
 * Runs a GoogleTest program with message boxes and program starts going to a shared responder and
 * recorder, and gives its tests helpers for files, the clipboard and string tables. RunTestProgram
 * installs both, appends a listener that resets them as each test starts, and uninstalls them
 * before it removes the temporary folders. A TestTexts must exist before the tests run, because it
 * only queues the registrations for GoogleTest's set-up. The report functions build text that
 * stays empty when there is nothing to report, so a test can compare it with an empty string and
 * show the details on failure.
 */
#include "platform/testsupport/TestSupport.h"

#include "platform/base/CFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/Cp1252.h"
#include "platform/base/StringTableConflicts.h"
#include "platform/offscreen/OffscreenEnvironment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// GoogleTest calls OnTestStart before it constructs the test's fixture, so what a fixture prepares
// in its constructor or SetUp is not wiped by the reset.
class ResetResponders : public testing::EmptyTestEventListener {
public:
    explicit ResetResponders(void (*resetEachTest)()) : m_resetEachTest(resetEachTest) {}

private:
    void OnTestStart(const testing::TestInfo&) override
    {
        TestResponder().Reset();
        TestProgramStarts().Reset();
        if (m_resetEachTest)
            m_resetEachTest();
    }

    void (*m_resetEachTest)();
};

class RegisterTables : public testing::Environment {
public:
    explicit RegisterTables(std::vector<void (*)()> registrations) : m_registrations(std::move(registrations)) {}

private:
    void SetUp() override
    {
        for (void (*registerTables)() : m_registrations)
            registerTables();
    }

    std::vector<void (*)()> m_registrations;
};

} // namespace

// The inner braces select the list constructor, which overload resolution prefers here, so this
// one does not call itself.
TestTexts::TestTexts(void (*registerTables)()) : TestTexts({registerTables}) {}

TestTexts::TestTexts(std::initializer_list<void (*)()> registrations)
{
    // GoogleTest takes ownership of the environment. Registering waits for its SetUp, clear of
    // static initialization, whose order across source files is not fixed.
    testing::AddGlobalTestEnvironment(new RegisterTables(registrations));
}

CMessageBoxResponder& TestResponder()
{
    return OffscreenResponder();
}

CProgramStartRecorder& TestProgramStarts()
{
    return OffscreenProgramStarts();
}

CString TestConfigFolder()
{
    const char* folder = std::getenv("XDG_CONFIG_HOME");
    return CString(folder ? folder : "");
}

CString MakeTestFolder()
{
    return MakeTemporaryFolder("vkalo-test");
}

CString TestOutputFolder()
{
    // The build's own folder, wherever the test program is started from.
    const char* configured = std::getenv("VKALO_TEST_OUTPUT");
    // A variable that is set but empty counts as unset, so the build's folder is used.
    const std::string folder = configured && *configured ? configured : VKALO_BUILD_TEST_OUTPUT;
    std::filesystem::create_directories(folder);
    CString path;
    return VkaloPathFromSystem(folder, path) ? path : VkaloPathForMessage(folder);
}

CString TestSourceFile(LPCTSTR relative)
{
    CString path;
    const std::string file = std::string(VKALO_SOURCE_ROOT) + "/" + relative;
    return VkaloPathFromSystem(file, path) ? path : VkaloPathForMessage(file);
}

std::vector<unsigned char> ReadFileBytes(LPCTSTR path)
{
    // A file that cannot be opened gives no bytes, the same result as an empty file.
    std::ifstream in(VkaloSystemPath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFileBytes(LPCTSTR path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(VkaloSystemPath(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also catches a write that fails only at that
    // point, as on a full disk.
    out.close();
    return !out.fail();
}

std::string FileText(LPCTSTR path)
{
    const std::vector<unsigned char> bytes = ReadFileBytes(path);
    return {bytes.begin(), bytes.end()};
}

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ClassOf(const CObject* object)
{
    return object ? object->GetRuntimeClass()->m_lpszClassName : "(none)";
}

std::vector<std::string> ShownTexts()
{
    std::vector<std::string> texts;
    for (const MessageBoxRequest& request : TestResponder().Shown())
        texts.emplace_back(static_cast<LPCTSTR>(request.text));
    return texts;
}

std::vector<BYTE> ClipboardBytes(UINT format)
{
    COleDataObject data;
    // A failure here is recorded but does not stop the function, which goes on to ask for the
    // format.
    EXPECT_TRUE(data.AttachClipboard());
    const std::unique_ptr<CFile> file(data.GetFileData(static_cast<CLIPFORMAT>(format)));
    std::vector<BYTE> bytes(file ? file->GetLength() : 0);
    if (file && !bytes.empty())
        file->Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

void PrepareTestEnvironment()
{
    PrepareOffscreenEnvironment();
}

int RunTestProgram(int& argc, char** argv, void (*resetEachTest)())
{
    // Keeps the decimal point a dot for printf and strtod, even where a QApplication built earlier
    // has taken the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    SetMessageBoxPresenter(&TestResponder());
    SetProgramStarter(&TestProgramStarts());

    // Takes GoogleTest's own flags out of argc and argv, which is why argc comes by reference.
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetResponders(resetEachTest));
    const int result = RUN_ALL_TESTS();

    SetMessageBoxPresenter(nullptr);
    SetProgramStarter(nullptr);
    RemoveTemporaryFolders();
    return result;
}

std::string OwnTextsReport(StringIdRange block, std::span<const StringTableEntry> entries)
{
    if (entries.empty())
        return "no texts";
    std::string report;
    for (const StringTableEntry& entry : entries) {
        // An entry outside the block gets this line only, and its text is not looked up: id 250
        // with block 100 to 199 reports "250: outside 100-199".
        if (!block.Holds(entry.id))
            report += std::to_string(entry.id) + ": outside " + std::to_string(block.first) + "-" +
                      std::to_string(block.last) + "\n";
        else
            report += LoadedTextsReport({&entry, 1});
    }
    return report;
}

std::string LoadedTextsReport(std::span<const StringTableEntry> entries)
{
    std::string report;
    for (const StringTableEntry& entry : entries) {
        const CString loaded = LoadStringText(entry.id);
        // The texts are compared as stored; only the report converts them to UTF-8.
        if (loaded != CString(entry.text))
            report += std::to_string(entry.id) + ": \"" + Cp1252ToUtf8(entry.text) + "\" loads \"" +
                      Cp1252ToUtf8(loaded.c_str()) + "\"\n";
    }
    return report;
}

std::string TablesAddedBy(std::initializer_list<NamedTableRegistration> registrations)
{
    std::string added;
    for (const NamedTableRegistration& registration : registrations) {
        // Counted anew for each registration, so a table that two of them share is put down to the
        // first: a count going from 5 to 6 names that one, and staying at 6 leaves the second out.
        const std::size_t before = RegisteredStringTableCount();
        registration.registerTables();
        if (RegisteredStringTableCount() != before)
            added += std::string(registration.name) + "\n";
    }
    return added;
}

std::string StringTableConflictReport()
{
    std::string report;
    for (const StringTableConflict& conflict : StringTableConflicts()) {
        report += std::to_string(conflict.id) + ": \"" + Cp1252ToUtf8(conflict.first) + "\" / \"" +
                  Cp1252ToUtf8(conflict.second) + "\"\n";
    }
    return report;
}
