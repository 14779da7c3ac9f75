/*
 * Replaces the statics dialog's pictures with the program's before the base class starts.
 */
#include "programs/qvstat/ui/CStatBjUtsDial.h"

#include "programs/qvstat/ui/StatUiResources.h"

IMPLEMENT_DYNCREATE(CStatBjUtsDial, CStaBjeUtsDial)

BOOL CStatBjUtsDial::OnInitDialog()
{
    // Emptied first, so that Create starts from lists without an image list attached.
    m_images.DeleteImageList();
    m_states.DeleteImageList();
    m_images.Create(IDB_TREE_IMAGES, QST_IMAGE_SIZE, QST_IMAGE_GROWTH, QST_IMAGE_MASK);
    m_states.Create(IDB_CHECK_IMAGES, QST_IMAGE_SIZE, QST_IMAGE_GROWTH, QST_IMAGE_MASK);
    return CStaBjeUtsDial::OnInitDialog();
}
