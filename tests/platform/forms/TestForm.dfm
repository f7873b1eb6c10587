object TestForm: TTestRoot
  Left = 10
  Top = 20
  Width = 300
  Height = 200
  Caption = 'Héllo'
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 60
    Height = 17
    Caption = 'First'
    OnClick = Label1Click
  end
  object Panel1: TPanel
    Left = 100
    Top = 10
    Width = 120
    Height = 80
    TabOrder = 0
    object Shape1: TShape
      Left = 4
      Top = 4
      Width = 20
      Height = 20
      Shape = stEllipse
    end
  end
end
