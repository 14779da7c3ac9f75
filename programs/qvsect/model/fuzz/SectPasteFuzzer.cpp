// Feeds arbitrary bytes to the paste commands of the section program: the
// first byte chooses the command (a record or list of a model of one of the
// element kinds that pastes: material, geometry, general reinforcement,
// bar groups, stirrups, section forces), the rest is the clipboard's
// payload under the command's format, pasted into a new model of the kind.
// The pasted model is calculated, and what was pasted must copy and paste
// again to the same (CPasteCommands). A paste must end in the pasted model
// or in a refusal, never in a crash, a hang, a leak or an allocation of a
// size taken from the bytes.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, each command's byte before what its source copies, and ends.
#include "SectFuzzModels.h"

#include "framework/model/testmodel/PasteCommands.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/offscreen/CheckedTypes.h"
#include "programs/qvsect/model/SectStrings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

class CSectPasteModel : public IPasteModel {
public:
    explicit CSectPasteModel(int kind) : m_run(new CZavudaa1QvRec)
    {
        m_run->SetDocument(&m_doc);
        m_doc.SetRootRecord(m_run);
        m_run->Initialize();
        m_run->SetUpModel(kind);
        SectFuzzModels::TypeModel(m_run, kind);
    }
    CQvRecord* Root() const override { return m_run; }
    void Calculate() override { SectFuzzModels::Calculate(m_run); }

private:
    CTestDocument m_doc;
    CZavudaa1QvRec* m_run;
};

const CPasteCommands& Commands()
{
    static const CPasteCommands commands(
        [] {
            std::vector<PasteModelMaker> makers;
            for (const int kind : SectFuzzModels::kKinds)
                makers.push_back([kind] { return std::make_unique<CSectPasteModel>(kind); });
            return makers;
        }(),
        ForgetCheckedTypes);
    return commands;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv("XDG_CONFIG_HOME", "/tmp/vkalo-fuzz-config", 1);
    RegisterSectStrings();
    Commands().Start("sect");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Commands().RunInput(data, size);
    return 0;
}
