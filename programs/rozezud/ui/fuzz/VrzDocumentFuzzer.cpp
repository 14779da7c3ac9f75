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
#include "platform/offscreen/CheckedTypes.h"
#include "programs/rozezud/ui/CDrawForce.h"
#include "programs/rozezud/ui/CDrawGeo.h"
#include "programs/rozezud/ui/CDrawGeoFrame.h"
#include "programs/rozezud/ui/CDrawRammeForce.h"
#include "programs/rozezud/ui/CDrawing.h"
#include "programs/rozezud/ui/CDrawingRamme.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/IPlotWindow.h"
#include "programs/rozezud/ui/ReportComposer.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/DesignInputChecks.h"
#include "programs/rozezud/model/RozezudStrings.h"

#include "platform/base/CArchive.h"
#include "platform/base/CException.h"
#include "platform/base/CMemFile.h"
#include "platform/base/MessageBox.h"
#include "platform/gdi/CImageDC.h"
#include "platform/offscreen/OffscreenScreen.h"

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

// The design leaves sound results or none, and counts as done only with
// sound results.
void DesignOrTrap(CDiskDoc& doc)
{
    CCalcMessages messages;
    const bool done = doc.Calculate(messages);
    if (done != doc.HasResults())
        __builtin_trap();
    if (doc.m_nElementType == ELEMENT_CORBEL && (done || doc.GetKonsRes()->ResultCode != 0) &&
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

// Seeds: corbels with each anchorage type, in the horizontal and the vertical
// stirrup model, with a crack check and with the theoretical solution; frame
// corners of each sign case, and one to BBK 94.
void WriteSeeds(const char* folder)
{
    const auto write = [&](const std::string& name, CDiskDoc& doc) {
        const Bytes bytes = Store(doc);
        const std::string path = std::string(folder) + "/" + name;
        if (FILE* out = std::fopen(path.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fclose(out);
        }
    };
    for (int anchorage = 1; anchorage <= 4; ++anchorage) {
        for (const double a : {400.0, 600.0}) {
            CDiskDoc corbel;
            corbel.m_nElementType = ELEMENT_CORBEL;
            CKonsDoc& k = *corbel.GetKonsDoc();
            k.l = 800;
            k.a = a;
            k.h = 700;
            k.h1 = 500;
            k.F = 300;
            corbel.GetOptions().AnchorageType = anchorage;
            if (anchorage == 4)
                corbel.GetOptions().PrimaryDiameter = 10;
            corbel.m_bCrackCheck = a > 500;
            corbel.GetMaterial().Exposure = anchorage <= 3 ? anchorage : 2;
            write("corbel-" + std::to_string(anchorage) + "-" + std::to_string(static_cast<int>(a)), corbel);
        }
    }
    CDiskDoc theoretical;
    theoretical.m_nElementType = ELEMENT_CORBEL;
    theoretical.m_bTheoretical = 1;
    theoretical.m_nMaxSections = 4;
    theoretical.GetKonsDoc()->F = 1500;
    write("corbel-theoretical", theoretical);

    const double forces[7][3] = {{220, 70, 80},   {220, 70, -80},   {220, -70, 80}, {220, -70, -80},
                                 {-220, 70, -80}, {-220, 70, 80},   {-220, -70, -80}};
    for (int signCase = 0; signCase < 7; ++signCase) {
        CDiskDoc corner;
        corner.m_nElementType = ELEMENT_FRAME_CORNER;
        corner.GetRammeDoc()->M1 = forces[signCase][0];
        corner.GetRammeDoc()->V1 = forces[signCase][1];
        corner.GetRammeDoc()->N1 = forces[signCase][2];
        write("frame-corner-" + std::to_string(signCase), corner);
    }
    CDiskDoc bbk;
    bbk.m_nElementType = ELEMENT_FRAME_CORNER;
    bbk.m_bNS3473 = 0;
    bbk.m_bBBK94 = 1;
    bbk.GetMaterial().SetConcreteBBK94(40, 1.0, 1.0);
    bbk.GetMaterial().SetSteelBBK94(60, 1.0, 1.0, 20);
    bbk.GetMaterial().Exposure = -2;
    bbk.GetMaterial().Gn = 1.1;
    bbk.GetRammeDoc()->M1 = 300;
    bbk.GetRammeDoc()->V1 = -90;
    write("frame-corner-bbk94", bbk);
}

void ReadDesignAndDraw(const std::uint8_t* data, std::size_t size)
{
    const Bytes input(data, data + size);
    CDiskDoc doc;
    if (!Load(doc, input))
        return;
    const Bytes written = Store(doc);
    CDiskDoc again;
    if (!Load(again, written) || Store(again) != written)
        __builtin_trap(); // the program refuses or changes what it wrote itself
    DesignOrTrap(doc);
    DrawOrTrap(doc);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static COffscreenScreen screen(*argc, *argv);
    static CMessageBoxResponder boxes;
    g_boxes = &boxes;
    SetMessageBoxPresenter(&boxes);
    RegisterRozezudStrings();
    if (const char* folder = std::getenv("VKALO_WRITE_SEEDS")) {
        WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ForgetCheckedTypes();
    ReadDesignAndDraw(data, size);
    // The messages an input raised go with it: an input that frees less
    // than it allocated is run again and searched for leaks.
    g_boxes->Reset();
    return 0;
}
