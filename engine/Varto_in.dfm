object InputReport: TInputReport
  ActiveControl = Edt_input
  BorderStyle = bsDialog
  Caption = 'DialogBox'
  ClientHeight = 85
  ClientWidth = 317
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold]
  Position = poScreenCenter
  object lbl_Text: TLabel
    Left = 16
    Top = 8
    Width = 37
    Height = 14
    Caption = 'Value ?'
    Font.Color = clBlack
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Edt_input: TEdit
    Left = 16
    Top = 28
    Width = 297
    Height = 21
    Font.Color = clBlack
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    TabOrder = 0
  end
  object OKBtn: TBitBtn
    Left = 152
    Top = 52
    Width = 77
    Height = 27
    TabOrder = 1
    Kind = bkOK
  end
  object CancelBtn: TBitBtn
    Left = 236
    Top = 52
    Width = 77
    Height = 27
    TabOrder = 2
    Kind = bkCancel
  end
end
