// The printout of a load case: its single loads as a table under the name
// of its kind.
#include "programs/qvsoil/model/CLastGeoRec.h"

#include "framework/model/CVrkPrintFile.h"
#include "programs/qvsoil/model/LoadLayouts.h"
#include "programs/qvsoil/model/SoilStrings.h"

// A case without single loads adds no table and still answers true, so CLasterGeoList::Print does
// not take it for a failure.
bool CLastGeoRec::Print(CVrkPrintFile& file)
{
    if (!m_loads || m_loads->GetCount() == 0)
        return true;
    CEnkLastGeoInfo layout;
    layout.SetMainSource(GetRootRecord());
    layout.BindCase(this, false);
    // The -1 of a user's case must not reach the unsigned id, so it becomes 0; a calculated case
    // with text id 3367 passes 3367.
    const UINT title = m_textId > 0 ? static_cast<UINT>(m_textId) : 0;
    const int table = file.AddTable(&layout, title, 2, 0, 0, 0, 0);
    struct Column {
        int column;
        UINT text;
        UINT heading;
        int choices;
    };
    const Column columns[] = {{ELC_MEMBER, 3120, 3122, 0},    {ELC_KIND, 3124, 3126, 3127},
                              {ELC_DIRECTION, 3132, 3134, 3134}, {ELC_X1, 3172, 3174, 0},
                              {ELC_Q1, 3176, 3178, 0},         {ELC_X2, 3184, 3186, 0},
                              {ELC_Q2, 3188, 3190, 0}};
    for (const Column& column : columns)
        file.AddTableColumn(table, column.column, column.text, column.heading, 0, 0, 0, column.choices, 0);
    file.WriteTables();
    // The layout is a local bound to this case, so it is released only after WriteTables has used
    // it.
    layout.UnbindAllColumns();
    layout.SetSource(nullptr);
    return true;
}
