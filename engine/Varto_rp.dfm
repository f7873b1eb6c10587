object VartoReportForm: TVartoReportForm
  Caption = 'Report'
  Color = clWhite
  Font.Height = -13
  Font.Name = 'System'
  KeyPreview = True
  Position = poDefault
  OnClose = FormClose
  OnCreate = FormCreate
end
