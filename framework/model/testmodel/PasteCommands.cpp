/*
 * Collects the paste commands of a set of models, runs bytes through them and traps when a paste
 * breaks its rules. The constructor makes each model once and keeps places, formats and copied
 * bytes, not pointers, so each run finds its source again in a new model. Start installs the
 * message responder and runs the commands on their own copies; RunInput then picks a command by
 * the first byte, and both go through RunAsInput to Run. The clipboard and the responder are
 * shared by all runs, so RunAsInput clears both after each one.
 */
#include "framework/model/testmodel/PasteCommands.h"

#include "framework/model/testmodel/ModelWalk.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "platform/base/CFile.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Returns a reference so that Start can set the pointer. It is null until then, which is why the
// users of it test it first.
CMessageBoxResponder*& Boxes()
{
    static CMessageBoxResponder* boxes = nullptr;
    return boxes;
}

CString ClassOf(const CQvDataSource& source)
{
    return source.GetRuntimeClass()->m_lpszClassName;
}

} // namespace

std::vector<std::pair<CString, std::string>> CopiedFormats(COleDataSource* copy)
{
    if (!copy)
        return {};
    // The contents are taken before the copy is deleted. The move on return is needed because data
    // is a member and not a local variable, so a plain return would copy all the bytes.
    ClipboardContents contents = copy->GetContents();
    delete copy;
    return std::move(contents.data);
}

CPasteCommands::CPasteCommands(std::vector<PasteModelMaker> makers, std::function<void()> beforeInput)
    : m_makers(std::move(makers)), m_beforeInput(std::move(beforeInput))
{
    for (std::size_t m = 0; m < m_makers.size(); ++m) {
        const std::unique_ptr<IPasteModel> model = m_makers[m]();
        const std::vector<CQvDataSource*> sources = ModelSources(model->Root());
        for (std::size_t place = 0; place < sources.size(); ++place) {
            if (!sources[place]->CanPaste())
                continue;
            // A source that copies in two formats gives two commands with the same place. The
            // model goes at the end of the turn, so the bytes are moved into the command and the
            // class is kept by name.
            for (auto& [format, bytes] : CopiedFormats(sources[place]->CopyToClipboard()))
                m_commands.push_back({static_cast<int>(m), static_cast<int>(place), format, std::move(bytes),
                                      ClassOf(*sources[place])});
        }
    }
    // The first byte of an input chooses the command.
    if (m_commands.empty() || m_commands.size() > 256) {
        // Without commands the remainder in RunInput would divide by zero. With more than 256, the
        // command at index 256 could not be reached by a byte, and its seed would start with 0 and
        // run the first command instead.
        std::fprintf(stderr, "%zu paste commands: one byte cannot choose them\n", m_commands.size());
        std::abort();
    }
}

// The place alone is not enough: after a paste another record may stand there, so the class must
// match and the source must still be able to paste.
CQvDataSource* CPasteCommands::SourceOf(const PasteCommand& command, const IPasteModel& model)
{
    const std::vector<CQvDataSource*> sources = ModelSources(model.Root());
    if (command.place >= static_cast<int>(sources.size()))
        return nullptr;
    CQvDataSource* source = sources[command.place];
    return ClassOf(*source) == command.sourceClass && source->CanPaste() ? source : nullptr;
}

void CPasteCommands::PasteBytes(CQvDataSource& source, const CString& format, const BYTE* data, std::size_t size)
{
    CSharedFile file;
    // An input of one byte has an empty payload, so the size may be 0 and nothing is written.
    if (size)
        file.Write(data, static_cast<UINT>(size));
    // The source is not deleted here: as in MFC, the clipboard takes it over with SetClipboard. It
    // must be on the clipboard before the data object attaches, or the paste would see what was
    // there earlier.
    auto* offered = new COleDataSource;
    offered->CacheGlobalData(static_cast<CLIPFORMAT>(RegisterClipboardFormat(format)), file.Detach());
    offered->SetClipboard();
    COleDataObject clipboard;
    clipboard.AttachClipboard();
    source.PasteFromClipboard(&clipboard);
}

std::string CPasteCommands::CopyOf(CQvDataSource& source, const CString& format)
{
    for (auto& [name, bytes] : CopiedFormats(source.CopyToClipboard())) {
        if (name == format)
            return std::move(bytes);
    }
    return {};
}

bool CPasteCommands::ShowedPasteFailure()
{
    // The message of a paste whose payload could not be read.
    const std::vector<CString> texts = Boxes() ? Boxes()->Texts() : std::vector<CString>();
    // The whole text is compared, so it must stay equal to the message the paste shows; otherwise
    // Run would take a failed paste for a good one.
    return std::find(texts.begin(), texts.end(), CString("Dette gikk til @&* @@£$!")) != texts.end();
}

void CPasteCommands::Run(const PasteCommand& command, const BYTE* payload, std::size_t size) const
{
    const std::unique_ptr<IPasteModel> model = m_makers[command.model]();
    CQvDataSource* source = SourceOf(command, *model);
    if (!source)
        __builtin_trap(); // a model made the same way has no such command
    // Taken before the paste, as a failed paste is judged by comparing the two descriptions.
    const std::string before = DescribeModel(model->Root());
    PasteBytes(*source, command.format, payload, size);
    if (ShowedPasteFailure()) {
        if (DescribeModel(model->Root()) != before)
            __builtin_trap(); // a paste that failed changed the model
        return;
    }
    model->Calculate();

    // What the source copies now pastes into another model. A paste may
    // have put a record of another kind in the source's place.
    source = SourceOf(command, *model);
    const std::string copied = source ? CopyOf(*source, command.format) : std::string();
    // The round trip ends here when the source is gone, can no longer paste, or copies nothing in
    // this format.
    if (copied.empty())
        return;
    // Drops the messages of the first paste and its calculation, so that the check below sees
    // those of the second paste.
    if (Boxes())
        Boxes()->Reset();
    const std::unique_ptr<IPasteModel> again = m_makers[command.model]();
    PasteBytes(*SourceOf(command, *again), command.format, reinterpret_cast<const BYTE*>(copied.data()),
               copied.size());
    if (ShowedPasteFailure())
        __builtin_trap(); // the program cannot read what it copied itself
    again->Calculate();
}

void CPasteCommands::WriteSeeds(const char* folder, const char* prefix) const
{
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        const PasteCommand& command = m_commands[i];
        char name[512];
        std::snprintf(name, sizeof name, "%s/%s-%03zu-%s", folder, prefix, i,
                      static_cast<LPCTSTR>(command.sourceClass));
        if (FILE* out = std::fopen(name, "wb")) {
            // RunInput takes this byte modulo the number of commands; the index is below that
            // number, so the seed comes back to its own command. The file of command 7 has 007 in
            // its name.
            const unsigned char byte = static_cast<unsigned char>(i);
            std::fwrite(&byte, 1, 1, out);
            std::fwrite(command.copied.data(), 1, command.copied.size(), out);
            std::fclose(out);
        }
    }
}

void CPasteCommands::Start(const char* seedPrefix) const
{
    // Static, because Boxes and the presenter keep its address after Start returns.
    static CMessageBoxResponder boxes;
    Boxes() = &boxes;
    SetMessageBoxPresenter(&boxes);
    if (const char* folder = std::getenv("VKALO_WRITE_SEEDS")) {
        WriteSeeds(folder, seedPrefix);
        std::exit(0);
    }
    for (const PasteCommand& command : m_commands)
        RunAsInput(command, reinterpret_cast<const BYTE*>(command.copied.data()), command.copied.size());
}

void CPasteCommands::StartFuzzing(const char* seedPrefix) const
{
    ::setenv("XDG_CONFIG_HOME", "/tmp/vkalo-fuzz-config", 1);
    // The variable is set before Start, so that the runs in it already see the new folder.
    Start(seedPrefix);
}

void CPasteCommands::RunInput(const std::uint8_t* data, std::size_t size) const
{
    // With 10 commands a first byte of 23 chooses command 3. An empty input has no byte to choose
    // with and does nothing.
    if (size >= 1)
        RunAsInput(m_commands[data[0] % m_commands.size()], data + 1, size - 1);
}

void CPasteCommands::RunAsInput(const PasteCommand& command, const BYTE* payload, std::size_t size) const
{
    if (m_beforeInput)
        m_beforeInput();
    // The join comes at once, so the captured references outlive the thread and no two inputs run
    // together.
    std::thread([&] { Run(command, payload, size); }).join();
    // An empty data source takes the clipboard: what the input put there
    // goes now, not in the next input.
    (new COleDataSource)->SetClipboard();
    if (Boxes())
        Boxes()->Reset();
}
