object Frm_Query : TFrm_Query ActiveControl = Edt_NomQuery BorderStyle = bsDialog Caption =
                       'Query' ClientHeight = 220 ClientWidth = 317 Font.Height = -11 Font.Name =
                           'Arial' Position = poScreenCenter object Lbl_Name
    : TLabel Left = 8 Top = 12 Width = 68 Height = 14 Caption = 'Name:' FocusControl =
          Edt_NomQuery end object Edt_NomQuery : TEdit Left = 80 Top = 8 Width = 145 Height =
                                                     21 TabOrder = 0 end object Lbl_DataBase
    : TLabel Left = 8 Top = 38 Width = 68 Height = 14 Caption = 'Database:' FocusControl =
          Cmb_DataBase end object Cmb_DataBase
    : TComboBox Left = 80 Top = 34 Width = 145 Height = 22 Sorted = True TabOrder =
          1 end object Lbl_SQL : TLabel Left = 8 Top = 62 Width = 100 Height = 14 Caption =
                                     'SQL string:' FocusControl = TMemo_SQL end object TMemo_SQL
    : TMemo Left = 8 Top = 78 Width = 301 Height = 100 ScrollBars = ssBoth TabOrder = 2 WordWrap =
          False end object OKBtn : TBitBtn Left = 232 Top = 8 Width = 77 Height = 27 TabOrder =
                                       3 Kind = bkOK end object CancelBtn
    : TBitBtn Left = 232 Top = 42 Width = 77 Height = 27 TabOrder = 4 Kind = bkCancel end end
