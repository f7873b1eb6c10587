object LoginDialog : TLoginDialog BorderStyle = bsDialog Caption = 'Database Login' ClientHeight =
                         136 ClientWidth = 288 Font.Height = -11 Font.Name =
                             'MS Sans Serif' Position = poScreenCenter object DatabaseLabel
    : TLabel Left = 12 Top = 14 Width = 80 Height = 13 Caption = 'Database:' end object DatabaseName
    : TLabel Left = 96 Top = 14 Width = 180 Height = 13 AutoSize = False Font.Height =
          -11 Font.Name = 'MS Sans Serif' Font.Style = [fsBold] ParentFont =
              False end object UserNameLabel
    : TLabel Left = 12 Top = 42 Width = 80 Height = 13 Caption = '&User Name:' FocusControl =
          UserName end object UserName : TEdit Left = 96 Top = 38 Width = 180 Height = 21 TabOrder =
                                             0 end object PasswordLabel
    : TLabel Left = 12 Top = 70 Width = 80 Height = 13 Caption = '&Password:' FocusControl =
          Password end object Password : TEdit Left = 96 Top = 66 Width = 180 Height =
                                             21 PasswordChar = '*' TabOrder = 1 end object OKButton
    : TBitBtn Left = 116 Top = 100 Width = 77 Height = 27 TabOrder = 2 Kind =
          bkOK end object CancelButton : TBitBtn Left = 199 Top = 100 Width = 77 Height =
                                             27 TabOrder = 3 Kind = bkCancel end end
