object Frm_Align: TFrm_Align
  BorderStyle = bsDialog
  Caption = 'Align controls'
  ClientHeight = 157
  ClientWidth = 362
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Position = poScreenCenter
  object OKBtn: TBitBtn
    Left = 96
    Top = 122
    Width = 77
    Height = 27
    Caption = '&OK'
    TabOrder = 0
    Kind = bkOK
  end
  object CancelBtn: TBitBtn
    Left = 188
    Top = 122
    Width = 77
    Height = 27
    Caption = '&Cancel'
    TabOrder = 1
    Kind = bkCancel
  end
  object GroupBox1: TGroupBox
    Left = 8
    Top = 8
    Width = 169
    Height = 105
    Caption = 'Horizontal alignment'
    TabOrder = 2
    object R_H1: TRadioButton
      Left = 12
      Top = 24
      Width = 145
      Height = 17
      Caption = 'No change'
      Checked = True
      TabOrder = 0
    end
    object R_H2: TRadioButton
      Left = 12
      Top = 48
      Width = 145
      Height = 17
      Caption = 'Left sides'
      TabOrder = 1
    end
    object R_H4: TRadioButton
      Left = 12
      Top = 72
      Width = 145
      Height = 17
      Caption = 'Right sides'
      TabOrder = 2
    end
  end
  object GroupBox2: TGroupBox
    Left = 185
    Top = 8
    Width = 169
    Height = 105
    Caption = 'Vertical alignment'
    TabOrder = 3
    object R_V1: TRadioButton
      Left = 12
      Top = 24
      Width = 145
      Height = 17
      Caption = 'No change'
      Checked = True
      TabOrder = 0
    end
    object R_V2: TRadioButton
      Left = 12
      Top = 48
      Width = 145
      Height = 17
      Caption = 'Tops'
      TabOrder = 1
    end
    object R_V4: TRadioButton
      Left = 12
      Top = 72
      Width = 145
      Height = 17
      Caption = 'Bottom'
      TabOrder = 2
    end
  end
end
