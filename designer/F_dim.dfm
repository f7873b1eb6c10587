object Frm_Dim: TFrm_Dim
  ActiveControl = Edt_X
  BorderStyle = bsDialog
  Caption = 'Dimensions and positions'
  ClientHeight = 148
  ClientWidth = 248
  Font.Height = -11
  Font.Name = 'Arial'
  Position = poScreenCenter
  object Notebook: TNotebook
    Left = 0
    Top = 0
    Width = 178
    Height = 127
    object TPage
      Left = 0
      Top = 0
      Caption = 'Dimensions'
      object Lbl_X: TLabel
        Left = 8
        Top = 12
        Width = 40
        Height = 14
        Caption = 'Left:'
        FocusControl = Edt_X
      end
      object Lbl_Y: TLabel
        Left = 8
        Top = 38
        Width = 40
        Height = 14
        Caption = 'Top:'
        FocusControl = Edt_Y
      end
      object Lbl_Width: TLabel
        Left = 8
        Top = 64
        Width = 40
        Height = 14
        Caption = 'Width:'
        FocusControl = Edt_Width
      end
      object Lbl_Height: TLabel
        Left = 8
        Top = 90
        Width = 40
        Height = 14
        Caption = 'Height:'
        FocusControl = Edt_Height
      end
      object Edt_X: TEdit
        Left = 50
        Top = 8
        Width = 45
        Height = 21
        TabOrder = 0
      end
      object Edt_Y: TEdit
        Left = 50
        Top = 34
        Width = 45
        Height = 21
        TabOrder = 1
      end
      object Edt_Width: TEdit
        Left = 50
        Top = 60
        Width = 45
        Height = 21
        TabOrder = 2
      end
      object Edt_Height: TEdit
        Left = 50
        Top = 86
        Width = 45
        Height = 21
        TabOrder = 3
      end
      object Chk_invisible: TCheckBox
        Left = 98
        Top = 10
        Width = 80
        Height = 17
        Caption = 'Disabled'
        TabOrder = 4
      end
      object Chk_Transparent: TCheckBox
        Left = 98
        Top = 36
        Width = 80
        Height = 17
        Caption = 'Transparent'
        TabOrder = 5
      end
    end
    object TPage
      Left = 0
      Top = 0
      Caption = 'Frame and colors'
      object Grp_Col: TGroupBox
        Left = 4
        Top = 2
        Width = 164
        Height = 72
        Caption = 'Border'
        TabOrder = 0
        object Lbl_Color: TLabel
          Left = 8
          Top = 48
          Width = 50
          Height = 14
          Caption = 'Color'
        end
        object Chk_Bordure: TCheckBox
          Left = 8
          Top = 18
          Width = 60
          Height = 17
          Caption = 'Border'
          TabOrder = 0
        end
        object Edt_Thick: TSpinEdit
          Left = 72
          Top = 15
          Width = 49
          Height = 22
          MaxValue = 99
          MinValue = 0
          TabOrder = 1
        end
        object Cmb_Color: TColorBox
          Left = 72
          Top = 44
          Width = 49
          Height = 22
          Style = csOwnerDrawFixed
          ItemHeight = 16
          Items.Strings = (
            '1'
            '2'
            '3'
            '4'
            '5'
            '6'
            '7'
            '8'
            '9'
            '10'
            '11'
            '12'
            '13'
            '14'
            '15'
            '16')
          TabOrder = 2
        end
      end
      object Lbl_ForeGround: TLabel
        Left = 8
        Top = 80
        Width = 120
        Height = 14
        Caption = 'Foreground color'
      end
      object Cmb_ForeGround: TColorBox
        Left = 8
        Top = 96
        Width = 81
        Height = 22
        Style = csOwnerDrawFixed
        ItemHeight = 16
        Items.Strings = (
          '1'
          '2'
          '3'
          '4'
          '5'
          '6'
          '7'
          '8'
          '9'
          '10'
          '11'
          '12'
          '13'
          '14'
          '15'
          '16')
        TabOrder = 1
      end
    end
    object TPage
      Left = 0
      Top = 0
      Caption = 'Shapes'
      object spdbtn_Rect: TSpeedButton
        Left = 8
        Top = 12
        Width = 90
        Height = 25
        GroupIndex = 1
        Down = True
        Caption = 'Rectangle'
      end
      object SpdBtn_Ellipse: TSpeedButton
        Left = 8
        Top = 48
        Width = 90
        Height = 25
        GroupIndex = 1
        Caption = 'Ellipse'
      end
      object Shp_rect: TShape
        Left = 112
        Top = 16
        Width = 40
        Height = 17
      end
      object Shp_circle: TShape
        Left = 112
        Top = 52
        Width = 40
        Height = 17
        Shape = stEllipse
      end
    end
  end
  object OKBtn: TBitBtn
    Left = 182
    Top = 8
    Width = 62
    Height = 27
    TabOrder = 1
    OnClick = OKBtnClick
    Kind = bkOK
  end
  object CancelBtn: TBitBtn
    Left = 182
    Top = 42
    Width = 62
    Height = 27
    TabOrder = 2
    Kind = bkCancel
  end
  object TabSet: TTabSet
    Left = 0
    Top = 127
    Width = 248
    Height = 21
    BackgroundColor = clAqua
    Tabs.Strings = (
      'Dimensions'
      'Frame and colors'
      'Shapes')
    TabIndex = 0
    OnChange = TabSetChange
  end
end
