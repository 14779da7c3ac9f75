// Feeds arbitrary bytes to the paste commands of the concrete beam program:
// the first byte chooses the command (a record or list of the beam or the
// slab that pastes: the statics' material, geometries, load cases and
// combinations, and the concrete material, sections, general
// reinforcement data, bars and stirrups), the rest is the clipboard's
// payload under the command's format, pasted into a new document of the
// model. The pasted model is calculated, and what was pasted must
// copy and paste again to the same (CPasteCommands). A paste must end in
// the pasted model or in a refusal, never in a crash, a hang, a leak or an
// allocation of a size taken from the bytes.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, each command's byte before what its source copies, and ends.
#include "BeamFuzzModels.h"

#include "framework/model/testmodel/PasteCommands.h"
#include "platform/offscreen/CheckedTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

class CBeamPasteModel : public CPasteRunModel<CBetBjelkeQvRec> {
public:
    explicit CBeamPasteModel(int model)
    {
        m_run->ResetForKind(model);
        BeamFuzzModels::TypeModel(m_run, model);
    }
    void Calculate() override { m_doc.AddCalcState(BeamFuzzModels::Calculate(m_run)); }
};

const CPasteCommands& Commands()
{
    static const CPasteCommands commands(PasteModelMakers<CBeamPasteModel>(BeamFuzzModels::kModels), ForgetCheckedTypes);
    return commands;
}

} // namespace

VKALO_PASTE_FUZZ_TARGET(Commands, "beam", RegisterBeamStrings)
