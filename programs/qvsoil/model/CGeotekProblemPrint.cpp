// The printout of the problem that is the same in every model: the
// geometry chapter and the loads; the tables of the model are its own.
#include "programs/qvsoil/model/CGeotekProblem.h"

#include "framework/model/CVrkPrintFile.h"
#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/model/CLasterGeoList.h"
#include "programs/qvsoil/model/CBeregneteLasterGeoList.h"
#include "programs/qvsoil/model/CKomberGeoList.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CStaBjeUtsRec.h"

// Writes the geometry chapter and the loads chapter, and supplies fallback answers for the parts
// that depend on the model. The geometry chapter passes through PrintGeometryTable and
// PrintFigure, whose fallbacks here print nothing and return false, so a requested table or figure
// then makes the chapter return false. With neither requested, only the heading is written and the
// answer is true.
bool CGeotekProblem::PrintGeometry(CVrkPrintFile& file, bool table, bool figure)
{
    CStaBjeUtsRec::KeepWithNextLines(file);
    file.WriteHeadingId(IDS_GT_GEOMETRY, 0);
    file.NewLines(1);
    bool result = true;
    if (table)
        result = PrintGeometryTable(file);
    if (figure) {
        CStaBjeUtsRec::KeepWithNextLines(file);
        file.WriteHeadingId(IDS_GT_GEOMETRY_FIGURE, 1);
        file.NewLines(1);
        // A failed table suppresses the drawing, but the figure's heading is already out and
        // EndFigure still runs.
        if (result)
            result = PrintFigure(file, 0, 0);
        file.EndFigure();
    }
    return result;
}

bool CGeotekProblem::PrintLoads(CVrkPrintFile& file)
{
    const bool anyCases = m_loadCases && m_loadCases->GetCount() > 0;
    const bool anyCombinations = m_combinations && m_combinations->GetCount() > 0;
    // Calculated cases alone do not open the chapter: with no load cases, no combinations and
    // three calculated cases, nothing is printed and the answer is still true.
    if (!anyCases && !anyCombinations)
        return true;
    CStaBjeUtsRec::KeepWithNextLines(file);
    file.WriteHeadingId(IDS_GT_LOADS, 0);
    file.NewLines(1);
    if (auto* cases = dynamic_cast<CLasterGeoList*>(m_loadCases); cases && anyCases)
        cases->Print(file, 0);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(this);
    const CGeotekUtsRec* contents = run ? run->GetPrintContents() : nullptr;
    // Without a run or its print contents, the calculated cases are printed; only a stored zero
    // leaves them out.
    const bool calculated = !contents || contents->GetInt(GU_CALCULATED_LOADS) != 0;
    if (auto* cases = dynamic_cast<CLasterGeoList*>(m_calculatedCases);
        cases && cases->GetCount() > 0 && calculated)
        cases->Print(file, 1);
    if (auto* combinations = dynamic_cast<CKomberGeoList*>(m_combinations); combinations && anyCombinations)
        combinations->PrintAll(file);
    return true;
}

bool CGeotekProblem::PrintGeometryTable(CVrkPrintFile&)
{
    return false;
}

bool CGeotekProblem::PrintFigure(CVrkPrintFile&, int, int)
{
    return false;
}

bool CGeotekProblem::DrawFigure(CQvDrawing&, int, CQvRecord*)
{
    return false;
}

bool CGeotekProblem::PrintReinforcement(CVrkPrintFile&)
{
    return false;
}

bool CGeotekProblem::PrintSoil(CVrkPrintFile&)
{
    return false;
}

bool CGeotekProblem::PrintMinimumReinforcement(CVrkPrintFile&)
{
    return false;
}

bool CGeotekProblem::PrintRemarks(CVrkPrintFile&)
{
    // True, unlike the fallbacks above: having no remarks to print counts as success.
    return true;
}
