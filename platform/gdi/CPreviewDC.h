// The device context of a print preview: it has a printer's metrics
// (printable area, resolution, paper, printing offset) and keeps what each
// page draws as a picture that the preview window shows at any size.
#pragma once

#include "platform/gdi/CDC.h"

#include <memory>

class CPreviewDC : public CDC {
    DECLARE_DYNAMIC(CPreviewDC)
public:
    // The metrics of the printer's context.
    explicit CPreviewDC(const CDC& printer);
    ~CPreviewDC() override;

    // Starts a new, empty page picture; what is drawn goes into it.
    void BeginPagePicture();
    // Ends the page being drawn; answers the number of its picture.
    int EndPagePicture();
    int GetPictureCount() const;

    // Platform sources: the pictures.
    struct Pictures;
    Pictures& GetPictures() const { return *m_pictures; }

private:
    std::unique_ptr<Pictures> m_pictures;
};
