// The result lists of the problem: the stability results of the
// combinations (911 and its copies 913 and 914), the capacity results
// (1025) and the crack results (1032) of the sections, and the footing's
// column and punching results. Each answers whether its views show
// current values, and the printed ones print themselves.
#pragma once

#include "framework/model/CQvRecordList.h"

class CVrkPrintFile;

// A result list that prints itself; the base prints nothing and answers
// true.
class CGeoResultList : public CQvRecordList {
    DECLARE_SERIAL(CGeoResultList)
public:
    CGeoResultList() = default;
    virtual bool Print(CVrkPrintFile& file);
};

// The list's printout when it prints itself; false without a list.
bool PrintResultList(CQvRecordList* list, CVrkPrintFile& file);

// The stability results: the view at index 1 shows the document's state;
// any other shows values only when the list holds results and the
// stability is calculated.
class CStabilGeoList : public CGeoResultList {
    DECLARE_SERIAL(CStabilGeoList)
public:
    CStabilGeoList() = default;
    int GetViewCalcState(const CQvChangeView* view) const override;
};

#define GT_DECLARE_RESULT_LIST(name, base)                                                                         \
    class name : public base {                                                                                     \
        DECLARE_SERIAL(name)                                                                                       \
    public:                                                                                                        \
        name() = default;                                                                                          \
    };

GT_DECLARE_RESULT_LIST(CStotStabilGeoList, CStabilGeoList)  // retaining wall, 911 and 914
GT_DECLARE_RESULT_LIST(CFundStabilGeoList, CStabilGeoList)  // rectangular footing, 911 and 914
GT_DECLARE_RESULT_LIST(CStriStabilGeoList, CStabilGeoList)  // strip footing, 911 and 914
GT_DECLARE_RESULT_LIST(CStotGrunnbrGeoList, CStabilGeoList) // retaining wall, 913
GT_DECLARE_RESULT_LIST(CFundGrunnbrGeoList, CStabilGeoList) // rectangular footing, 913
GT_DECLARE_RESULT_LIST(CStriGrunnbrGeoList, CStabilGeoList) // strip footing, 913

// The capacity results of the sections (1025): current with the capacity
// check; shown in the capacity view with the result figure.
class CKapasGeoList : public CGeoResultList {
    DECLARE_SERIAL(CKapasGeoList)
public:
    CKapasGeoList() = default;
    int GetCalcStateVirtual() const override;
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
};

GT_DECLARE_RESULT_LIST(CStotKapasGeoList, CKapasGeoList)
GT_DECLARE_RESULT_LIST(CFundKapasGeoList, CKapasGeoList)
GT_DECLARE_RESULT_LIST(CStriKapasGeoList, CKapasGeoList)

// The crack results of the sections (1032): current with the crack check;
// printed as the table "RISSKONTROLL".
class CRisskonGeoList : public CGeoResultList {
    DECLARE_SERIAL(CRisskonGeoList)
public:
    CRisskonGeoList() = default;
    int GetCalcStateVirtual() const override;
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    bool Print(CVrkPrintFile& file) override;
};

// The rectangular footing's column results (1028) and its punching results
// and punching reinforcement (325, 1027, 1054 to 1056).
GT_DECLARE_RESULT_LIST(CFundSoyleGeoList, CGeoResultList)
GT_DECLARE_RESULT_LIST(CFundGjennomGeoList, CGeoResultList)

#undef GT_DECLARE_RESULT_LIST
