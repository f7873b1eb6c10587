object frm_Report: Tfrm_Report
  AutoScroll = False
  Caption = '????'
  Color = clWhite
  FormStyle = fsMDIChild
  KeyPreview = True
  Position = poDefault
  Scaled = False
  OnActivate = FormActivate
  OnClose = FormClose
  OnCreate = FormCreate
  OnDestroy = FormDestroy
end
