// Feeds arbitrary bytes to the paste commands of the geotechnics program:
// the first byte chooses the command (a record or list of one of the models
// that pastes: the model's geometry, soils, concrete, load cases and their
// loads, combinations, reinforcement), the rest is the clipboard's payload
// under the command's format, pasted into a new document of the model. The pasted model is calculated, and what was pasted must
// copy and paste again to the same (CPasteCommands). A paste must end in
// the pasted model or in a refusal, never in a crash, a hang, a leak or an
// allocation of a size taken from the bytes.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, each command's byte before what its source copies, and ends.
#include "SoilFuzzModels.h"

#include "framework/model/testmodel/PasteCommands.h"
#include "platform/offscreen/CheckedTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

class CSoilPasteModel : public CPasteRunModel<CQvGeotekKjor> {
public:
    explicit CSoilPasteModel(int model)
    {
        SoilFuzzModels::TypeModel(m_run, model);
    }
    void Calculate() override { m_doc.AddCalcState(SoilFuzzModels::Calculate(m_run)); }
};

const CPasteCommands& Commands()
{
    static const CPasteCommands commands(PasteModelMakers<CSoilPasteModel>(SoilFuzzModels::kModels), ForgetCheckedTypes);
    return commands;
}

} // namespace

VKALO_PASTE_FUZZ_TARGET(Commands, "soil", RegisterSoilStrings)
