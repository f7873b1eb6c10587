object Frm_DataBase : TFrm_DataBase ActiveControl = OKBtn BorderStyle = bsDialog Caption =
                          'DataBase' ClientHeight = 219 ClientWidth = 339 Font.Height =
                              -11 Font.Name = 'Arial' Position = poScreenCenter object Lbl_Name
    : TLabel Left = 8 Top = 12 Width = 68 Height = 14 Caption = 'Name:' FocusControl =
          edt_DataBaseName end object edt_DataBaseName
    : TEdit Left = 80 Top = 8 Width = 160 Height = 21 TabOrder = 0 end object Lbl_Alias
    : TLabel Left = 8 Top = 38 Width = 68 Height = 14 Caption = 'AliasName:' FocusControl =
          Cmb_DataBase end object Cmb_DataBase : TComboBox Left = 80 Top = 34 Width = 160 Height =
                                                     22 Sorted = True TabOrder =
                                                         1 end object R_TransIsolation
    : TRadioGroup Left = 4 Top = 62 Width = 331 Height = 42 Caption = 'TransIsolation' Columns =
          3 Items.Strings = ('Read Committed' 'Dirty Read' 'Repeatable Read')TabOrder =
              2 end object LLabel : TLabel Left = 8 Top = 110 Width = 60 Height = 14 Caption =
                                        'Params' FocusControl = Mem_Params Visible =
                                            False end object Mem_Params
    : TMemo Left = 8 Top = 112 Width = 204 Height = 99 ScrollBars = ssBoth TabOrder = 3 WordWrap =
          False end object X_KeepConnection
    : TCheckBox Left = 216 Top = 114 Width = 115 Height = 17 Alignment = taLeftJustify Caption =
          'Keep Connection' TabOrder = 4 end object X_LoginPrompt
    : TCheckBox Left = 216 Top = 136 Width = 115 Height = 17 Alignment = taLeftJustify Caption =
          'Login Prompt' TabOrder = 5 end object OKBtn
    : TBitBtn Left = 254 Top = 150 Width = 77 Height = 27 TabOrder = 6 Kind =
          bkOK end object CancelBtn : TBitBtn Left = 254 Top = 184 Width = 77 Height = 27 TabOrder =
                                          7 Kind = bkCancel end end
