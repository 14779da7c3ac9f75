// Pictures of the graphic windows of the beam statics, saved in the test
// output folder to be looked at: the beam with every support type, the
// loads of all four kinds with both signs, the result curves of a
// calculated beam of three spans, and the three property pages.
#include "EditorProgram.h"

#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CBjelkeMainFrame.h"
#include "statics/ui/StaticsGraphicWindows.h"

namespace {

class EditorPictures : public EditorProgram {
protected:
    // The view zoomed in, the beam's start at its left.
    void ZoomIn(float zoom)
    {
        GraphView()->SetZoom(zoom);
        Process();
        Beam()->EnsureVisible(CQvPoint(-400.0f, 400.0f), QV_ANCHOR_TOP_LEFT);
        Process();
    }
    void Save(const char* file)
    {
        Paint();
        for (int i = 0; i < 4; ++i)
            Process();
        EXPECT_TRUE(SaveWindowPicture(MainFrame()->GetSafeHwnd(), TestOutputFolder() + "/" + file));
    }
};

} // namespace

TEST_F(EditorPictures, EverySupportType)
{
    Run()->GetSectionGeometries()->GetAt(0)->SetString("B300", kTyped, nullptr, TG_NAME);
    BuildSpans({3000.0f, 3000.0f, 3000.0f, 3000.0f, 3000.0f});
    const int types[] = {ST_FIXED, ST_FREE, ST_COLUMN_BELOW, ST_COLUMN_ABOVE, ST_COLUMN_BOTH, ST_CANTILEVER_END};
    for (int i = 0; i < 6; ++i)
        Run()->GetNodes()->GetAt(i)->SetInt(types[i], kTyped, nullptr, KO_TYPE);
    ShowMainGeometry();
    ZoomIn(1.7f);
    Save("statics-editor-supports.png");
}
