object Frm_Band : TFrm_Band ActiveControl = CmbBand BorderStyle = bsDialog Caption =
                      'Bands' ClientHeight = 182 ClientWidth = 291 Font.Height = -11 Font.Name =
                          'Arial' Position = poScreenCenter OnActivate = FormActivate OnCreate =
                              FormCreate object Notebook
    : TNotebook Left = 0 Top = 0 Width = 211 Height = 161 OnPageChanged =
          NotebookPageChanged object TPage Left = 0 Top = 0 Caption = 'Bands' object Lbl_Band
    : TLabel Left = 8 Top = 6 Width = 60 Height = 14 Caption = 'Band Type' FocusControl =
          CmbBand end object CmbBand : TComboBox Left = 72 Top = 2 Width = 131 Height = 22 Style =
                                           csDropDownList TabOrder = 0 end object GroupBox1
    : TGroupBox Left = 8 Top = 26 Width = 195 Height = 82 Caption = 'Border' TabOrder =
          1 object Lbl_Thick : TLabel Left = 8 Top = 16 Width = 34 Height = 14 Caption =
                                   'Width' FocusControl = Edt_Thick end object Edt_Thick
    : TSpinEdit Left = 44 Top = 12 Width = 45 Height = 22 MaxValue = 99 MinValue = 0 TabOrder =
          0 OnChange = Edt_ThickChange end object Shp_rect
    : TShape Left = 8 Top = 40 Width = 90 Height = 33 Pen.Color = clWhite end object Shp_Top
    : TShape Left = 8 Top = 40 Width = 89 Height = 1 Pen.Color = clBlack end object Shp_bottom
    : TShape Left = 8 Top = 72 Width = 89 Height = 1 Pen.Color = clBlack end object Shp_left
    : TShape Left = 8 Top = 40 Width = 1 Height = 33 Pen.Color = clBlack end object Shp_right
    : TShape Left = 97 Top = 40 Width = 1 Height = 32 Pen.Color = clBlack end object Chk_Top
    : TCheckBox Left = 112 Top = 12 Width = 70 Height = 17 Caption = 'Top' OnClick =
          Chk_TopClick end object Chk_Bottom
    : TCheckBox Left = 112 Top = 28 Width = 70 Height = 17 Caption = 'Bottom' OnClick =
          Chk_BottomClick end object Chk_Right : TCheckBox Left = 112 Top = 44 Width = 70 Height =
                                                     17 Caption = 'Right' OnClick =
                                                         Chk_RightClick end object Chk_Left
    : TCheckBox Left = 112 Top = 60 Width = 70 Height = 17 Caption = 'Left' OnClick =
          Chk_LeftClick end end object Lbl_Color : TLabel Left = 56 Top = 115 Width = 36 Height =
                                                       14 Caption = 'Color' FocusControl =
                                                           Cmb_Color end object Cmb_Color
    : TColorBox Left = 96 Top = 111 Width = 105 Height = 22 Style = csOwnerDrawFixed ItemHeight =
          16 Items.Strings =
              ('1' '2' '3' '4' '5' '6' '7' '8' '9' '10' '11' '12' '13' '14' '15' '16')TabOrder =
                  2 OnChange = Cmb_ColorChange end object Chk_enabled
    : TCheckBox Left = 8 Top = 138 Width = 80 Height = 17 Caption = 'Enabled' end object Chk_NewPage
    : TCheckBox Left = 96 Top = 138 Width = 107 Height = 17 Caption =
          'Force New Page' end end object TPage Left = 0 Top = 0 Caption =
              'Extensions' object Lbl_LinkBand : TLabel Left = 8 Top = 8 Width = 68 Height =
                                                     14 Caption = 'Link Band' FocusControl =
                                                         Cmb_LinkBand end object Cmb_LinkBand
    : TComboBox Left = 80 Top = 4 Width = 60 Height = 22 TabOrder =
          0 end object Lbl_source : TLabel Left = 8 Top = 36 Width = 68 Height = 14 Caption =
                                        'DataSource' FocusControl = Cmb_source end object Cmb_source
    : TComboBox Left = 80 Top = 32 Width = 123 Height = 22 Sorted = True TabOrder =
          1 end object Lbl_Value : TLabel Left = 8 Top = 64 Width = 68 Height = 14 Caption =
                                       'Data field' FocusControl = CmbValue end object CmbValue
    : TComboBox Left = 80 Top = 60 Width = 123 Height = 22 TabOrder = 2 OnDropDown =
          CmbValueDropDown end object Lbl_Level : TLabel Left = 8 Top = 92 Width = 68 Height =
                                                      14 Caption = 'Level' FocusControl =
                                                          Spin_Level end object Spin_Level
    : TSpinEdit Left = 80 Top = 88 Width = 45 Height = 22 MaxValue = 9 MinValue = 0 TabOrder =
          3 end end end object OKBtn : TBitBtn Left = 216 Top = 8 Width = 69 Height = 27 TabOrder =
                                           1 OnClick = OKBtnClick Kind = bkOK end object CancelBtn
    : TBitBtn Left = 216 Top = 42 Width = 69 Height = 27 TabOrder = 2 Kind =
          bkCancel end object Tabset
    : TTabSet Left = 0 Top = 161 Width = 291 Height = 21 BackgroundColor = clAqua Tabs.Strings =
          ('Bands' 'Extensions')TabIndex = 0 OnChange =
              TabsetChange end object Table1 : TTable end object Query1 : TQuery end end
