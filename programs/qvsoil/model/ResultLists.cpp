/*
 * Decides for the soil result lists whether a view may show values and which view class and figure
 * it opens. The state queries test the list's calculation state for the bit of their own check.
 * GetChangeView fetches the view from the base list and, unless the call is a lookup only, sets it
 * up through one shared helper. Stability and bearing lists share a single GetChangeView and
 * differ there through the virtual ViewClassName. The crack list's table is printed here too, and
 * callers holding a plain record list reach it through PrintResultList.
 */
#include "programs/qvsoil/model/ResultLists.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CVrkPrintFile.h"
#include "programs/qvsoil/model/CGeoRisBDResultInfo.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"

// MFC serialization stores the class name with the objects, so renaming a class makes stored
// documents that contain it unreadable. The second argument must stay the base named in the class
// declaration, since the run-time type chain follows it.
IMPLEMENT_SERIAL(CGeoResultList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CStabilGeoList, CGeoResultList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CStotStabilGeoList, CStabilGeoList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CFundStabilGeoList, CStabilGeoList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CStriStabilGeoList, CStabilGeoList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGrunnbrGeoList, CStabilGeoList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CStotGrunnbrGeoList, CGrunnbrGeoList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CFundGrunnbrGeoList, CGrunnbrGeoList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CStriGrunnbrGeoList, CGrunnbrGeoList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CKapasGeoList, CGeoResultList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CStotKapasGeoList, CKapasGeoList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CFundKapasGeoList, CKapasGeoList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CStriKapasGeoList, CKapasGeoList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CRisskonGeoList, CGeoResultList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CFundSoyleGeoList, CGeoResultList, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CFundGjennomGeoList, CGeoResultList, 510 | VERSIONABLE_SCHEMA)

bool CGeoResultList::Print(CVrkPrintFile&)
{
    return true;
}

// A list of another class gives false just as a null one does, because the cast yields null for
// both. True does not prove that a table was written, as the base Print also answers true.
bool PrintResultList(CQvRecordList* list, CVrkPrintFile& file)
{
    if (auto* results = dynamic_cast<CGeoResultList*>(list))
        return results->Print(file);
    return false;
}

int CStabilGeoList::GetViewCalcState(const CQvChangeView* view) const
{
    // This branch returns the whole state, not one bit of it. A null view skips it and gets the
    // stricter test below.
    if (view && IndexOfChangeView(view) == 1)
        return GetCalcState();
    // Both conditions are needed: an empty list gives 0 even with the stability bit set, and a
    // list with three results gives 0 once the bit is cleared.
    return GetCount() > 0 && (GetCalcState() & GT_STATE_STABILITY) != 0 ? 1 : 0;
}

int CGrunnbrGeoList::GetViewCalcState(const CQvChangeView* view) const
{
    if (view && IndexOfChangeView(view) == 1)
        return CStabilGeoList::GetViewCalcState(view);
    return GetCount() > 0 && (GetCalcState() & GT_STATE_BEARING) != 0 ? 1 : 0;
}

namespace {

// The result view of the list and its result figure.
CQvChangeView* SetUpResultView(CQvChangeView* view, bool lookupOnly, const char* viewClass, const char* figure)
{
    // A lookup must not alter the view, so it is returned untouched; a null view passes through to
    // the caller.
    if (!view || lookupOnly)
        return view;
    view->SetViewClass(QvViewClass(viewClass), view->GetFlags());
    view->SetGraphicView(QvViewClass(figure), view->GetViewFlags());
    view->SetViewFlags(0, FALSE);
    return view;
}

} // namespace

CQvChangeView* CStabilGeoList::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CGeoResultList::GetChangeView(index, lookupOnly);
    if (!view || lookupOnly)
        return view;
    // The entry at index 1 is the node above all results ("Resultater"):
    // it opens no table of its own, since the table, bound to the results
    // of its kind, would take the tree's selection to their own node.
    if (index == 1) {
        view->SetFlags(2, TRUE);
        return view;
    }
    // lookupOnly is known to be false here because of the return above. ViewClassName is virtual,
    // so the bearing lists get their own view class without overriding this method.
    return SetUpResultView(view, false, ViewClassName(CQvGeotekKjor::ModelOf(this) == GT_MODEL_FOOTING),
                           "CGeotekStabilResultGrafView");
}

// The names are resolved as text through QvViewClass, so the compiler does not catch a misspelt or
// renamed view class.
const char* CStabilGeoList::ViewClassName(bool footing) const
{
    return footing ? "CGStabilFundamView" : "CGStabilStotteView";
}

const char* CGrunnbrGeoList::ViewClassName(bool footing) const
{
    return footing ? "CGGrunnbrFundamView" : "CGGrunnbrStotteView";
}

// The result is the bit itself, not 0 or 1, so test it against zero. Unlike the stability lists,
// this does not look at the number of results.
int CFundSoyleGeoList::GetCalcStateVirtual() const
{
    return GetCalcState() & GT_STATE_COLUMN;
}

CQvChangeView* CFundSoyleGeoList::GetChangeView(int index, bool lookupOnly)
{
    return SetUpResultView(CGeoResultList::GetChangeView(index, lookupOnly), lookupOnly, "CGeoKapSResultView",
                           "CGeotekGrafView");
}

int CFundGjennomGeoList::GetCalcStateVirtual() const
{
    return GetCalcState() & GT_STATE_PUNCHING;
}

CQvChangeView* CFundGjennomGeoList::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = SetUpResultView(CGeoResultList::GetChangeView(index, lookupOnly), lookupOnly,
                                          "CBTArmSkGeoView", "CGeotekGjennomGrafView");
    // The helper may have returned null or, for a lookup, an untouched view, so both are tested
    // again before the extra flag is set.
    if (view && !lookupOnly)
        view->SetExtraFlags(2, TRUE);
    return view;
}

int CKapasGeoList::GetCalcStateVirtual() const
{
    return GetCalcState() & GT_STATE_CAPACITY;
}

CQvChangeView* CKapasGeoList::GetChangeView(int index, bool lookupOnly)
{
    return SetUpResultView(CGeoResultList::GetChangeView(index, lookupOnly), lookupOnly, "CGeoKapBDResultView",
                           "CGeotekResultGrafView");
}

int CRisskonGeoList::GetCalcStateVirtual() const
{
    return GetCalcState() & GT_STATE_CRACKS;
}

CQvChangeView* CRisskonGeoList::GetChangeView(int index, bool lookupOnly)
{
    return SetUpResultView(CGeoResultList::GetChangeView(index, lookupOnly), lookupOnly, "CGeoRisBDResultView",
                           "CGeotekResultRissGrafView");
}

bool CRisskonGeoList::Print(CVrkPrintFile& file)
{
    CGeoRisBDResultInfo layout;
    layout.SetMainSource(GetRootRecord());
    const bool wall = CQvGeotekKjor::ModelOf(this) == GT_MODEL_WALL;
    const int table = file.AddTable(&layout, IDS_GT_CRACK_CONTROL, 1, 0, 0, 0, 0);
    struct Column {
        int column;
        UINT text;
        UINT heading;
    };
    // The rows stand in print order, which is not the order of the layout columns: after 5 come 7,
    // 9, 8, 6 and 10. The u suffixes are needed because a run-time choice between int values would
    // be a narrowing conversion to UINT inside braces.
    const Column columns[] = {{0, wall ? 1784u : 1792u, wall ? 1786u : 1794u},
                              {1, 1800, 1802},
                              {2, 3224, 3226},
                              {3, 3228, 3230},
                              {4, 3232, 3234},
                              {5, 3236, 3238},
                              {7, 3244, 3246},
                              {9, 3252, 3254},
                              {8, 3248, 3250},
                              {6, 3240, 3242},
                              {10, 3256, 3258}};
    for (const Column& column : columns)
        file.AddTableColumn(table, column.column, column.text, column.heading, 0, 0, 0, 0, 0);
    file.WriteTables();
    layout.UnbindAllColumns();
    layout.SetSource(nullptr);
    return true;
}
