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
  OnKeyDown = FormKeyDown
  OnMouseDown = FormMouseDown
  OnPaint = FormPaint
  OnResize = FormResize
  object VartoSource: TSpeedButton
    Left = 0
    Top = 0
    Width = 33
    Height = 29
    GroupIndex = 1
    Visible = False
  end
  object VartoTable: TSpeedButton
    Left = 33
    Top = 0
    Width = 33
    Height = 29
    GroupIndex = 1
    Visible = False
  end
  object VartoQuery: TSpeedButton
    Left = 66
    Top = 0
    Width = 33
    Height = 29
    GroupIndex = 1
    Visible = False
  end
  object VartoDetail: TSpeedButton
    Left = 99
    Top = 0
    Width = 33
    Height = 29
    GroupIndex = 1
    Visible = False
  end
  object VartoDataBase: TSpeedButton
    Left = 132
    Top = 0
    Width = 33
    Height = 29
    GroupIndex = 1
    Visible = False
  end
  object Mnu_local: TPopupMenu
  end
  object FontDialog: TFontDialog
  end
  object opndlg_OuvertureImage: TOpenDialog
    DefaultExt = 'Bmp'
    Filter = 'Images (*.bmp)|*.bmp'
  end
end
