/*
 * Keeps a project's path and title in step: storing a path replaces the title, so a custom title
 * goes in afterwards.
 */
#include "framework/model/CQvProject.h"

#include "platform/base/CFile.h"

IMPLEMENT_DYNAMIC(CQvProject, CObject)

namespace {

constexpr int kMaxTitleLength = 255;

} // namespace

void CQvProject::SetPath(LPCTSTR path)
{
    m_strPath = path;
    m_strTitle = VkaloFileTitle(m_strPath).Left(kMaxTitleLength);
}

void CQvProject::SetTitle(LPCTSTR title)
{
    m_strTitle = title;
}

bool CQvProject::Save()
{
    return true;
}
