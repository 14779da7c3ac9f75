# Unity builds: most of a source's compile time goes to the headers and the
# inline and template code they bring, which a batch of sources compiled as
# one compiles once.
#
# VKALO_UNITY_FOLDERS names the folders whose library (or program library)
# compiles in batches of VKALO_UNITY_BATCH_SIZE sources, and "<folder>/tests"
# the folders whose test program does. To add a folder, add it here, build
# it, and move apart what its files' unnamed namespaces share: a name defined
# in two files of a batch no longer compiles, and a function of one name with
# other parameters takes part in the other file's overload resolution, so
# check those by hand.
#
# VKALO_UNITY_SEPARATE lists the sources of those folders that still compile
# on their own because a name at their file level is used by another file of
# their folder; a source renamed apart leaves the list.
set(VKALO_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per batch of a unity build")
set(VKALO_UNITY_FOLDERS
  platform/base platform/base/tests
  platform/app platform/app/tests
  platform/window platform/window/tests
  platform/dialog platform/dialog/tests
  platform/gdi platform/gdi/tests
  platform/qt
  framework/model framework/model/tests
  framework/model/testmodel
  framework/app framework/app/tests
  framework/app/testprogram
  framework/graphics framework/graphics/tests
  framework/ui framework/ui/tests
  statics/model/tests
  programs/qvbeam/model programs/qvbeam/model/tests
  programs/qvbeam/ui programs/qvbeam/ui/tests
  programs/qvbeam/shell programs/qvbeam/shell/tests
  programs/qvsoil/ui programs/qvsoil/ui/tests programs/qvsoil/shell programs/qvsoil/shell/tests
  programs/qvsoil/model programs/qvsoil/model/tests
  statics/model statics/ui statics/ui/tests
  concrete/members concrete/members/tests
  concrete/plates concrete/plates/tests
  programs/qvdemo programs/qvdemo/tests
  programs/qvsect/ui programs/qvsect/ui/tests
  programs/qvsect/model programs/qvsect/model/tests
  programs/qvsect/shell programs/qvsect/shell/tests
  programs/qvpunch/ui programs/qvpunch/shell programs/qvpunch/shell/tests
  programs/qvpunch/model programs/qvpunch/model/tests
  programs/qvstat/ui programs/qvstat/ui/tests
  programs/qvstat/shell programs/qvstat/shell/tests
  programs/rozezud/model programs/rozezud/model/tests
  programs/rozezud/ui programs/rozezud/ui/tests
  programs/rozezud/shell programs/rozezud/shell/tests)
set(VKALO_UNITY_SEPARATE
  concrete/members/CBBjelkeTverrDesign.cpp
  concrete/members/CBDekBjeTverrAnalysis.cpp
  concrete/members/CBTArmStrekk.cpp
  concrete/members/CBTArmStrekkDrawing.cpp
  concrete/members/CBTBjeTverr.cpp
  concrete/members/CBTToynQvRec.cpp
  concrete/members/CZavudaTverrTorsion.cpp
  concrete/members/tests/CapacityReferenceTests.cpp
  concrete/members/tests/ConcreteBarTests.cpp
  concrete/plates/CBGjenLinjeRec.cpp
  concrete/plates/CBRSoylTverr.cpp
  concrete/plates/CBSoyleTverrChecks.cpp
  concrete/plates/CBSoyleTverrDesign.cpp
  concrete/plates/CBTArmSkGjRec.cpp
  concrete/plates/CBTKapSResult.cpp
  concrete/plates/CTKapSSnittRec.cpp
  concrete/plates/tests/ColumnChecksTests.cpp
  concrete/plates/tests/ColumnDesignTests.cpp
  concrete/plates/tests/ColumnGeometryTests.cpp
  concrete/plates/tests/ColumnReferenceTests.cpp
  concrete/plates/tests/PlateModel.cpp
  framework/model/CAppUserFile.cpp
  framework/model/CQvIntlSource.cpp
  framework/model/CVrkPrintFile.cpp
  framework/model/CVrkPrintFileGroups.cpp
  framework/model/tests/PrintSpoolTests.cpp
  framework/ui/BitmapFile.cpp
  framework/ui/CHelpDockingWnd.cpp
  framework/ui/CListOrItemView.cpp
  framework/ui/CObjectListView.cpp
  framework/ui/CQvDrawView.cpp
  framework/ui/CTreeViewEx.cpp
  framework/ui/DrawResources.cpp
  framework/ui/PageSetupResources.cpp
  framework/ui/tests/CalcCommandTests.cpp
  framework/ui/tests/ControlDataTests.cpp
  framework/ui/tests/DrawProgram.cpp
  framework/ui/tests/FormProgram.cpp
  framework/ui/tests/ListGridTests.cpp
  framework/ui/tests/ReportSample.cpp
  framework/ui/tests/WndDestinationTests.cpp
  platform/base/Clipboard.cpp
  platform/base/tests/FileNameTests.cpp
  platform/dialog/CColorDialog.cpp
  platform/dialog/CFileDialog.cpp
  platform/dialog/CFontDialog.cpp
  platform/dialog/tests/DialogTests.cpp
  platform/window/tests/FirstPaintTests.cpp
  platform/window/tests/ViewTests.cpp
  platform/window/tests/WindowPaintTests.cpp
  programs/qvbeam/model/BendingScheduleLines.cpp
  programs/qvbeam/model/CAppAdmKBetStav.cpp
  programs/qvbeam/model/CBDekkTGKBRec.cpp
  programs/qvbeam/model/CBRBjeTGKBRec.cpp
  programs/qvbeam/model/CBTBjeTGKBRec.cpp
  programs/qvbeam/model/CBetBjelkeQvRec.cpp
  programs/qvbeam/model/CKLArmBKBRec.cpp
  programs/qvbeam/model/CStatikkBetStavKBZones.cpp
  programs/qvbeam/model/tests/AcceptanceTests.cpp
  programs/qvbeam/model/tests/BendingScheduleTests.cpp
  programs/qvbeam/model/tests/DetailingTests.cpp
  programs/qvbeam/model/tests/MemberTests.cpp
  programs/qvbeam/model/tests/ResultTableTests.cpp
  programs/qvbeam/model/tests/RootRecordTests.cpp
  programs/qvbeam/model/tests/SectionTests.cpp
  programs/qvbeam/shell/BeamBitmaps.cpp
  programs/qvbeam/ui/CBetBjelk3WaySplitter.cpp
  programs/qvbeam/shell/tests/ApplicationTests.cpp
  programs/qvbeam/ui/ArmGrafResources.cpp
  programs/qvbeam/ui/BeamSectionSketches.cpp
  programs/qvbeam/ui/BeamTreeImages.cpp
  programs/qvbeam/ui/BeamUiResources.cpp
  programs/qvbeam/ui/BendingScheduleUiResources.cpp
  programs/qvbeam/ui/CArmGrafFrame.cpp
  programs/qvbeam/ui/CArmSnittFigure.cpp
  programs/qvbeam/ui/CArmSnittListView.cpp
  programs/qvbeam/ui/CArmeringTegneInfo.cpp
  programs/qvbeam/ui/CBArmProp.cpp
  programs/qvbeam/ui/CBVBjeTGB1GrafView.cpp
  programs/qvbeam/ui/CBVilkAlfaView.cpp
  programs/qvbeam/ui/CBeamSectionTableView.cpp
  programs/qvbeam/ui/CBeamSpanTableView.cpp
  programs/qvbeam/ui/CBetMat2View.cpp
  programs/qvbeam/ui/CBetMinMaxDialog.cpp
  programs/qvbeam/ui/CBoyeListeKonvDial.cpp
  programs/qvbeam/ui/CKGenArmKBView.cpp
  programs/qvbeam/ui/CKLArmBKBView.cpp
  programs/qvbeam/ui/CKLArmSKBView.cpp
  programs/qvbeam/ui/CLArmFigure.cpp
  programs/qvbeam/ui/CMinArBjeKBView.cpp
  programs/qvbeam/ui/ReinforcementUiResources.cpp
  programs/qvbeam/ui/SectionMarkResources.cpp
  programs/qvbeam/ui/tests/GeometryGraphTests.cpp
  programs/qvbeam/ui/tests/MaterialViewTests.cpp
  programs/qvbeam/ui/tests/PrintContentsDialogTests.cpp
  programs/qvbeam/ui/tests/QuantityViewTests.cpp
  programs/qvbeam/ui/tests/ReinforcementViewTests.cpp
  programs/qvbeam/ui/tests/ReinforcementWindowProgram.cpp
  programs/qvbeam/ui/tests/ResultTableViewTests.cpp
  programs/qvbeam/ui/tests/SectionFormSketchTests.cpp
  programs/qvbeam/ui/tests/SectionMarkViewTests.cpp
  programs/qvbeam/ui/tests/SectionViewTests.cpp
  programs/qvbeam/ui/tests/StirrupViewTests.cpp
  programs/qvbeam/ui/tests/TensionBarViewTests.cpp
  programs/qvpunch/ui/CGjenGrafiskFrame.cpp
  programs/qvpunch/ui/CGjenTegneInfo.cpp
  programs/qvpunch/ui/CGjenTegneInfoGeom.cpp
  programs/qvpunch/ui/CGjenTegneInfoSkjarm.cpp
  programs/qvpunch/ui/CGjenUtsDlg.cpp
  programs/qvpunch/ui/CLastflateDrawObject.cpp
  programs/qvpunch/ui/PunchBitmaps.cpp
  programs/qvpunch/model/CBMatGjenRec.cpp
  programs/qvpunch/model/PunchInputLayouts.cpp
  programs/qvsect/ui/CBArmB1View.cpp
  programs/qvsect/ui/CBVBjeTGB1View.cpp
  programs/qvsect/ui/CBetanTegneInfo.cpp
  programs/qvsect/ui/SectForms.cpp
  programs/qvsect/model/CBMatB1Rec.cpp
  programs/qvsect/model/CBNMB1ResultList.cpp
  programs/qvsect/model/CBTArmSB1List.cpp
  programs/qvsect/model/CBVBjeTGB1Rec.cpp
  programs/qvsect/model/CKGenArmB1Rec.cpp
  programs/qvsect/model/CZavudaa1QvRecModel.cpp
  programs/qvsect/model/tests/RecordTests.cpp
  programs/qvsect/shell/SectShellResources.cpp
  programs/qvsect/shell/tests/DocumentTests.cpp
  programs/qvsoil/ui/CBerLastGeoAlfaView.cpp
  programs/qvsoil/ui/CGFundamTegneInfo.cpp
  programs/qvsoil/ui/CGFundamentProblemView.cpp
  programs/qvsoil/ui/CGStotteTegneInfo.cpp
  programs/qvsoil/ui/CGeoResultView.cpp
  programs/qvsoil/ui/GeoMemberViewResources.cpp
  programs/qvsoil/ui/SoilShellResources.cpp
  programs/qvsoil/ui/SoilToolBarImages.cpp
  programs/qvsoil/ui/SoilViewResources.cpp
  programs/qvsoil/model/CGFundProblem.cpp
  programs/qvsoil/model/CGFundProblemOutput.cpp
  programs/qvsoil/model/CGFundProblemSteps.cpp
  programs/qvsoil/model/CGJordBakRecLoads.cpp
  programs/qvsoil/model/CGJordUnderRecBearing.cpp
  programs/qvsoil/model/CGStotteProblemFigure.cpp
  programs/qvsoil/model/CGStotteProblemSteps.cpp
  programs/qvsoil/model/CGStripeProblem.cpp
  programs/qvsoil/model/CGeoKapBDResult.cpp
  programs/qvsoil/model/CGeoPlateStatikk.cpp
  programs/qvsoil/model/CKombSnittGeoRec.cpp
  programs/qvsoil/model/CLastGeoRec.cpp
  programs/qvsoil/model/CStatikkSoyleGeo.cpp
  programs/qvsoil/model/CStatikkStavGeo.cpp
  programs/qvsoil/model/GeoLoadFormulas.cpp
  programs/qvsoil/model/ReinforcementListsOutput.cpp
  programs/qvsoil/model/tests/CombinationTests.cpp
  programs/qvsoil/model/tests/EnvelopeTests.cpp
  programs/qvsoil/model/tests/FootingTests.cpp
  programs/qvsoil/model/tests/LoadTests.cpp
  programs/qvsoil/model/tests/MemberResultTests.cpp
  programs/qvsoil/model/tests/PlateStaticsTests.cpp
  programs/qvsoil/model/tests/PrintoutTests.cpp
  programs/qvsoil/model/tests/ProblemTests.cpp
  programs/qvsoil/model/tests/ReinforcementTests.cpp
  programs/qvsoil/model/tests/SoilMaterialTests.cpp
  programs/qvsoil/model/tests/StripTests.cpp
  programs/qvsoil/ui/tests/GraphicViewTests.cpp
  programs/qvsoil/ui/tests/InputViewTests.cpp
  programs/qvsoil/ui/tests/MaterialViewTests.cpp
  programs/qvstat/shell/StatBitmaps.cpp
  programs/qvstat/ui/tests/AcceptancePictureTests.cpp
  programs/rozezud/model/CBeregnRozezud.cpp
  programs/rozezud/model/CorbelChecks.cpp
  programs/rozezud/model/CorbelDetailing.cpp
  programs/rozezud/model/FrameNodeNegative.cpp
  programs/rozezud/model/tests/CorbelEquilibriumTests.cpp
  programs/rozezud/model/tests/DocumentFileTests.cpp
  programs/rozezud/ui/CDrawForce.cpp
  programs/rozezud/ui/CorbelBars.cpp
  programs/rozezud/ui/CorbelOutline.cpp
  programs/rozezud/ui/CorbelStrutTie.cpp
  programs/rozezud/ui/FrameCornerGeometry.cpp
  programs/rozezud/ui/FrameStressFieldLoop.cpp
  programs/rozezud/ui/FrameStressFieldTies.cpp
  programs/rozezud/ui/tests/CorbelPictureTests.cpp
  programs/rozezud/ui/tests/CorbelStrutTieTests.cpp
  programs/rozezud/ui/tests/FrameCornerPrintedTests.cpp
  programs/rozezud/ui/tests/FrameCornerReinforcementTests.cpp
  programs/rozezud/ui/tests/FrameStressFieldTests.cpp
  programs/rozezud/ui/tests/ReportComposerTests.cpp
  programs/rozezud/ui/CInputFrame.cpp
  programs/rozezud/ui/CPropGeoRamme.cpp
  programs/rozezud/ui/InputPictures.cpp
  programs/rozezud/ui/RozezudIcon.cpp
  statics/model/CEnkKombQvRec.cpp
  statics/model/CGenGeomInfo.cpp
  statics/model/CKnutExtForskyKBRec.cpp
  statics/model/CKnuteOpplKBInfo.cpp
  statics/model/CKombKBRec.cpp
  statics/model/CKombinasjonerKBList.cpp
  statics/model/COpplExtKreftKBRec.cpp
  statics/model/COpplKKreftKBRec.cpp
  statics/model/CTExtrKBSnittRec.cpp
  statics/model/CTKombKBSnittRec.cpp
  statics/model/StaticsPlaces.cpp
  statics/model/tests/CalculationRunTests.cpp
  statics/model/tests/ClipboardTests.cpp
  statics/model/tests/CombinationClipboardTests.cpp
  statics/model/tests/CombinationResultTests.cpp
  statics/model/tests/DisplacementTests.cpp
  statics/model/tests/ModelFileTests.cpp
  statics/model/tests/SolverRunTests.cpp
  statics/model/tests/SolverTests.cpp
  statics/model/tests/SpanChainTests.cpp
  statics/ui/CBeamFigure.cpp
  statics/ui/CBjelkeDocument.cpp
  statics/ui/CBjelkeFigure.cpp
  statics/ui/CHovedGeomTegneInfo.cpp
  statics/ui/CHovedTegneInfo.cpp
  statics/ui/CKnuteOpplKBSpreadControl.cpp
  statics/ui/CKombGenererDial.cpp
  statics/ui/CKrefterTegneInfo.cpp
  statics/ui/CMinMaxFigure.cpp
  statics/ui/CStaticsReport.cpp
  statics/ui/StaticsEditorResources.cpp
  statics/ui/StaticsTableResources.cpp
  statics/ui/tests/BeamEditorTests.cpp
  statics/ui/tests/InputGridTests.cpp
  statics/ui/tests/LoadEditorTests.cpp
  statics/ui/tests/PlaceTableTests.cpp
  statics/ui/tests/ProjectTreeTests.cpp
  statics/ui/tests/ReportTests.cpp
  statics/ui/tests/ResultCurveTests.cpp
  statics/ui/tests/ResultTableTests.cpp
  statics/ui/tests/StaticsDialogTests.cpp)
