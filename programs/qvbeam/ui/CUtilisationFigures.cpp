/*
 * Turns one number of each section's summary into a diagram by arguments alone: the four classes
 * only configure CMinMaxFigure, which does the reading and drawing. They differ in the field
 * number, in which of two field slots it fills, in a flag and in the caption. Captions are passed
 * as string ids, so RegisterUtilisationFigureTexts has to run before a diagram looks its caption
 * up.
 */
#include "programs/qvbeam/ui/CUtilisationFigures.h"

#include "platform/base/StringTable.h"
#include "programs/qvbeam/model/BeamListTypes.h"

IMPLEMENT_DYNAMIC(CMaxUKUtnyttFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMaxOKUtnyttFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMaxSkjarUtnyttFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMaxRissUtnyttFigure, CMinMaxFigure)

namespace {

const StringTableEntry kCaptions[] = {
    {IDS_QB_UTIL_BOTTOM, "Momentutnyttelse UK"},
    {IDS_QB_UTIL_TOP, "Momentutnyttelse OK"},
    {IDS_QB_UTIL_SHEAR, "Skjærutnyttelse"},
    {IDS_QB_UTIL_CRACK, "Rissutnyttelse"},
};

constexpr int kRow = 0;
constexpr int kNone = -1;
constexpr int kUtilisation = 1;

} // namespace

void RegisterUtilisationFigureTexts()
{
    CStringTableRegistry::RegisterProgram(kCaptions);
}

// Field 1 goes into the second slot with the flag at 1, while the other three diagrams fill the
// first slot and pass 0; kNone leaves the remaining slot without a field.
CMaxUKUtnyttFigure::CMaxUKUtnyttFigure(float figureWidth, float modelWidth, float originX)
    : CMinMaxFigure(figureWidth, modelWidth, originX, QB_LIST_SECTION_SUMMARY, kRow, kNone, 1, IDS_QB_UTIL_BOTTOM, 1,
                    kUtilisation)
{
}

CMaxOKUtnyttFigure::CMaxOKUtnyttFigure(float figureWidth, float modelWidth, float originX)
    : CMinMaxFigure(figureWidth, modelWidth, originX, QB_LIST_SECTION_SUMMARY, kRow, 5, kNone, IDS_QB_UTIL_TOP, 0,
                    kUtilisation)
{
}

CMaxSkjarUtnyttFigure::CMaxSkjarUtnyttFigure(float figureWidth, float modelWidth, float originX)
    : CMinMaxFigure(figureWidth, modelWidth, originX, QB_LIST_SECTION_SUMMARY, kRow, 8, kNone, IDS_QB_UTIL_SHEAR, 0,
                    kUtilisation)
{
}

CMaxRissUtnyttFigure::CMaxRissUtnyttFigure(float figureWidth, float modelWidth, float originX)
    : CMinMaxFigure(figureWidth, modelWidth, originX, QB_LIST_SECTION_SUMMARY, kRow, 10, kNone, IDS_QB_UTIL_CRACK, 0,
                    kUtilisation)
{
}
