// Places 5,000 labels in a design window with the label tool, selects them
// all, drags them with the mouse and prints what each step took: the drag's
// moves draw only the outline, the release moves every object once.
// Build and run, with a Windows directory and a private run folder of its own:
//   cmake --build build --target bench_designer && D=$(mktemp -d) && mkdir -m 700 $D/run &&
//   QT_QPA_PLATFORM=offscreen VARTO_WINDIR=$D XDG_RUNTIME_DIR=$D/run build/bench/bench_designer
//
// With "files" it writes a report of OBJECTS objects (bands, labels, data
// fields, memos, shapes, a few pictures) with the report-file writer, then
// opens it through File > Open and File > Import and saves it in both forms,
// as the frame does, and prints the median of a few runs of each step and
// the peak memory. The files stay in FOLDER when one is given:
//   ... build/bench/bench_designer files [OBJECTS] [FOLDER]

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "designer/F_mdi.h"
#include "designer/F_report.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Responder.h"
#include "platform/system/System.h"
#include "samples/ReportWriter.h"

namespace {
using Clock = std::chrono::steady_clock;
double ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

long PeakMb() {
  rusage U{};
  getrusage(RUSAGE_SELF, &U);
  return U.ru_maxrss / 1024;
}

// Objects objects in bands of 50 down the surface, as densely at every count
// (a window shows as many whatever the count): each band a bar and two rows of
// labels, data fields, memos, rectangles, lines and, in every twentieth band,
// a picture. Up to 30,000 objects fit in the surface's coordinates.
void WriteDesignReport(const std::string& Path, bool AsText, int Objects) {
  TComponent Owner(nullptr);
  reportwriter::TLayout L(&Owner);
  L.Def->MainSourceName = "Source";
  const int PerBand = 50, Pitch = 54;
  for (int I = 0; I < Objects; ++I) {
    const int Band = I / PerBand, K = I % PerBand;
    const auto Top = Integer(Band * Pitch);
    const auto X = Integer(10 + K % 25 * 40), Y = Integer(Top + 16 + K / 25 * 19);
    if (K == 0) {
      L.Band(Integer(Band + 1), Integer(Band % 10), Top);
    } else if (K < 20) {
      L.Label("Label " + std::to_string(I), X, Y, 38);
    } else if (K < 35) {
      L.Field("Field" + std::to_string(K), "Source", X, Y, 38, "N//#,##0.00");
    } else if (K < 40) {
      auto* M = L.Place<TxVartoMemo>(X, Y, 38, 19);
      M->Lines()->Add("Memo " + std::to_string(I));
      M->Lines()->Add("[Field1;N//0.00]");
    } else if (K < 44) {
      L.Place<TVartoRectangle>(X, Y, 38, 19);
    } else if (K < 48 || Band % 20 != 0) {
      L.Place<TVartoLine>(X, Y, 38, 1);
    } else {
      auto* Image = L.Place<TVartoImage>(X, Y, 38, 19);
      TBitmap* Bitmap = Image->Picture()->Bitmap();
      Bitmap->SetSize(64, 32);
      Bitmap->Canvas()->Brush()->SetColor(TColor(0x00C0FF));
      Bitmap->Canvas()->FillRect(TRect{0, 0, 64, 32});
    }
  }
  auto* S = new TReplaceFileStream(Path);
  WriteReportFile(S, reportwriter::ContentOf(L.Def), AsText);
  S->Commit();
  S->Free();
}

double Median(std::vector<double> Runs) {
  std::sort(Runs.begin(), Runs.end());
  return Runs[Runs.size() / 2];
}

// Opens Path as File > Open (or Import) does, saves it back in both forms,
// closes the window; Runs times over, printing the median of each step.
int RunFiles(int Objects, const char* Folder) {
  std::string Dir;
  if (Folder) {
    Dir = Folder;
    std::filesystem::create_directories(Dir);
  } else {
    std::string Pattern = std::filesystem::temp_directory_path() / "bench_designer.XXXXXX";
    if (!mkdtemp(Pattern.data())) return 1;
    Dir = Pattern;
  }
  const std::string Binary = Dir + "/report.rpt", Text = Dir + "/report.txt";
  auto W0 = Clock::now();
  WriteDesignReport(Binary, false, Objects);
  WriteDesignReport(Text, true, Objects);
  std::printf("report written:   %d objects, %ju bytes (text %ju) in %.0f ms\n", Objects,
              std::uintmax_t(std::filesystem::file_size(Binary)),
              std::uintmax_t(std::filesystem::file_size(Text)), ms(W0, Clock::now()));
  const int Runs = 5;
  // Per form: the whole open, and the part that shows the objects read.
  std::vector<double> Open[2], Shown[2], Save, Export, Close;
  int Read = 0;
  auto Time = [](std::vector<double>& Into, const std::function<void()>& Step) {
    auto T0 = Clock::now();
    Step();
    Into.push_back(ms(T0, Clock::now()));
  };
  for (int Run = 0; Run < Runs; ++Run) {
    for (bool AsText : {false, true}) {
      Tfrm_Report* Window = nullptr;
      auto T0 = Clock::now();
      {
        TResponder R;
        R.File(AsText ? Text : Binary);
        if (AsText)
          Frm_Mdi->Mnu_ImportClick(Frm_Mdi->Mnu_Import);
        else
          Frm_Mdi->mnu_OpenClick(Frm_Mdi->mnu_Open);
        R.Finish();
        Window = LastReportWindow;
      }
      Time(Shown[AsText], [&] {
        Window->Repaint();
        Application->ProcessMessages();
      });
      Open[AsText].push_back(ms(T0, Clock::now()));
      Read = Window->ObjectList->Count();
      Time(Save, [&] { Frm_Mdi->SaveReportFile(Window, Dir + "/saved.rpt", true, false); });
      Time(Export, [&] { Frm_Mdi->SaveReportFile(Window, Dir + "/saved.txt", false, true); });
      Time(Close, [&] {
        Window->Free();
        Application->ProcessMessages();
      });
    }
  }
  std::printf("open (binary):    %d objects in %.0f ms, of which shown in %.0f ms\n", Read,
              Median(Open[0]), Median(Shown[0]));
  std::printf("import (text):    %d objects in %.0f ms, of which shown in %.0f ms\n", Read,
              Median(Open[1]), Median(Shown[1]));
  std::printf("save (binary):    %.0f ms, %ju bytes\n", Median(Save),
              std::uintmax_t(std::filesystem::file_size(Dir + "/saved.rpt")));
  std::printf("export (text):    %.0f ms, %ju bytes\n", Median(Export),
              std::uintmax_t(std::filesystem::file_size(Dir + "/saved.txt")));
  std::printf("close:            %.0f ms\n", Median(Close));
  std::printf("peak memory:      %ld MB (medians of %d runs)\n", PeakMb(), Runs);
  if (!Folder) std::filesystem::remove_all(Dir);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  InstallSystemServices();
  InitDialogs();
  Application->Initialize();
  Application->CreateForm(Frm_Mdi);
  Application->MainForm()->Show();
  if (argc > 1 && std::strcmp(argv[1], "files") == 0) {
    const int Status = RunFiles(std::clamp(argc > 2 ? std::atoi(argv[2]) : 10000, 50, 30000),
                                argc > 3 ? argv[3] : nullptr);
    AppClosing = true;
    Halt(Status);
  }
  Frm_Mdi->mnu_NewClick(Frm_Mdi->mnu_New);
  Tfrm_Report* Window = LastReportWindow;
  Window->SetBounds(0, 0, 1000, 700);
  if (GridEnabled) Frm_Mdi->Mnu_GridClick(Frm_Mdi->Mnu_Grid);
  Application->ProcessMessages();

  const int N = 5000;
  auto T0 = Clock::now();
  for (int I = 0; I < N; ++I) {
    Frm_Mdi->btnspd_LabelClick(Frm_Mdi->btnspd_Label);
    Window->FormMouseDown(Window, mbLeft, TShiftState(), Integer(10 + I % 50 * 38),
                          Integer(30 + I / 50 * 19));
  }
  Application->ProcessMessages();
  auto T1 = Clock::now();

  Frm_Mdi->Mnu_AllClick(Frm_Mdi->Mnu_All);
  Application->ProcessMessages();
  auto T2 = Clock::now();

  // Press on the first label, move 200 times, release.
  const TControl* First = static_cast<TControl*>(Window->ObjectList->First());
  const Integer X = Integer(First->Left() + 3), Y = Integer(First->Top() + 3);
  DeliverMouseInput(Window, WM_LBUTTONDOWN, MK_LBUTTON, X, Y);
  std::vector<double> Moves;
  for (int I = 1; I <= 200; ++I) {
    auto M0 = Clock::now();
    DeliverMouseInput(Window, WM_MOUSEMOVE, MK_LBUTTON, Integer(X + I / 4), Integer(Y + I / 8));
    Moves.push_back(ms(M0, Clock::now()));
  }
  auto T3 = Clock::now();
  DeliverMouseInput(Window, WM_LBUTTONUP, 0, Integer(X + 50), Integer(Y + 25));
  auto T4 = Clock::now();
  Application->ProcessMessages();
  auto T5 = Clock::now();

  std::sort(Moves.begin(), Moves.end());
  double Sum = 0;
  for (double M : Moves) Sum += M;
  std::printf("objects placed:   %d in %.0f ms (%.3f ms each)\n", Window->ObjectList->Count(),
              ms(T0, T1), ms(T0, T1) / N);
  std::printf("select all:       %d selected in %.0f ms\n", Window->StretchHandle->ChildCount(),
              ms(T1, T2));
  std::printf("drag moves:       %zu, mean %.3f ms, median %.3f ms, max %.3f ms\n", Moves.size(),
              Sum / double(Moves.size()), Moves[Moves.size() / 2], Moves.back());
  std::printf("release:          all moved in %.0f ms, repainted in %.0f ms more\n", ms(T3, T4),
              ms(T4, T5));
  std::printf("first label now at %d,%d (from %d,%d)\n", First->Left(), First->Top(), X - 3, Y - 3);
  AppClosing = true;
  Halt(0);
}
