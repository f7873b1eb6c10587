/*
 * Gives each test a fresh temporary folder in place of the Windows directory and reads finished
 * PDFs back through poppler's command-line tools. SetUp points VARTO_WINDIR at the folder and
 * writes a win.ini whose port is a file inside it, so printers read their device from there and
 * print to out_. TearDown deletes the folder with everything the test left in it.
 */
#pragma once
// A Windows directory of its own whose win.ini names a PDF port, and a
// printer that sees no system printers unless a test gives it some.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/printers/Printers.h"

class TTestPrinter : public TPrinter {
 public:
  // Filled in after construction: a virtual call from the base constructor would not reach the
  // overrides below.
  std::vector<std::string> Names;
  std::string Default;

 protected:
  std::vector<std::string> SystemPrinterNames() const override { return Names; }
  std::string SystemDefaultPrinter() const override { return Default; }
};

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/varto-printers-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the template has to be a writable array.
    ASSERT_NE(::mkdtemp(templ), nullptr);
    dir_ = templ;
    out_ = dir_ + "/out.pdf";
    setenv("VARTO_WINDIR", dir_.c_str(), 1);
    WriteDevice("PDF,pdf," + out_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    unsetenv("VARTO_WINDIR");
  }

  void WriteDevice(const std::string& device) {
    // Opening truncates, so each call replaces the device; an empty one leaves the line out.
    std::ofstream ini(dir_ + "/win.ini");
    ini << "[windows]\n";
    if (!device.empty()) ini << "device=" << device << "\n";
  }

  // Every file in the folder but win.ini.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      if (e.path().filename() != "win.ini") names.push_back(e.path().filename().string());
    return names;
  }

  static std::string Run(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> p(::popen(command.c_str(), "r"), ::pclose);
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p.get())) > 0) out.append(buf.data(), n);
    return out;
  }

  static int PdfPages(const std::string& file) {
    std::string info = Run("pdfinfo '" + file + "' 2>/dev/null");
    size_t at = info.find("Pages:");
    // Six skips "Pages:", and atoi skips the blanks after it; -1 means pdfinfo gave no count.
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
  }

  // The first page's size in points.
  static std::pair<double, double> PdfPageSize(const std::string& file) {
    std::string info = Run("pdfinfo '" + file + "' 2>/dev/null");
    size_t at = info.find("Page size:");
    if (at == std::string::npos) return {0, 0};
    double w = 0, h = 0;
    std::sscanf(info.c_str() + at + 10, " %lf x %lf", &w, &h);
    return {w, h};
  }

  static std::string PdfText(const std::string& file, int page) {
    std::string p = std::to_string(page);
    // The lone dash sends the text to standard output.
    return Run("pdftotext -f " + p + " -l " + p + " '" + file + "' - 2>/dev/null");
  }

  std::string dir_;
  std::string out_;
};
