// Feeds arbitrary bytes to the paste commands of the punching program: the
// first byte chooses the command (a record or list of one of the columns
// that pastes: material, geometry, reinforcement, forces), the rest is the
// clipboard's payload under the command's format, pasted into a new model
// of the column. The pasted model is calculated, and what was pasted must
// copy and paste again to the same (CPasteCommands). A paste must end in
// the pasted model or in a refusal, never in a crash, a hang, a leak or an
// allocation of a size taken from the bytes.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, each command's byte before what its source copies, and ends.
#include "PunchFuzzModels.h"

#include "framework/model/testmodel/PasteCommands.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/offscreen/CheckedTypes.h"
#include "programs/qvpunch/model/PunchStrings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

class CPunchPasteModel : public IPasteModel {
public:
    explicit CPunchPasteModel(int column) : m_run(new CQvGjennomKjor)
    {
        m_run->SetDocument(&m_doc);
        m_doc.SetRootRecord(m_run);
        m_run->Initialize();
        m_run->CreateDefaultRecords();
        PunchFuzzModels::TypeColumn(m_run, column);
    }
    CQvRecord* Root() const override { return m_run; }
    void Calculate() override { PunchFuzzModels::Calculate(m_run); }

private:
    CTestDocument m_doc;
    CQvGjennomKjor* m_run;
};

const CPasteCommands& Commands()
{
    static const CPasteCommands commands(
        [] {
            std::vector<PasteModelMaker> makers;
            for (int column = 0; column < PunchFuzzModels::kColumns; ++column)
                makers.push_back([column] { return std::make_unique<CPunchPasteModel>(column); });
            return makers;
        }(),
        ForgetCheckedTypes);
    return commands;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv("XDG_CONFIG_HOME", "/tmp/vkalo-fuzz-config", 1);
    RegisterPunchStrings();
    Commands().Start("punch");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Commands().RunInput(data, size);
    return 0;
}
