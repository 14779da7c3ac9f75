/*
 * Translates between the Modell commands and the element kinds by searching one table, so that
 * both directions agree and a new kind needs a single row.
 */
#include "programs/qvsect/ui/SectModelCommands.h"

#include "programs/qvsect/model/SectKinds.h"

namespace {

struct ModelCommand {
    UINT command;
    int kind;
};
// The command numbers jump from 32776 to 32794, so the kind is looked up, not computed.
constexpr ModelCommand kModelCommands[] = {
    {ID_QS_NEW_SLAB, SK_SLAB},
    {ID_QS_NEW_RECT_BEAM, SK_RECT_BEAM},
    {ID_QS_NEW_T_BEAM, SK_T_BEAM},
    {ID_QS_NEW_ARBITRARY_BEAM, SK_ARBITRARY_BEAM},
    {ID_QS_NEW_RECT_COLUMN, SK_RECT_COLUMN},
    {ID_QS_NEW_ROUND_COLUMN, SK_ROUND_COLUMN},
    {ID_QS_NEW_DOUBLE_WALL, SK_DOUBLE_WALL},
    {ID_QS_NEW_SINGLE_WALL, SK_SINGLE_WALL},
};

} // namespace

UINT SectModelCommandOf(int kind)
{
    for (const ModelCommand& model : kModelCommands) {
        if (model.kind == kind)
            return model.command;
    }
    return 0;
}

int SectKindOfModelCommand(UINT command)
{
    for (const ModelCommand& model : kModelCommands) {
        if (model.command == command)
            return model.kind;
    }
    return 0;
}
