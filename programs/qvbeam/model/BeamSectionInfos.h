// The layouts of the section tables of one span: one row per section of
// the span's section list, column 0 the section's position and column k
// field k - 1 of one of the result records of the section's companion.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CStavQvElem;

class CBeamSectionInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBeamSectionInfo)
public:
    // Shows the sections of the span; the columns are bound the first time.
    void BindSpan(CStavQvElem* span);
    // The section's result record of the layout's type.
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;

protected:
    CBeamSectionInfo(int resultType, int fieldCount) : m_resultType(resultType), m_fieldCount(fieldCount) {}
    // The result field a layout column (1 on) shows: field column - 1.
    virtual int FieldOfColumn(int column) const;

private:
    int m_resultType;
    int m_fieldCount;
};

class CNodvKBResultInfo : public CBeamSectionInfo {
    DECLARE_DYNAMIC(CNodvKBResultInfo)
public:
    CNodvKBResultInfo();
};

class CSammenSnittKBResultInfo : public CBeamSectionInfo {
    DECLARE_DYNAMIC(CSammenSnittKBResultInfo)
public:
    CSammenSnittKBResultInfo();
};

class CMomentKBResultInfo : public CBeamSectionInfo {
    DECLARE_DYNAMIC(CMomentKBResultInfo)
public:
    CMomentKBResultInfo();
};

class CSkjaerKBResultInfo : public CBeamSectionInfo {
    DECLARE_DYNAMIC(CSkjaerKBResultInfo)
public:
    CSkjaerKBResultInfo();
};

// Columns 1 to 7 fields 0 to 6, column 8 the cover ratio (field 8) and 9
// the shrinkage strain (field 7).
class CRissKBResultInfo : public CBeamSectionInfo {
    DECLARE_DYNAMIC(CRissKBResultInfo)
public:
    CRissKBResultInfo();

protected:
    int FieldOfColumn(int column) const override;
};
