// Data put on the clipboard: global blocks cached under their formats and
// handed to the clipboard together. After SetClipboard the clipboard keeps
// the object (made with new) until other data replace it; the program does
// not delete it.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/Clipboard.h"
#include "platform/base/DragDrop.h"

#include <utility>
#include <vector>

struct FORMATETC;
struct STGMEDIUM;

class COleDataSource : public CObject {
    DECLARE_DYNAMIC(COleDataSource)
public:
    COleDataSource() = default;
    ~COleDataSource() override;

    // The source takes the block.
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, FORMATETC* lpFormatEtc = nullptr);
    void Empty();
    void SetClipboard();
    // The data source now on the clipboard, if it is one of these.
    static COleDataSource* GetClipboardOwner();
    // Drags the data with the mouse until they are dropped; answers what the
    // target did with them, DROPEFFECT_NONE when nothing took them. The
    // source keeps its data.
    DROPEFFECT DoDragDrop(DROPEFFECT allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE);
    // The data as the clipboard and a drag carry them.
    ClipboardContents GetContents() const;

private:
    std::vector<std::pair<CLIPFORMAT, HGLOBAL>> m_cache;
};
