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
// stability is calculated. Shown in the model's stability (or bearing)
// view with the figure of the effective foundation area.
class CStabilGeoList : public CGeoResultList {
    DECLARE_SERIAL(CStabilGeoList)
public:
    CStabilGeoList() = default;
    int GetViewCalcState(const CQvChangeView* view) const override;
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;

protected:
    // The view's class name for the model (footing or wall and strip).
    virtual const char* ViewClassName(bool footing) const;
};

#define GT_DECLARE_RESULT_LIST(name, base)                                                                         \
    class name : public base {                                                                                     \
        DECLARE_SERIAL(name)                                                                                       \
    public:                                                                                                        \
        name() = default;                                                                                          \
    };

// A list of the models that prints its table.
#define GT_DECLARE_PRINTED_LIST(name, base)                                                                        \
    class name : public base {                                                                                     \
        DECLARE_SERIAL(name)                                                                                       \
    public:                                                                                                        \
        name() = default;                                                                                          \
        bool Print(CVrkPrintFile& file) override;                                                                  \
    };

// The bearing results: the view at index 1 shows the document's state;
// any other shows values only when the list holds results and the
// bearing capacity is calculated.
class CGrunnbrGeoList : public CStabilGeoList {
    DECLARE_SERIAL(CGrunnbrGeoList)
public:
    CGrunnbrGeoList() = default;
    int GetViewCalcState(const CQvChangeView* view) const override;

protected:
    const char* ViewClassName(bool footing) const override;
};

GT_DECLARE_PRINTED_LIST(CStotStabilGeoList, CStabilGeoList)   // retaining wall, 911 and 914
GT_DECLARE_PRINTED_LIST(CFundStabilGeoList, CStabilGeoList)   // rectangular footing, 911 and 914
GT_DECLARE_PRINTED_LIST(CStriStabilGeoList, CStabilGeoList)   // strip footing, 911 and 914
GT_DECLARE_PRINTED_LIST(CStotGrunnbrGeoList, CGrunnbrGeoList) // retaining wall, 913
GT_DECLARE_PRINTED_LIST(CFundGrunnbrGeoList, CGrunnbrGeoList) // rectangular footing, 913
GT_DECLARE_PRINTED_LIST(CStriGrunnbrGeoList, CGrunnbrGeoList) // strip footing, 913

// The capacity results of the sections (1025): current with the capacity
// check; shown in the capacity view with the result figure.
class CKapasGeoList : public CGeoResultList {
    DECLARE_SERIAL(CKapasGeoList)
public:
    CKapasGeoList() = default;
    int GetCalcStateVirtual() const override;
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
};

GT_DECLARE_PRINTED_LIST(CStotKapasGeoList, CKapasGeoList)
GT_DECLARE_PRINTED_LIST(CFundKapasGeoList, CKapasGeoList)
GT_DECLARE_PRINTED_LIST(CStriKapasGeoList, CKapasGeoList)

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

// The rectangular footing's column results (1028): current with the
// column check.
class CFundSoyleGeoList : public CGeoResultList {
    DECLARE_SERIAL(CFundSoyleGeoList)
public:
    CFundSoyleGeoList() = default;
    int GetCalcStateVirtual() const override;
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    bool Print(CVrkPrintFile& file) override;
};

// The rectangular footing's punching results and punching reinforcement
// (325, 1027, 1054 to 1056): current with the punching check; printed as
// the control sections of the list's direction and their utilisation.
class CFundGjennomGeoList : public CGeoResultList {
    DECLARE_SERIAL(CFundGjennomGeoList)
public:
    CFundGjennomGeoList() = default;
    int GetCalcStateVirtual() const override;
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    bool Print(CVrkPrintFile& file) override;
    // The direction's title: "Gjennomlokking Z-retn." for the length
    // direction (section kind 3), else "Gjennomlokking X-retn.".
    UINT GetTitle() const;
    // Whether the direction's shear reinforcement is stirrups.
    bool HasStirrups() const;
};

#undef GT_DECLARE_RESULT_LIST
#undef GT_DECLARE_PRINTED_LIST
