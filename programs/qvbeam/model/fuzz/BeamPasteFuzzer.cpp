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
#include "framework/model/testmodel/TestModel.h"
#include "platform/offscreen/CheckedTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

class CBeamPasteModel : public IPasteModel {
public:
    explicit CBeamPasteModel(int model) : m_run(new CBetBjelkeQvRec)
    {
        m_run->SetDocument(&m_doc);
        m_doc.SetRootRecord(m_run);
        m_run->Initialize();
        m_run->ResetForKind(model);
        BeamFuzzModels::TypeModel(m_run, model);
    }
    CQvRecord* Root() const override { return m_run; }
    void Calculate() override { m_doc.AddCalcState(BeamFuzzModels::Calculate(m_run)); }

private:
    CTestDocument m_doc;
    CBetBjelkeQvRec* m_run;
};

const CPasteCommands& Commands()
{
    static const CPasteCommands commands(
        [] {
            std::vector<PasteModelMaker> makers;
            for (const int model : BeamFuzzModels::kModels)
                makers.push_back([model] { return std::make_unique<CBeamPasteModel>(model); });
            return makers;
        }(),
        ForgetCheckedTypes);
    return commands;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv("XDG_CONFIG_HOME", "/tmp/vkalo-fuzz-config", 1);
    RegisterBeamStrings();
    Commands().Start("beam");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Commands().RunInput(data, size);
    return 0;
}
