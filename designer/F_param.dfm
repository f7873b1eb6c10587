object frm_ControlReport: Tfrm_ControlReport
  ActiveControl = Edt_titre
  BorderStyle = bsDialog
  Caption = 'Report options'
  ClientHeight = 249
  ClientWidth = 329
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold]
  Position = poScreenCenter
  OnActivate = FormActivate
  OnCreate = FormCreate
  object Notebook: TNotebook
    Left = 0
    Top = 0
    Width = 329
    Height = 221
    Align = alTop
    object TPage
      Left = 0
      Top = 0
      Caption = 'Report'
      object Lbl_titre: TLabel
        Left = 8
        Top = 10
        Width = 92
        Height = 14
        Caption = 'Report title'
        FocusControl = Edt_titre
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object Edt_titre: TEdit
        Left = 103
        Top = 6
        Width = 213
        Height = 21
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        TabOrder = 0
      end
      object Lbl_source: TLabel
        Left = 8
        Top = 36
        Width = 92
        Height = 14
        Caption = 'Datasource'
        FocusControl = Cmb_source
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object Cmb_source: TComboBox
        Left = 103
        Top = 32
        Width = 213
        Height = 21
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        ItemHeight = 14
        Sorted = True
        OnChange = Cmb_sourceChange
        TabOrder = 1
      end
      object Lbl_Format: TLabel
        Left = 8
        Top = 64
        Width = 92
        Height = 14
        Caption = 'Default format'
        FocusControl = edt_DefaultFormat
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object edt_DefaultFormat: TEdit
        Left = 103
        Top = 60
        Width = 213
        Height = 21
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        TabOrder = 2
      end
      object Grp_Range: TGroupBox
        Left = 8
        Top = 88
        Width = 313
        Height = 88
        Caption = 'Range index'
        TabOrder = 3
        object Lbl_Index: TLabel
          Left = 8
          Top = 16
          Width = 84
          Height = 14
          Caption = 'Index'
          FocusControl = Cmb_IndexFieldNames
          Font.Color = clBlack
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
        end
        object Cmb_IndexFieldNames: TComboBox
          Left = 96
          Top = 12
          Width = 121
          Height = 21
          Font.Color = clBlack
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
          ItemHeight = 14
          Sorted = True
          OnChange = Cmb_IndexFieldNamesChange
          OnDropDown = Cmb_IndexFieldNamesDropDown
          TabOrder = 0
        end
        object Lbl_Min: TLabel
          Left = 8
          Top = 40
          Width = 84
          Height = 14
          Caption = 'Range start'
          FocusControl = Edt_Min
          Font.Color = clBlack
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
        end
        object Edt_Min: TEdit
          Left = 96
          Top = 36
          Width = 209
          Height = 21
          Font.Color = clBlack
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
          TabOrder = 1
        end
        object Lbl_Max: TLabel
          Left = 8
          Top = 64
          Width = 84
          Height = 14
          Caption = 'Range end'
          FocusControl = Edt_Max
          Font.Color = clBlack
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
        end
        object Edt_Max: TEdit
          Left = 96
          Top = 60
          Width = 209
          Height = 21
          Font.Color = clBlack
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
          TabOrder = 2
        end
      end
      object Chk_Dialogue: TCheckBox
        Left = 11
        Top = 180
        Width = 150
        Height = 17
        Caption = 'Dialog box'
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        TabOrder = 4
      end
      object Chk_sql: TCheckBox
        Left = 11
        Top = 200
        Width = 150
        Height = 17
        Caption = 'SQL Compatible'
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        TabOrder = 5
      end
    end
    object TPage
      Left = 0
      Top = 0
      Caption = 'Format'
      object btngrp_orientation: TRadioGroup
        Left = 4
        Top = 8
        Width = 93
        Height = 61
        Caption = 'Orientation'
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        Items.Strings = (
          'Portrait'
          'Landscape')
        TabOrder = 0
      end
      object btngrp_ordre: TRadioGroup
        Left = 100
        Top = 8
        Width = 93
        Height = 61
        Caption = 'Print Order'
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        Items.Strings = (
          'By columns'
          'By lines')
        TabOrder = 1
      end
      object Grp_Frame: TGroupBox
        Left = 4
        Top = 76
        Width = 189
        Height = 82
        Caption = 'Frame'
        TabOrder = 2
        object Lbl_epaisseur: TLabel
          Left = 8
          Top = 18
          Width = 44
          Height = 14
          Caption = 'Width:'
          FocusControl = edt_epaisseur
          Font.Color = clBlack
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
        end
        object edt_epaisseur: TSpinEdit
          Left = 56
          Top = 14
          Width = 41
          Height = 23
          Font.Color = clBlack
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
          MaxValue = 99
          MinValue = 1
          TabOrder = 0
          Value = 1
        end
        object Chk_Haut: TCheckBox
          Left = 104
          Top = 12
          Width = 77
          Height = 17
          Caption = 'Top'
          Font.Color = clBlack
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
          TabOrder = 1
        end
        object Chk_bas: TCheckBox
          Left = 104
          Top = 28
          Width = 77
          Height = 17
          Caption = 'Bottom'
          Font.Color = clBlack
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
          TabOrder = 2
        end
        object Chk_droit: TCheckBox
          Left = 104
          Top = 44
          Width = 77
          Height = 17
          Caption = 'Right'
          Font.Color = clBlack
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
          TabOrder = 3
        end
        object Chk_gauche: TCheckBox
          Left = 104
          Top = 60
          Width = 77
          Height = 17
          Caption = 'Left'
          Font.Color = clBlack
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
          TabOrder = 4
        end
      end
      object Lbl_NbCol: TLabel
        Left = 200
        Top = 10
        Width = 121
        Height = 14
        Caption = 'Number of columns'
        FocusControl = Edt_NbCol
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object Edt_NbCol: TSpinEdit
        Left = 200
        Top = 26
        Width = 101
        Height = 23
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        MaxValue = 99
        MinValue = 1
        TabOrder = 3
        Value = 1
      end
    end
    object TPage
      Left = 0
      Top = 0
      Caption = 'Printer'
      object Lbl_PaperLength: TLabel
        Left = 8
        Top = 12
        Width = 130
        Height = 14
        Caption = 'Paper length (1/10mm):'
        FocusControl = edt_PaperLength
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object edt_PaperLength: TEdit
        Left = 140
        Top = 8
        Width = 37
        Height = 21
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        TabOrder = 0
      end
      object Lbl_PaperWidth: TLabel
        Left = 8
        Top = 36
        Width = 130
        Height = 14
        Caption = 'Paper width (1/10mm):'
        FocusControl = edt_PaperWidth
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object edt_PaperWidth: TEdit
        Left = 140
        Top = 32
        Width = 37
        Height = 21
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        TabOrder = 1
      end
      object Lbl_Papersize: TLabel
        Left = 8
        Top = 60
        Width = 30
        Height = 14
        Caption = 'Page:'
        FocusControl = Cmb_Papersize
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object Cmb_Papersize: TComboBox
        Left = 40
        Top = 56
        Width = 137
        Height = 21
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        ItemHeight = 14
        Style = csDropDownList
        OnChange = Cmb_PapersizeChange
        OnDropDown = Cmb_PapersizeDropDown
        TabOrder = 2
      end
      object Lbl_MargeCol: TLabel
        Left = 178
        Top = 8
        Width = 104
        Height = 14
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'Column Margin (mm):'
        FocusControl = Edt_MargeCol
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object Edt_MargeCol: TEdit
        Left = 284
        Top = 4
        Width = 37
        Height = 21
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        TabOrder = 3
      end
      object Lbl_MargeGauche: TLabel
        Left = 178
        Top = 36
        Width = 104
        Height = 14
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'Left margin (mm):'
        FocusControl = Edt_MargeGauche
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object Edt_MargeGauche: TEdit
        Left = 284
        Top = 32
        Width = 37
        Height = 21
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        TabOrder = 4
      end
      object Chk_Progress: TCheckBox
        Left = 8
        Top = 84
        Width = 150
        Height = 17
        Caption = 'Show progress'
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        TabOrder = 5
      end
      object Lbl_Progress: TLabel
        Left = 160
        Top = 86
        Width = 100
        Height = 14
        Caption = 'Progress text'
        FocusControl = Edt_Progress
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object Edt_Progress: TEdit
        Left = 8
        Top = 102
        Width = 309
        Height = 21
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        TabOrder = 6
      end
      object Lbl_thumbs: TLabel
        Left = 8
        Top = 134
        Width = 96
        Height = 14
        Caption = 'Thumbs x'
        FocusControl = Spin_thumbs
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object Spin_thumbs: TSpinEdit
        Left = 108
        Top = 130
        Width = 37
        Height = 23
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        MaxValue = 99
        MinValue = 1
        TabOrder = 7
        Value = 1
      end
    end
    object TPage
      Left = 0
      Top = 0
      Caption = 'Filter'
      object Lbl_Filtre: TLabel
        Left = 4
        Top = 10
        Width = 100
        Height = 14
        Caption = 'Record Filter:'
        FocusControl = Mem_Filtre
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
      end
      object Mem_Filtre: TMemo
        Left = 4
        Top = 28
        Width = 321
        Height = 117
        Font.Color = clBlack
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        ParentFont = False
        ScrollBars = ssBoth
        TabOrder = 0
        WordWrap = False
      end
    end
  end
  object OKBtn: TBitBtn
    Left = 167
    Top = 185
    Width = 77
    Height = 27
    TabStop = False
    OnClick = OKBtnClick
    Kind = bkOK
  end
  object CancelBtn: TBitBtn
    Left = 248
    Top = 185
    Width = 77
    Height = 27
    TabStop = False
    Kind = bkCancel
  end
  object TabSet: TTabSet
    Left = 0
    Top = 228
    Width = 329
    Height = 21
    Align = alBottom
    BackgroundColor = clAqua
    Tabs.Strings = (
      'Report'
      'Format'
      'Printer'
      'Filter')
    TabIndex = 0
    OnChange = TabSetChange
  end
  object Table1: TTable
  end
  object Query1: TQuery
  end
end
