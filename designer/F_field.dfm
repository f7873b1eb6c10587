object Frm_Field : TFrm_Field ActiveControl = Cmb_source BorderStyle = bsDialog Caption =
                       'Label and Field' ClientHeight = 241 ClientWidth = 297 Font.Height =
                           -11 Font.Name = 'Arial' Position = poScreenCenter object Lbl_source
    : TLabel Left = 8 Top = 8 Width = 120 Height = 14 Caption = 'Data Source' FocusControl =
          Cmb_source end object Cmb_source : TComboBox Left = 8 Top = 24 Width = 185 Height =
                                                 22 Sorted = True TabOrder =
                                                     0 end object Lbl_ResetBand
    : TLabel Left = 204 Top = 8 Width = 85 Height = 14 Caption = 'Raz band' FocusControl =
          Cmb_ResetBand end object Cmb_ResetBand : TComboBox Left = 204 Top = 24 Width = 85 Height =
                                                       22 TabOrder = 1 end object Lbl_Value
    : TLabel Left = 8 Top = 52 Width = 120 Height = 14 Caption = 'Label/Field' FocusControl =
          CmbValue end object CmbValue : TComboBox Left = 8 Top = 68 Width = 281 Height =
                                             22 TabOrder = 2 OnDropDown =
                                                 CmbValueDropDown end object Lbl_Format
    : TLabel Left = 8 Top = 102 Width = 44 Height = 14 Caption = 'Format:' FocusControl =
          Edt_Format end object Edt_Format : TEdit Left = 56 Top = 98 Width = 137 Height =
                                                 21 TabOrder = 3 end object Chk_Duplicate
    : TCheckBox Left = 8 Top = 126 Width = 185 Height = 17 Caption =
          'Suppress if repeated' TabOrder = 4 end object Chk_Align
    : TCheckBox Left = 8 Top = 146 Width = 185 Height = 17 Caption = 'Align to Band' TabOrder =
          5 end object Chk_invisible : TCheckBox Left = 204 Top = 126 Width = 85 Height =
                                           17 Caption = 'Disabled' TabOrder = 6 Visible =
                                               False end object BtnBit_Ok
    : TBitBtn Left = 204 Top = 96 Width = 85 Height = 25 TabOrder = 7 OnClick =
          BtnBit_OkClick Kind = bkOK end object BtnBit_Annule
    : TBitBtn Left = 204 Top = 140 Width = 85 Height = 25 TabOrder = 8 Kind =
          bkCancel end object LLabel : TLabel Left = 8 Top = 156 Width = 60 Height = 14 Caption =
                                           'Formula' FocusControl = Mem_Formules Visible =
                                               False end object Mem_Formules
    : TMemo Left = 8 Top = 172 Width = 281 Height = 61 ScrollBars = ssBoth TabOrder = 9 WordWrap =
          False end object Table1 : TTable end object Query1 : TQuery end end
