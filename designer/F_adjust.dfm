object Frm_Ajust: TFrm_Ajust
  BorderStyle = bsDialog
  Caption = 'Size controls'
  ClientHeight = 181
  ClientWidth = 362
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Position = poScreenCenter
  object GroupBox1: TGroupBox
    Left = 8
    Top = 8
    Width = 169
    Height = 129
    Caption = 'Width'
    TabOrder = 0
    object R_L1: TRadioButton
      Left = 12
      Top = 20
      Width = 145
      Height = 17
      Caption = 'No change'
      Checked = True
      TabOrder = 0
      OnClick = R_L1Click
    end
    object R_L2: TRadioButton
      Left = 12
      Top = 42
      Width = 145
      Height = 17
      Caption = 'Shrink to smallest'
      TabOrder = 1
      OnClick = R_L2Click
    end
    object R_L3: TRadioButton
      Left = 12
      Top = 64
      Width = 145
      Height = 17
      Caption = 'Grow to largest'
      TabOrder = 2
      OnClick = R_L3Click
    end
    object R_L4: TRadioButton
      Left = 12
      Top = 86
      Width = 65
      Height = 17
      Caption = 'Width'
      TabOrder = 3
      OnClick = R_L4Click
    end
    object Edt_Width: TEdit
      Left = 80
      Top = 84
      Width = 77
      Height = 21
      Enabled = False
      TabOrder = 4
    end
  end
  object GroupBox2: TGroupBox
    Left = 185
    Top = 8
    Width = 169
    Height = 129
    Caption = 'Height'
    TabOrder = 1
    object R_H1: TRadioButton
      Left = 12
      Top = 20
      Width = 145
      Height = 17
      Caption = 'No change'
      Checked = True
      TabOrder = 0
      OnClick = R_H1Click
    end
    object R_H2: TRadioButton
      Left = 12
      Top = 42
      Width = 145
      Height = 17
      Caption = 'Shrink to smallest'
      TabOrder = 1
      OnClick = R_H2Click
    end
    object R_H3: TRadioButton
      Left = 12
      Top = 64
      Width = 145
      Height = 17
      Caption = 'Grow to largest'
      TabOrder = 2
      OnClick = R_H3Click
    end
    object R_H4: TRadioButton
      Left = 12
      Top = 86
      Width = 65
      Height = 17
      Caption = 'Height'
      TabOrder = 3
      OnClick = R_H4Click
    end
    object Edt_height: TEdit
      Left = 80
      Top = 84
      Width = 77
      Height = 21
      Enabled = False
      TabOrder = 4
    end
  end
  object OKBtn: TBitBtn
    Left = 96
    Top = 146
    Width = 77
    Height = 27
    Caption = '&OK'
    TabOrder = 2
    Kind = bkOK
    OnClick = OKBtnClick
  end
  object CancelBtn: TBitBtn
    Left = 188
    Top = 146
    Width = 77
    Height = 27
    Caption = '&Cancel'
    TabOrder = 3
    Kind = bkCancel
  end
end
