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
    OnPopup = Mnu_localPopup
    object Mnu_Object: TMenuItem
      Caption = 'Object'
      OnClick = Mnu_ObjectClick
    end
    object Mnu_Font: TMenuItem
      Caption = 'Font'
      OnClick = Mnu_FontClick
    end
    object Mnu_Dimension: TMenuItem
      Caption = 'Dimensions, color, frame and shape'
      OnClick = Mnu_DimensionClick
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object Mnu_Left: TMenuItem
      Caption = 'Left align text'
      OnClick = Mnu_LeftClick
    end
    object Mnu_Center: TMenuItem
      Caption = 'Center align text'
      OnClick = Mnu_CenterClick
    end
    object Mnu_Right: TMenuItem
      Caption = 'Right align text'
      OnClick = Mnu_RightClick
    end
    object N4: TMenuItem
      Caption = '-'
    end
    object Mnu_Align: TMenuItem
      Caption = 'Align objects'
      OnClick = Mnu_AlignClick
    end
    object Mnu_Size: TMenuItem
      Caption = 'Size objects'
      OnClick = Mnu_SizeClick
    end
    object N3: TMenuItem
      Caption = '-'
    end
    object Mnu_Band: TMenuItem
      Caption = 'Bands'
      OnClick = Mnu_BandClick
    end
    object Mnu_Detail: TMenuItem
      Caption = 'Detail link'
      OnClick = Mnu_DetailClick
    end
    object N5: TMenuItem
      Caption = '-'
    end
    object Mnu_DataBase: TMenuItem
      Caption = 'DataBase'
      OnClick = Mnu_DataBaseClick
    end
    object Mnu_DataSource: TMenuItem
      Caption = 'DataSource'
      OnClick = Mnu_DataSourceClick
    end
    object Mnu_Table: TMenuItem
      Caption = 'Table'
      OnClick = Mnu_TableClick
    end
    object Mnu_Query: TMenuItem
      Caption = 'Query'
      OnClick = Mnu_QueryClick
    end
    object N2: TMenuItem
      Caption = '-'
    end
    object Mnu_Front: TMenuItem
      Caption = 'Move to front'
      OnClick = Mnu_FrontClick
    end
    object Mnu_Back: TMenuItem
      Caption = 'Return to back'
      OnClick = Mnu_BackClick
    end
  end
  object FontDialog: TFontDialog
  end
  object opndlg_OuvertureImage: TOpenDialog
    DefaultExt = 'Bmp'
    Filter = 'Images (*.bmp)|*.bmp'
  end
end
