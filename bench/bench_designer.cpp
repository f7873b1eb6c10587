// Places 5,000 labels in a design window with the label tool, selects them
// all, drags them with the mouse and prints what each step took: the drag's
// moves draw only the outline, the release moves every object once.
// Build and run, with a Windows directory and a private run folder of its own:
//   cmake --build build --target bench_designer && D=$(mktemp -d) && mkdir -m 700 $D/run &&
//   QT_QPA_PLATFORM=offscreen VARTO_WINDIR=$D XDG_RUNTIME_DIR=$D/run build/bench/bench_designer

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "designer/F_mdi.h"
#include "designer/F_report.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/System.h"

namespace {
using Clock = std::chrono::steady_clock;
double ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}
}  // namespace

int main() {
  InstallSystemServices();
  InitDialogs();
  Application->Initialize();
  Application->CreateForm(Frm_Mdi);
  Application->MainForm()->Show();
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
