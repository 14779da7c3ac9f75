// Image lists: rows of equally sized pictures that trees and tool bars show
// by index, made from a bitmap resource whose mask colour is transparent.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/WinHandles.h"

class CBitmap;

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR4 = 0x0004;
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR16 = 0x0010;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
// The images of a bitmap resource, cx wide each; pixels of the mask colour
// are transparent.
HIMAGELIST ImageList_LoadBitmap(HINSTANCE hInstance, UINT nBitmapID, int cx, int grow, COLORREF crMask);
BOOL ImageList_Destroy(HIMAGELIST himl);
int ImageList_GetImageCount(HIMAGELIST himl);
BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy);
// Adds the images of a bitmap resource; answers the index of the first.
int ImageList_AddBitmapResource(HIMAGELIST himl, UINT nBitmapID, COLORREF crMask);
BOOL ImageList_Remove(HIMAGELIST himl, int index);
// Adds the images of a bitmap, cx wide each: with a mask bitmap whose white
// pixels are transparent (or none), or with a mask colour. Answers the index
// of the first, or -1.
int ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask);
int ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask);

class CImageList : public CObject {
    DECLARE_DYNCREATE(CImageList)
public:
    CImageList() = default;
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }
    static CImageList* FromHandle(HIMAGELIST himl);

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL Attach(HIMAGELIST himl);
    HIMAGELIST Detach();
    BOOL DeleteImageList();
    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    int AddBitmapResource(UINT nBitmapID, COLORREF crMask) { return ImageList_AddBitmapResource(m_hImageList, nBitmapID, crMask); }
    BOOL Remove(int nImage) { return ImageList_Remove(m_hImageList, nImage); }
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    int Add(CBitmap* pbmImage, COLORREF crMask);
};
