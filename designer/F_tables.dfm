object Frm_Tables : TFrm_Tables ActiveControl = Edt_NomTable BorderStyle = bsDialog Caption =
                        'Tables' ClientHeight = 200 ClientWidth = 231 Font.Height = -11 Font.Name =
                            'Arial' Position = poScreenCenter OnClose = FormClose OnCreate =
                                FormCreate object Lbl_Nom
    : TLabel Left = 8 Top = 12 Width = 80 Height = 14 Caption = 'Name:' FocusControl =
          Edt_NomTable end object Edt_NomTable : TEdit Left = 92 Top = 8 Width = 131 Height =
                                                     21 TabOrder = 0 end object Lbl_DataBase
    : TLabel Left = 8 Top = 38 Width = 80 Height = 14 Caption = 'Database' FocusControl =
          Cmb_DataBase end object Cmb_DataBase
    : TComboBox Left = 92 Top = 34 Width = 131 Height = 22 Sorted = True TabOrder =
          1 end object Lbl_Table : TLabel Left = 8 Top = 64 Width = 80 Height = 14 Caption =
                                       'Table name' FocusControl = Cmb_Table end object Cmb_Table
    : TComboBox Left = 92 Top = 60 Width = 131 Height = 22 Sorted = True TabOrder = 2 OnDropDown =
          Cmb_TableDropDown end object Lbl_Index
    : TLabel Left = 8 Top = 90 Width = 80 Height = 14 Caption = 'Index' FocusControl =
          Cmb_IndexFieldNames end object Cmb_IndexFieldNames
    : TComboBox Left = 92 Top = 86 Width = 131 Height = 22 Sorted = True TabOrder = 3 OnDropDown =
          Cmb_IndexFieldNamesDropDown end object Lbl_SourceMaitre
    : TLabel Left = 8 Top = 116 Width = 80 Height = 14 Caption = 'Master Table' FocusControl =
          Cmb_SourceMaitre end object Cmb_SourceMaitre
    : TComboBox Left = 92 Top = 112 Width = 131 Height = 22 Sorted = True TabOrder = 4 OnDropDown =
          Cmb_SourceMaitreDropDown end object Lbl_Champs
    : TLabel Left = 8 Top = 142 Width = 80 Height = 14 Caption = 'Master field' FocusControl =
          Cmb_Champsmaitre end object Cmb_Champsmaitre
    : TComboBox Left = 92 Top = 138 Width = 131 Height = 22 TabOrder = 5 OnDropDown =
          Cmb_ChampsmaitreDropDown end object OKBtn
    : TBitBtn Left = 62 Top = 166 Width = 77 Height = 27 TabOrder = 6 Kind =
          bkOK end object CancelBtn : TBitBtn Left = 146 Top = 166 Width = 77 Height = 27 TabOrder =
                                          7 Kind = bkCancel end object Table1 : TTable end end
