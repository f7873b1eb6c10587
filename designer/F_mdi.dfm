object Frm_Mdi: TFrm_Mdi
  Caption = 'Varto '
  Color = clSilver
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Arial'
  Font.Style = []
  FormStyle = fsMDIForm
  Menu = MainMenu1
  Position = poDefault
  WindowMenu = Mnu_Windows
  WindowState = wsMaximized
  OnClose = FormClose
  OnCreate = FormCreate
  object pnl_Panel: TPanel
    Left = 0
    Top = 0
    Width = 615
    Height = 69
    Align = alTop
    BevelWidth = 2
    TabOrder = 0
    OnResize = pnl_PanelResize
    object btnspd_New: TSpeedButton
      Left = 4
      Top = 4
      Width = 33
      Height = 29
      Hint = 'New Report'
      ParentShowHint = False
      ShowHint = True
      OnClick = btnspd_NewClick
    end
    object btnspd_Open: TSpeedButton
      Left = 40
      Top = 4
      Width = 33
      Height = 29
      Hint = 'Open a report'
      ParentShowHint = False
      ShowHint = True
      OnClick = btnspd_OpenClick
    end
    object btnspd_Save: TSpeedButton
      Left = 76
      Top = 4
      Width = 33
      Height = 29
      Hint = 'Save a report'
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = btnspd_SaveClick
    end
    object btnspd_Arrow: TSpeedButton
      Left = 112
      Top = 4
      Width = 33
      Height = 29
      Hint = 'Select'
      GroupIndex = 1
      Down = True
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = btnspd_ArrowClick
    end
    object btnspd_text: TSpeedButton
      Left = 148
      Top = 4
      Width = 33
      Height = 29
      Hint = 'Field'
      GroupIndex = 1
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = btnspd_textClick
    end
    object btnspd_Label: TSpeedButton
      Left = 184
      Top = 4
      Width = 33
      Height = 29
      Hint = 'Labels'
      GroupIndex = 1
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = btnspd_LabelClick
    end
    object BtnSpd_memo: TSpeedButton
      Left = 220
      Top = 4
      Width = 33
      Height = 29
      Hint = 'Memo'
      GroupIndex = 1
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = BtnSpd_memoClick
    end
    object btnspd_Lines: TSpeedButton
      Left = 256
      Top = 4
      Width = 33
      Height = 29
      Hint = 'Lines'
      GroupIndex = 1
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = btnspd_LinesClick
    end
    object btnSpd_Cadre: TSpeedButton
      Left = 292
      Top = 4
      Width = 33
      Height = 29
      Hint = 'Shapes'
      GroupIndex = 1
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = btnSpd_CadreClick
    end
    object BtnSpd_Image: TSpeedButton
      Left = 328
      Top = 4
      Width = 33
      Height = 29
      Hint = 'Bitmap'
      GroupIndex = 1
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = BtnSpd_ImageClick
    end
    object btnspd_Quit: TSpeedButton
      Left = 484
      Top = 4
      Width = 29
      Height = 29
      Hint = 'Exit'
      ParentShowHint = False
      ShowHint = True
      OnClick = btnspd_QuitClick
    end
    object SpdBtn_Report: TSpeedButton
      Left = 4
      Top = 36
      Width = 33
      Height = 29
      Hint = 'Report Options'
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = SpdBtn_ReportClick
    end
    object BitBtn_Preview: TSpeedButton
      Left = 40
      Top = 36
      Width = 33
      Height = 29
      Hint = 'Preview'
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = BitBtn_PreviewClick
    end
    object BitBtn_Print: TSpeedButton
      Left = 76
      Top = 36
      Width = 33
      Height = 29
      Hint = 'Print'
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = BitBtn_PrintClick
    end
    object btnspd_Lock: TSpeedButton
      Left = 112
      Top = 36
      Width = 33
      Height = 29
      Hint = 'Lock'
      GroupIndex = 2
      AllowAllUp = True
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = btnspd_LockClick
    end
    object BtnSpd_Band: TSpeedButton
      Left = 148
      Top = 36
      Width = 33
      Height = 29
      Hint = 'Banding'
      GroupIndex = 1
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = BtnSpd_BandClick
    end
    object BtnSpd_QRDetail: TSpeedButton
      Left = 184
      Top = 36
      Width = 33
      Height = 29
      Hint = 'Master to detail'
      GroupIndex = 1
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = BtnSpd_QRDetailClick
    end
    object btnSpd_source: TSpeedButton
      Left = 220
      Top = 36
      Width = 33
      Height = 29
      Hint = 'DataSource|DataSource'
      GroupIndex = 1
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = btnSpd_sourceClick
    end
    object BtnSpd_Table: TSpeedButton
      Left = 256
      Top = 36
      Width = 33
      Height = 29
      Hint = 'Table|Table'
      GroupIndex = 1
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = BtnSpd_TableClick
    end
    object BtnSpd_Query: TSpeedButton
      Left = 292
      Top = 36
      Width = 33
      Height = 29
      Hint = 'Query'
      GroupIndex = 1
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = BtnSpd_QueryClick
    end
    object BtnSpd_DataBase: TSpeedButton
      Left = 328
      Top = 36
      Width = 33
      Height = 29
      Hint = 'Database'
      GroupIndex = 1
      ParentShowHint = False
      ShowHint = True
      Visible = False
      OnClick = BtnSpd_DataBaseClick
    end
  end
  object LigneControle: TPanel
    Left = 0
    Top = 385
    Width = 615
    Height = 21
    Align = alBottom
    Alignment = taLeftJustify
    BevelInner = bvLowered
    BevelWidth = 2
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    TabOrder = 1
  end
  object MainMenu1: TMainMenu
    object Mnu_File: TMenuItem
      Caption = '&File'
      object mnu_New: TMenuItem
        Caption = '&New'
        OnClick = mnu_NewClick
      end
      object mnu_Open: TMenuItem
        Caption = '&Open'
        OnClick = mnu_OpenClick
      end
      object mnu_Save: TMenuItem
        Caption = '&Save'
        Enabled = False
        OnClick = mnu_SaveClick
      end
      object N3: TMenuItem
        Caption = '-'
      end
      object Mnu_Preview: TMenuItem
        Caption = 'P&review'
        Enabled = False
        OnClick = Mnu_PreviewClick
      end
      object Mnu_Print: TMenuItem
        Caption = '&Print'
        Enabled = False
        OnClick = Mnu_PrintClick
      end
      object N5: TMenuItem
        Caption = '-'
      end
      object Mnu_Export: TMenuItem
        Caption = 'Export'
        OnClick = Mnu_ExportClick
      end
      object Mnu_Import: TMenuItem
        Caption = 'Import'
        OnClick = Mnu_ImportClick
      end
      object N4: TMenuItem
        Caption = '-'
      end
      object mnu_Quit: TMenuItem
        Caption = '&Quit'
        OnClick = mnu_QuitClick
      end
    end
    object Mnu_Edit: TMenuItem
      Caption = '&Edit'
      object Mnu_Cut: TMenuItem
        Caption = 'Cut'
        Enabled = False
        ShortCut = 16472
        OnClick = Mnu_CutClick
      end
      object Mnu_Copy: TMenuItem
        Caption = 'Copy'
        Enabled = False
        ShortCut = 16451
        OnClick = Mnu_CopyClick
      end
      object Mnu_Paste: TMenuItem
        Caption = 'Paste'
        Enabled = False
        ShortCut = 16470
        OnClick = Mnu_PasteClick
      end
      object Mnu_All: TMenuItem
        Caption = 'Select All'
        Enabled = False
        OnClick = Mnu_AllClick
      end
    end
    object Mnu_divers1: TMenuItem
      Caption = '&Options'
      object Mnu_ToolBar: TMenuItem
        Caption = 'Toobar'
        Checked = True
        OnClick = Mnu_ToolBarClick
      end
      object Mnu_Hints: TMenuItem
        Caption = 'Hints'
        Checked = True
        OnClick = Mnu_HintsClick
      end
      object Mnu_Grid: TMenuItem
        Caption = 'Grid'
        Checked = True
        OnClick = Mnu_GridClick
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object Mnu_Font: TMenuItem
        Caption = 'Default font'
        OnClick = Mnu_FontClick
      end
    end
    object Mnu_Windows: TMenuItem
      Caption = '&Windows'
      OnClick = Mnu_WindowsClick
      object Mnu_Cascades1: TMenuItem
        Caption = 'Cascades'
        OnClick = Mnu_Cascades1Click
      end
      object Mnu_TileHorz: TMenuItem
        Caption = 'Tile Horizontal'
        OnClick = Mnu_TileHorzClick
      end
      object Mnu_TileVert: TMenuItem
        Caption = 'Tile Vertical'
        OnClick = Mnu_TileVertClick
      end
      object Mnu_Arrange: TMenuItem
        Caption = 'Arrange Icon'
        OnClick = Mnu_ArrangeClick
      end
      object Mnu_Reduce: TMenuItem
        Caption = 'Reduce all'
        OnClick = Mnu_ReduceClick
      end
      object Mnu_Restore: TMenuItem
        Caption = 'Restore all'
        OnClick = Mnu_RestoreClick
      end
      object Mnu_CloseAll: TMenuItem
        Caption = 'Close all'
        OnClick = Mnu_CloseAllClick
      end
    end
    object Mnu_Help: TMenuItem
      Caption = '&Help'
      object Mnu_Index: TMenuItem
        Caption = '&Index'
        OnClick = Mnu_IndexClick
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Mnu_ABout: TMenuItem
        Caption = 'About Varto'
        OnClick = Mnu_ABoutClick
      end
    end
  end
  object FontDialog: TFontDialog
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Arial'
    Font.Style = []
    MinFontSize = 0
    MaxFontSize = 0
  end
  object Dlg_SaveReport: TSaveDialog
    Filter = 'Report(*.rpt)|*.rpt'
    Title = 'Save Report'
  end
  object Dlg_OpenReport: TOpenDialog
    DefaultExt = 'rpt'
    FileName = 'report (*.rpt)'
    Filter = 'Report|*.rpt'
  end
  object VartoReport: TVartoReport
    VCLControlDialog = False
  end
end
