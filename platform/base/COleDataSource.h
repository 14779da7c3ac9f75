// Data put on the clipboard: global blocks cached under their formats and
// handed to the clipboard together. After SetClipboard the clipboard keeps
// the object (made with new) until other data replace it; the program does
// not delete it.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/Clipboard.h"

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

private:
    std::vector<std::pair<CLIPFORMAT, HGLOBAL>> m_cache;
};
