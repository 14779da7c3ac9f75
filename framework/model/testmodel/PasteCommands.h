// The paste commands of a program's model as its views reach them, for the
// fuzz targets of the clipboard: every record and list of the model's tree
// that can paste (the change view of a table, form or tree item hands the
// clipboard to its source), once for each of the program's formats that
// the source's copy offers. A command is found again in another model made
// the same way by its place in the walk of the tree (ModelWalk.h).
#pragma once

#include "framework/model/testmodel/TestModel.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class COleDataSource;
class CQvDataSource;
class CQvRecord;

// A model of the program to paste into: its run record, and its
// calculation as the program's calculation command runs it.
class IPasteModel {
public:
    virtual ~IPasteModel() = default;
    virtual CQvRecord* Root() const = 0;
    virtual void Calculate() = 0;
};

using PasteModelMaker = std::function<std::unique_ptr<IPasteModel>()>;

// A paste command: the model it pastes into, the place of its source in
// the walk, the format, and what the source of the model copies in it.
struct PasteCommand {
    int model = 0;
    int place = 0;
    CString format;
    std::string copied;
    CString sourceClass;
};

// The program's formats of a copy, with their bytes (the text and the
// picture left out); the copy is deleted.
std::vector<std::pair<CString, std::string>> CopiedFormats(COleDataSource* copy);

class CPasteCommands {
public:
    // The commands of the models the makers make, in the makers' order;
    // beforeInput runs before each input (the fuzz target's emptying of
    // the undefined-behaviour checker's cache).
    CPasteCommands(std::vector<PasteModelMaker> makers, std::function<void()> beforeInput);

    // What a fuzz target's start does: messages answered by a responder;
    // with VKALO_WRITE_SEEDS=<folder> in the environment the seeds are
    // written there, named after the prefix, and the process ends; else
    // every command runs once with what its source copies itself, so that
    // what the libraries make on first use is there for the first input as
    // for every later one.
    void Start(const char* seedPrefix) const;
    // The start of a fuzz target: settings of its own, then Start.
    void StartFuzzing(const char* seedPrefix) const;
    // Runs an input: its first byte chooses the command, the rest is the
    // payload. It runs on a thread of its own, so that it finds what the
    // libraries keep per thread as the first input found it; what it put
    // on the clipboard and the messages it raised go with it.
    void RunInput(const std::uint8_t* data, std::size_t size) const;

    const std::vector<PasteCommand>& Commands() const { return m_commands; }

    // Pastes the payload with the command into a new model: the bytes go
    // on the clipboard under the command's format and the source pastes
    // them. A paste that could not read its payload must leave the model
    // as it was; a pasted model is calculated, and what its source copies
    // then must paste into another new model, calculated too (else the
    // target traps).
    void Run(const PasteCommand& command, const BYTE* payload, std::size_t size) const;

    // The seeds: each command's byte before what its source copies.
    void WriteSeeds(const char* folder, const char* prefix) const;

private:
    void RunAsInput(const PasteCommand& command, const BYTE* payload, std::size_t size) const;
    // Whether a message told that a paste could not read its payload.
    static bool ShowedPasteFailure();
    // The source of the command in the model; null when the walk no longer
    // finds one of the same class that can paste there.
    static CQvDataSource* SourceOf(const PasteCommand& command, const IPasteModel& model);
    // Pastes the bytes into the source through the clipboard.
    static void PasteBytes(CQvDataSource& source, const CString& format, const BYTE* data, std::size_t size);
    // What the source copies in the format; empty without it.
    static std::string CopyOf(CQvDataSource& source, const CString& format);

    std::vector<PasteModelMaker> m_makers;
    std::function<void()> m_beforeInput;
    std::vector<PasteCommand> m_commands;
};

// A model over a new run record of the class, in a test document of its
// own and initialised, as a new document makes it; the program's model
// types the rest.
template <class Run>
class CPasteRunModel : public IPasteModel {
public:
    CPasteRunModel() : m_run(new Run)
    {
        m_run->SetDocument(&m_doc);
        m_doc.SetRootRecord(m_run);
        m_run->Initialize();
    }
    CQvRecord* Root() const override { return m_run; }

protected:
    CTestDocument m_doc;
    Run* m_run;
};

// A maker for each of the numbers: the model made of the number.
template <class Model, class Numbers>
std::vector<PasteModelMaker> PasteModelMakers(const Numbers& numbers)
{
    std::vector<PasteModelMaker> makers;
    for (const int number : numbers)
        makers.push_back([number] { return std::make_unique<Model>(number); });
    return makers;
}

// The entry points of a fuzz target of the paste commands that the
// function returns, its seeds named after the prefix; the model's string
// tables are registered first, as its program does at start-up.
#define VKALO_PASTE_FUZZ_TARGET(commands, seedPrefix, registerStringTables)                          \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                                               \
    {                                                                                                \
        registerStringTables();                                                                      \
        commands().StartFuzzing(seedPrefix);                                                         \
        return 0;                                                                                    \
    }                                                                                                \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)                \
    {                                                                                                \
        commands().RunInput(data, size);                                                             \
        return 0;                                                                                    \
    }
