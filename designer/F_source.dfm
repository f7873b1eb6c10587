object Frm_Source : TFrm_Source ActiveControl = edtSourceName BorderStyle = bsDialog Caption =
                        'Datasource' ClientHeight = 96 ClientWidth = 234 Font.Height =
                            -11 Font.Name = 'Arial' Position = poScreenCenter object Lbl_Name
    : TLabel Left = 8 Top = 12 Width = 60 Height = 14 Caption = 'Name:' FocusControl =
          edtSourceName end object edtSourceName : TEdit Left = 72 Top = 8 Width = 154 Height =
                                                       21 TabOrder = 0 end object Lbl_DataSet
    : TLabel Left = 8 Top = 38 Width = 60 Height = 14 Caption = 'DataSet' FocusControl =
          Cmb_source end object Cmb_source : TComboBox Left = 72 Top = 34 Width = 154 Height =
                                                 22 Sorted = True TabOrder = 1 end object OKBtn
    : TBitBtn Left = 66 Top = 63 Width = 77 Height = 27 TabOrder = 2 Kind =
          bkOK end object CancelBtn : TBitBtn Left = 149 Top = 63 Width = 77 Height = 27 TabOrder =
                                          3 Kind = bkCancel end end
