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
#include "platform/offscreen/CheckedTypes.h"
#include "programs/qvpunch/model/PunchStrings.h"

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

class CPunchPasteModel : public CPasteRunModel<CQvGjennomKjor> {
public:
    explicit CPunchPasteModel(int column)
    {
        m_run->CreateDefaultRecords();
        PunchFuzzModels::TypeColumn(m_run, column);
    }
    void Calculate() override { PunchFuzzModels::Calculate(m_run); }
};

// The numbers of the columns the models type.
std::vector<int> ColumnNumbers()
{
    std::vector<int> columns(PunchFuzzModels::kColumns);
    std::iota(columns.begin(), columns.end(), 0);
    return columns;
}

const CPasteCommands& Commands()
{
    static const CPasteCommands commands(PasteModelMakers<CPunchPasteModel>(ColumnNumbers()), ForgetCheckedTypes);
    return commands;
}

} // namespace

VKALO_PASTE_FUZZ_TARGET(Commands, "punch", RegisterPunchStrings)
