/*
 * Answers whether the tension bars are complete, prints one direction at a time and copies or
 * pastes the reinforcement as a whole. Apart from printing, the methods start from the run that
 * owns this list and not from the list's own groups, so it makes no difference which direction's
 * list they are called on.
 */
#include "programs/qvpunch/model/CBTArmSGjenList.h"

#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvPrintHelpers.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/PunchClipboard.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/model/PunchTypes.h"

IMPLEMENT_SERIAL(CBTArmSGjenList, CBTArmStrekk, 510 | VERSIONABLE_SCHEMA)

namespace {

// The heading level of the reinforcement part of the printout.
constexpr int kHeadingLevel = 1;

// The layouts of the reinforcement on the clipboard, bound to the run.
struct ReinforcementLayouts {
    // One layout type serves both directions; the kind given to SetSource decides which list it
    // shows.
    explicit ReinforcementLayouts(CQvDataSource* root)
    {
        x.SetSource(QP_KIND_X, root);
        z.SetSource(QP_KIND_Z, root);
        data.SetMainSource(root);
    }
    // The pointers lead into this object, which must therefore outlive their use. Copy and paste
    // both take the order from here, so the blocks are read back in the order they were written.
    std::vector<CQvSpreadInfo*> All() { return {&x, &z, &data}; }

    CBTArmSGjenInfo x;
    CBTArmSGjenInfo z;
    CGjenSkjArmInfo data;
};

} // namespace

bool CBTArmSGjenList::HasData() const
{
    // Without a run the loop finds no list and the answer is false; bars in X alone also give
    // false.
    const CQvGjennomKjor* run = CQvGjennomKjor::Of(this);
    for (const int kind : {QP_KIND_X, QP_KIND_Z}) {
        const CBTArmSGjenList* list = run ? run->GetTensionReinforcement(kind) : nullptr;
        if (!list || list->GetCount() == 0)
            return false;
    }
    return true;
}

void CBTArmSGjenList::PrintReinforcement(int kind, CVrkPrintFile& file, CBTArmSGjenInfo& layout)
{
    layout.SetSource(kind, file.GetRunRecord());
    // The common heading comes with X only, so X has to be printed before Z.
    if (kind == QP_KIND_X) {
        file.WriteHeadingId(IDS_QP_TENSION, kHeadingLevel);
        file.NewLines(1);
    }
    std::vector<QvPrintTableColumn> columns;
    // The numbers are layout columns, printed as diameter, spacing, cover: column 2 comes before
    // column 1.
    for (const auto& [column, id] : {std::pair{0, IDS_QP_BAR_DIAMETER}, {2, IDS_QP_BAR_SPACING}, {1, IDS_QP_BAR_COVER}}) {
        const PunchText text{id};
        columns.push_back({column, text.id, text.Symbol(), text.Unit()});
    }
    QvPrintRecordTable(file, layout, kind == QP_KIND_X ? IDS_QP_TENSION_X : IDS_QP_TENSION_Z, IDS_QP_GROUP_ROW, columns);
}

COleDataSource* CBTArmSGjenList::CopyToClipboard()
{
    ReinforcementLayouts layouts(CQvGjennomKjor::Of(this));
    return QvCopyLayoutRows(PunchClipboardFormat(QP_FORMAT_REINFORCEMENT), layouts.All());
}

void CBTArmSGjenList::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

QvPasteResult CBTArmSGjenList::Paste(const COleDataObject& data)
{
    ReinforcementLayouts layouts(CQvGjennomKjor::Of(this));
    return QvPasteLayoutRows(*this, data, PunchClipboardFormat(QP_FORMAT_REINFORCEMENT), layouts.All());
}
