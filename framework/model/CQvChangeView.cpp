#include "framework/model/CQvChangeView.h"

#include "framework/model/CQvDataSource.h"

IMPLEMENT_DYNAMIC(CQvChangeView, CObject)

CQvChangeView::~CQvChangeView()
{
    if (m_pSource)
        m_pSource->RemoveChangeView(this, false);
}

int CQvChangeView::GetIndexInSource() const
{
    return m_pSource ? m_pSource->IndexOfChangeView(this) : -1;
}

void CQvChangeView::UpdateTreeNodes(int code)
{
    (void)code;
}
