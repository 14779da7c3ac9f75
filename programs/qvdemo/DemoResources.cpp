#include "programs/qvdemo/DemoResources.h"

#include "framework/model/QvCommandIds.h"
#include "platform/base/MessageBox.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinMessages.h"

namespace {

const StringTableEntry kDemoStrings[] = {
    {IDR_MAINFRAME, "QvDemo"},
    {IDR_DEMOTYPE, "\nqvdok\nQvDemo"},
    {IDS_DEMO_REGISTRY_KEY, "KLN\\VKALO\\Zavuda\\QVDEMO_32"},
    {IDS_DEMO_CALC_FAILED, "Kunne ikke utføre beregning."},
    {IDS_DEMO_NO_SPAN, "Bjelken må ha en lengde over 0 mm."},
    {IDS_DEMO_LOADS, "Punktlaster på en fritt opplagt bjelke"},
    {IDS_DEMO_RESULTS, "Opplagerkrefter"},
    {IDS_DEMO_NOT_CALCULATED, "****"},
    // The About box.
    {27008, "V-KALO Zavuda "},
    {27009, "QvDemo versjon 6.22.0"},
    {27010, "Opplagerkrefter for en fritt opplagt bjelke med punktlaster"},
    {27014, "Modul nummer %i"},
    {27055, "QvDemo"},
    {AFX_IDS_APP_TITLE, "QvDemo"},
    {ID_FILE_NEW, "Lag et nytt dokument\nNytt"},
    {ID_FILE_OPEN, "Åpne et dokument som finnes\nÅpne"},
    {ID_FILE_CLOSE, "Lukk dokumentet\nLukk"},
    {ID_FILE_SAVE, "Lagre dokumentet\nLagre"},
    {ID_FILE_SAVE_AS, "Lagre dokumentet under et nytt navn\nLagre som"},
    {ID_EDIT_UNDO, "Angre siste handling\nAngre"},
    {ID_EDIT_REDO, "Gjør siste angrede handling på nytt\nGjenopprett"},
    {ID_QV_CALCULATE, "Beregn opplagerkreftene\nBeregning"},
    {ID_APP_EXIT, "Avslutt programmet\nAvslutt"},
    {ID_WINDOW_CASCADE, "Ordne vinduene overlappet\nOverlappet"},
    {ID_WINDOW_TILE_HORZ, "Ordne vinduene side ved side\nSide ved side"},
};

const MenuTemplateItem kMainMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_FILE_NEW, "&Ny\tCtrl+N"},
    {1, 0, ID_FILE_OPEN, "&Åpne...\tCtrl+O"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_FILE_MRU_FILE1, "Siste fil"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_APP_EXIT, "&Avslutt"},
};

const MenuTemplateItem kDocumentMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_FILE_NEW, "&Ny\tCtrl+N"},
    {1, 0, ID_FILE_OPEN, "&Åpne...\tCtrl+O"},
    {1, 0, ID_FILE_CLOSE, "&Lukk"},
    {1, 0, ID_FILE_SAVE, "La&gre\tCtrl+S"},
    {1, 0, ID_FILE_SAVE_AS, "Lagre &som..."},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_FILE_MRU_FILE1, "Siste fil"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_APP_EXIT, "&Avslutt"},
    {0, MF_POPUP, 0, "&Rediger"},
    {1, 0, ID_EDIT_UNDO, "&Angre\tCtrl+Z"},
    {1, 0, ID_EDIT_REDO, "&Gjenopprett\tCtrl +Y"},
    {0, MF_POPUP, 0, "&Beregning"},
    {1, 0, ID_QV_CALCULATE, "B&eregning...\tF9"},
    {0, MF_POPUP, 0, "&Vindu"},
    {1, 0, ID_WINDOW_CASCADE, "&Overlappet"},
    {1, 0, ID_WINDOW_TILE_HORZ, "&Side ved side"},
};

const ACCEL kKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},  {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE}, {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    {FVIRTKEY | FCONTROL, 'Y', ID_EDIT_REDO}, {FVIRTKEY, VK_F9, ID_QV_CALCULATE},
};

} // namespace

void RegisterDemoResources()
{
    static const bool registered = [] {
        CStringTableRegistry::Register(kDemoStrings);
        RegisterMenuResource(IDR_MAINFRAME, kMainMenu);
        RegisterMenuResource(IDR_DEMOTYPE, kDocumentMenu);
        RegisterAcceleratorResource(IDR_MAINFRAME, kKeys);
        RegisterAcceleratorResource(IDR_DEMOTYPE, kKeys);
        return true;
    }();
    (void)registered;
}
