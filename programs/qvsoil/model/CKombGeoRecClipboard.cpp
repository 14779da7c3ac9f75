// A combination on the clipboard and in the printout.
#include "programs/qvsoil/model/CKombGeoRec.h"

#include "framework/model/CQvTableInfo.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/CArchive.h"
#include "programs/qvsoil/model/CEnkKombGeoInfo.h"
#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/model/CKombGeoInfo.h"
#include "programs/qvsoil/model/CKomberGeoList.h"
#include "programs/qvsoil/model/CLasterGeoList.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CStaBjeUtsRec.h"

// The combination's row (kind and name), then its terms' rows with each
// load case by its place among the problem's load cases.
void CKombGeoRec::WriteRows(CArchive& ar)
{
    CKombGeoInfo header;
    header.BindRecord(GetRootRecord(), this);
    header.CopyRows(ar);
    CEnkKombGeoInfo terms;
    // The terms go after the header row, and ReadRows takes the two blocks in the same order, so a
    // change here needs the same change there.
    terms.BindRecord(this, true);
    terms.CopyRows(ar);
}

// Reads what WriteRows wrote, in the same sequence, since an archive is read from front to back.
// The header row is pasted over this combination's own fields, while the terms are pasted as rows
// into its term table.
void CKombGeoRec::ReadRows(CArchive& ar)
{
    CKombGeoInfo header;
    header.BindRecord(GetRootRecord(), this);
    header.PasteRowsOver(ar);
    CEnkKombGeoInfo terms;
    terms.BindRecord(this, true);
    terms.PasteRows(ar);
}

COleDataSource* CKombGeoRec::CopyToClipboard()
{
    return QvCreateClipboardData(GT_CLIP_COMBINATION, [this](CArchive& ar) { WriteRows(ar); });
}

void CKombGeoRec::PasteFromClipboard(COleDataObject* data)
{
    // This combination itself is not changed. Its owner list takes the data, and with another kind
    // of owner or with null data the paste does nothing.
    if (auto* list = dynamic_cast<CKomberGeoList*>(GetOwnerList()); list && data)
        list->PasteOne(*data);
}

bool CKombGeoRec::Print(CVrkPrintFile& file)
{
    CString kind;
    FormatField(kind, KB_KIND, 0, 0);
    CStaBjeUtsRec::KeepWithNextLines(file);
    file.WriteHeading(m_name + " (" + kind + ")", 2);
    file.NewLines(1);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(this);
    const CGeotekUtsRec* contents = run ? run->GetPrintContents() : nullptr;
    // Without a calculation run or print contents to ask, the calculated terms and load cases are
    // printed too.
    const bool calculated = !contents || contents->GetInt(GU_CALCULATED_LOADS) != 0;
    // The criterion printed by its name, as the grid shows it.
    struct Column {
        int column;
        UINT text;
        UINT heading;
        int choices;
    };
    // The sequence here is the sequence of the printed columns, and both term tables share it.
    // Only the criterion has a text list to choose from; 0 means none.
    static constexpr Column kColumns[] = {{EKC_LOAD_CASE, 1556, 1558, 0},
                                          {EKC_CRITERION, 1560, 1562, 1576},
                                          {EKC_MAX_FACTOR, 1568, 1570, 0},
                                          {EKC_MIN_FACTOR, 1564, 1566, 0},
                                          {EKC_PSI, 1572, 1574, 0}};
    const auto printTerms = [&](CEnkKombGeoInfo& layout, UINT title, int flags) {
        layout.BindRecord(this, false);
        const int table = file.AddTable(&layout, title, 2, 0, 0, 0, flags);
        for (const Column& column : kColumns)
            file.AddTableColumn(table, column.column, column.text, column.heading, 0, 0, 0, column.choices, 0);
        file.WriteTables();
        // The layout may be released only after WriteTables, because the file was given its
        // address in AddTable and the layout is a local variable of Print.
        layout.UnbindAllColumns();
        layout.SetSource(nullptr);
    };
    CEnkKombGeoInfo terms;
    // When the calculated terms follow, the first table drops its explanations, so that they come
    // once, with the last table.
    printTerms(terms, 0, calculated ? TABLE_NO_EXPLANATIONS : 0);
    if (!calculated)
        return true;
    file.NewLines(1);
    CEnkKombResultInfo calculatedTerms;
    printTerms(calculatedTerms, IDS_GT_CALCULATED_CASES, 0);
    auto* cases = dynamic_cast<CLasterGeoList*>(m_calculatedCases);
    // A list of another type, or none, counts as printed; otherwise the answer is that of the
    // list.
    return !cases || cases->Print(file, 2);
}
