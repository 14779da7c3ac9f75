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
#include "platform/offscreen/CheckedTypes.h"
#include "programs/qvsect/model/SectStrings.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

class CSectPasteModel : public CPasteRunModel<CZavudaa1QvRec> {
public:
    explicit CSectPasteModel(int kind)
    {
        m_run->SetUpModel(kind);
        SectFuzzModels::TypeModel(m_run, kind);
    }
    void Calculate() override { SectFuzzModels::Calculate(m_run); }
};

const CPasteCommands& Commands()
{
    static const CPasteCommands commands(PasteModelMakers<CSectPasteModel>(SectFuzzModels::kKinds), ForgetCheckedTypes);
    return commands;
}

} // namespace

VKALO_PASTE_FUZZ_TARGET(Commands, "sect", RegisterSectStrings)
