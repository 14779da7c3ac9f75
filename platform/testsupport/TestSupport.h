// What every test program shares: the responder that answers message boxes,
// the recorder of program starts, temporary folders, and the folder for
// pictures that tests save to be looked at.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ProgramStarter.h"
#include "platform/base/StringIdRange.h"
#include "platform/base/StringTable.h"

#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

// The responder installed for the whole test program; each test starts with
// it reset.
CMessageBoxResponder& TestResponder();

// The recorder installed for program starts: no test starts a program
// through it; reset for each test too.
CProgramStartRecorder& TestProgramStarts();

// $XDG_CONFIG_HOME of the test program: a fresh temporary folder.
CString TestConfigFolder();

// A fresh temporary folder for one test's files (removed at exit).
CString MakeTestFolder();

// The folder where tests save pictures (created on demand).
CString TestOutputFolder();

// The path of a file the sources keep for the tests, given from the top of
// the source tree ("programs/qvsoil/shell/tests/data/...").
CString TestSourceFile(LPCTSTR relative);

// The whole contents of a file as bytes, and a file written with the bytes
// given (false when it cannot be).
std::vector<unsigned char> ReadFileBytes(LPCTSTR path);
bool WriteFileBytes(LPCTSTR path, const std::vector<unsigned char>& bytes);
// The whole contents of a file as text; empty when there is none: of a
// path as the programs write it (Windows-1252), or of one of the system.
std::string FileText(LPCTSTR path);
std::string FileText(const std::filesystem::path& path);

// The name of the object's class; "(none)" for no object.
std::string ClassOf(const CObject* object);

// The texts of the message boxes shown since the test began, in their
// order.
std::vector<std::string> ShownTexts();

// The bytes the clipboard holds in the registered format; none when it
// holds none of it.
std::vector<BYTE> ClipboardBytes(UINT format);

// For the test mains: points the settings, data and runtime folders of the
// desktop at fresh temporary folders and fixes the time zone.
void PrepareTestEnvironment();
// Installs the responders, runs every test (each starting with the
// responders reset and with resetEachTest, when given, called) and removes
// the temporary folders.
int RunTestProgram(int& argc, char** argv, void (*resetEachTest)());

// The string tables of a test program, registered once before its first
// test as a program registers its tables once at start-up. A test program
// holds one at namespace scope: `const TestTexts kTexts(RegisterSoilStrings);`
// or, for the tables of several libraries in their order,
// `const TestTexts kTexts({RegisterCoreStrings, RegisterReportStrings});`.
class TestTexts {
public:
    explicit TestTexts(void (*registerTables)());
    explicit TestTexts(std::initializer_list<void (*)()> registrations);
};

// A registration of string tables, named for the report of TablesAddedBy.
struct NamedTableRegistration {
    const char* name;
    void (*registerTables)();
};

// Calls the registrations in their order and names those that registered a
// table not registered before, one a line; empty when every table they
// register was there already (as after a program's start-up list that holds
// them all).
std::string TablesAddedBy(std::initializer_list<NamedTableRegistration> registrations);

// The ids that two of the string tables registered so far give different
// texts, one line each: the id and both texts (in UTF-8); empty when every
// table agrees with every other.
std::string StringTableConflictReport();

// The entries of a table of a library's or program's own texts that stand
// outside its block of ids or whose id loads another text, one line each
// (in UTF-8); "no texts" for an empty table; empty when every entry stands
// in the block and the program finds its text there.
std::string OwnTextsReport(StringIdRange block, std::span<const StringTableEntry> entries);

// The entries whose id loads another text than theirs, one line each (in
// UTF-8): empty when the program shows every text as the table has it.
std::string LoadedTextsReport(std::span<const StringTableEntry> entries);
