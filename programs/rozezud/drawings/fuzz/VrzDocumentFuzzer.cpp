// Feeds arbitrary bytes to rozezud's document reader (.vrz), and a document
// that was read to the design of its element and to every picture the
// program draws of it: the plot in each mode, the pictures of the input
// pages and the pages of the table pane. Reading must end in the document
// or in a refusal; the design in results that are finite with counts below
// its limit, or in none; the pictures in coordinates within the device
// space; never in a crash, a hang, a leak or undefined behaviour. A
// document that was read must write a file that reads back to the same file.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seed documents there and ends.
#include "programs/rozezud/drawings/CDrawForce.h"
#include "programs/rozezud/drawings/CDrawGeo.h"
#include "programs/rozezud/drawings/CDrawGeoFrame.h"
#include "programs/rozezud/drawings/CDrawRammeForce.h"
#include "programs/rozezud/drawings/CDrawing.h"
#include "programs/rozezud/drawings/CDrawingRamme.h"
#include "programs/rozezud/drawings/DeviceUnits.h"
#include "programs/rozezud/drawings/IPlotWindow.h"
#include "programs/rozezud/drawings/ReportComposer.h"

#include "programs/rozezud/calculation/CDiskDoc.h"
#include "programs/rozezud/calculation/DesignInputChecks.h"

#include "platform/base/CArchive.h"
#include "platform/base/CException.h"
#include "platform/base/CMemFile.h"
#include "platform/base/MessageBox.h"
#include "platform/gdi/CImageDC.h"
#include "platform/testsupport/OffscreenScreen.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

CMessageBoxResponder* g_boxes = nullptr;

Bytes Store(CDiskDoc& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return file.Detach();
}

bool Load(CDiskDoc& doc, const Bytes& bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    try {
        CArchive ar(&file, CArchive::load);
        doc.Serialize(ar);
    } catch (const CException&) {
        return false;
    }
    return true;
}

class CPlotMode : public IPlotWindow {
public:
    explicit CPlotMode(int mode) : m_mode(mode) {}
    void SetDrawObject(CDrawObject*) override {}
    void FitToObject() override {}
    int GetPlotMode() const override { return m_mode; }

private:
    int m_mode;
};

template <class Plot>
void DrawPlot(const CDiskDoc& doc, int mode, CDC& dc)
{
    CPlotMode window(mode);
    Plot plot(&doc);
    plot.AttachToView(&window);
    plot.DrawOn(&dc);
    plot.AttachToView(nullptr);
}

void DrawEveryPicture(const CDiskDoc& doc, CDC& dc)
{
    for (int mode = 1; mode <= 4; ++mode) {
        if (doc.m_nElementType == ELEMENT_FRAME_CORNER)
            DrawPlot<CDrawingRamme>(doc, mode, dc);
        else
            DrawPlot<CDrawing>(doc, mode, dc);
    }
    const RECT box{300, 20, 700, 300};
    CDrawGeo(box, &doc).DrawOn(&dc);
    CDrawForce(box, &doc).DrawOn(&dc);
    CDrawGeoFrame(box, &doc).DrawOn(&dc);
    CDrawRammeForce(box, &doc).DrawOn(&dc);
    // The report's two pages hold every table of the single table pages.
    const RECT textBox{1134, -851, 11056, -16000};
    for (int page = 1; page <= 2; ++page) {
        CString table;
        CReportComposer::ComposePage(&doc, CReportComposer::kReportMode, textBox, &dc, page, ReportFonts(), table);
    }
}

// The design leaves sound results or none.
void DesignOrTrap(CDiskDoc& doc)
{
    doc.Calculate();
    if (doc.m_nElementType == ELEMENT_CORBEL && doc.GetKonsRes()->ResultCode != 0 &&
        !CorbelResultsAreSound(*doc.GetKonsRes()))
        __builtin_trap();
    if (doc.m_nElementType == ELEMENT_FRAME_CORNER && !FrameCornerResultsAreSound(doc.GetRammeRes()->Itres))
        __builtin_trap();
}

// A small image whose every call must keep its numbers within a few times
// the device space.
class CBoundedDC : public CImageDC {
public:
    CBoundedDC() : CImageDC(200, 200) {}

protected:
    void OnCall(const char*, std::initializer_list<long> args, LPCTSTR) override
    {
        constexpr long bound = 4L * kDeviceUnitsLimit;
        for (long arg : args) {
            if (arg > bound || arg < -bound)
                __builtin_trap();
        }
    }
};

void DrawOrTrap(const CDiskDoc& doc)
{
    CBoundedDC dc;
    DrawEveryPicture(doc, dc);
}

// Seeds: a corbel and a frame corner as new documents make them, and
// designs that reach the theoretical solution, the crack check, S-shaped
// hoops, BBK 94 and a negative moment.
void WriteSeeds(const char* folder)
{
    const auto write = [&](const char* name, CDiskDoc& doc) {
        const Bytes bytes = Store(doc);
        const std::string path = std::string(folder) + "/" + name;
        if (FILE* out = std::fopen(path.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fclose(out);
        }
    };
    {
        CDiskDoc corbel;
        corbel.m_nElementType = ELEMENT_CORBEL;
        write("corbel", corbel);
        corbel.m_bCrackCheck = 1;
        corbel.GetOptions().AnchorageType = 4;
        corbel.GetOptions().PrimaryDiameter = 10;
        corbel.GetMaterial().Exposure = 3;
        write("corbel-s-hoops-crack-check", corbel);
        corbel.m_bCrackCheck = 0;
        corbel.m_bTheoretical = 1;
        corbel.m_nMaxSections = 4;
        corbel.GetKonsDoc()->F = 1500;
        write("corbel-theoretical", corbel);
    }
    CDiskDoc corner;
    corner.m_nElementType = ELEMENT_FRAME_CORNER;
    write("frame-corner", corner);
    corner.GetRammeDoc()->M1 = -150;
    corner.GetRammeDoc()->N1 = -40;
    write("frame-corner-negative", corner);
    corner.m_bNS3473 = 0;
    corner.m_bBBK94 = 1;
    corner.GetMaterial().SetConcreteBBK94(40, 1.0, 1.0);
    corner.GetMaterial().SetSteelBBK94(60, 1.0, 1.0, 20);
    corner.GetMaterial().Exposure = -2;
    corner.GetMaterial().Gn = 1.1;
    corner.GetRammeDoc()->M1 = 300;
    corner.GetRammeDoc()->V1 = -90;
    write("frame-corner-bbk94", corner);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static COffscreenScreen screen(*argc, *argv);
    static CMessageBoxResponder boxes;
    g_boxes = &boxes;
    SetMessageBoxPresenter(&boxes);
    if (const char* folder = std::getenv("VKALO_WRITE_SEEDS")) {
        WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_boxes->Reset();
    const Bytes input(data, data + size);
    CDiskDoc doc;
    if (!Load(doc, input))
        return 0;
    const Bytes written = Store(doc);
    CDiskDoc again;
    if (!Load(again, written) || Store(again) != written)
        __builtin_trap(); // the program refuses or changes what it wrote itself
    DesignOrTrap(doc);
    DrawOrTrap(doc);
    return 0;
}
