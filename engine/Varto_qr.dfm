object ReportQR: TReportQR
  Caption = 'ReportQR'
end
