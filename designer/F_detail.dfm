object Frm_Detail : TFrm_Detail ActiveControl = Edt_NomDetail BorderStyle = bsDialog Caption =
                        'Detail link' ClientHeight = 175 ClientWidth = 317 Font.Height =
                            -11 Font.Name = 'Arial' Position = poScreenCenter object Lbl_Nom
    : TLabel Left = 8 Top = 12 Width = 84 Height = 14 Caption = 'Name' FocusControl =
          Edt_NomDetail end object Edt_NomDetail : TEdit Left = 96 Top = 8 Width = 129 Height =
                                                       21 TabOrder = 0 end object Lbl_Source
    : TLabel Left = 8 Top = 38 Width = 84 Height = 14 Caption = 'DataSource' FocusControl =
          Cmb_DataSource end object Cmb_DataSource
    : TComboBox Left = 96 Top = 34 Width = 129 Height = 22 Sorted = True TabOrder =
          1 end object Lbl_Detail : TLabel Left = 8 Top = 64 Width = 84 Height = 14 Caption =
                                        'Detail' FocusControl =
                                            Cmb_DetailBand end object Cmb_DetailBand
    : TComboBox Left = 96 Top = 60 Width = 60 Height = 22 TabOrder = 2 end object Lbl_Footer
    : TLabel Left = 8 Top = 90 Width = 84 Height = 14 Caption = 'Footer band' FocusControl =
          Cmb_FooterBand end object Cmb_FooterBand
    : TComboBox Left = 96 Top = 86 Width = 60 Height = 22 TabOrder = 3 end object Lbl_Header
    : TLabel Left = 8 Top = 116 Width = 84 Height = 14 Caption = 'Header band' FocusControl =
          Cmb_HeaderBand end object Cmb_HeaderBand
    : TComboBox Left = 96 Top = 112 Width = 60 Height = 22 TabOrder = 4 end object Lbl_Master
    : TLabel Left = 8 Top = 142 Width = 84 Height = 14 Caption = 'Link controller' FocusControl =
          Cmb_Master end object Cmb_Master : TComboBox Left = 96 Top = 138 Width = 129 Height =
                                                 22 TabOrder = 5 end object OKBtn
    : TBitBtn Left = 232 Top = 8 Width = 77 Height = 27 TabOrder = 6 OnClick = OKBtnClick Kind =
          bkOK end object CancelBtn : TBitBtn Left = 232 Top = 42 Width = 77 Height = 27 TabOrder =
                                          7 Kind = bkCancel end end
