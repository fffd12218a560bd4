/*
 * Runs the program under test for the Windows checks. Constructing a Case removes and remakes a
 * work folder with bin and files, copies the program into bin and makes files the current folder,
 * so each relative path a case uses lands in files. Case::run starts the program with inheritable
 * handles: stdin is a file or NUL, and stdout and stderr go to files. It waits for the program to
 * end, then returns its exit status and both outputs. check and cannot_check print FAILED or
 * SKIPPED lines and record them in failed_ and cannot_check_. The file helpers read and write raw
 * bytes in binary mode.
 */
#include "exe_harness.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace cli_exe {
namespace {

// Only stderr goes through this, so cases can match its messages with LF alone whatever line ends
// the program prints.
std::string without_cr(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != '\r') out += c;
  }
  return out;
}

// Deletes depth first, then removes the emptied folder. Skipping "." and ".." avoids endless
// recursion. Attributes are reset first so that read-only files left by a case can be deleted. A
// missing folder makes both calls fail quietly.
void remove_tree(const std::string& folder) {
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = found.cFileName;
      if (name == "." || name == "..") continue;
      const std::string path = folder + "\\" + name;
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        remove_tree(path);
      } else {
        DeleteFileA(path.c_str());
      }
    } while (FindNextFileA(h, &found));
    FindClose(h);
  }
  RemoveDirectoryA(folder.c_str());
}

// The handle is marked inheritable so that CreateProcessA, called with inheritance on, can hand it
// to the program.
HANDLE inheritable(const std::string& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
  return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

Case::Case(const std::string& program, const std::string& work) {
  // Removing the old tree first keeps outputs of an earlier run from passing a case's exists or
  // read checks.
  remove_tree(work);
  make_folder(work);
  make_folder(work + "\\bin");
  make_folder(work + "\\files");
  program_ = work + "\\bin\\ordwell-cli.exe";
  // Without its own folder a case would write where it must not.
  if (!CopyFileA(program.c_str(), program_.c_str(), FALSE) ||
      !SetCurrentDirectoryA((work + "\\files").c_str())) {
    // Without its own folder a case would write where it must not, so setup failure stops the
    // driver.
    std::printf("cannot set up %s for %s\n", work.c_str(), program.c_str());
    std::exit(1);
  }
}

// An argument with a blank or tab, or an empty one, is wrapped in quotes; others go bare. For
// example, {"my *.cfg"} gives "\"prog\" \"my *.cfg\"".
std::string quoted_command_line(const std::string& program, const std::vector<std::string>& args) {
  std::string line = "\"" + program + "\"";
  for (const std::string& arg : args) {
    line += ' ';
    if (arg.find_first_of(" \t") == std::string::npos && !arg.empty()) {
      line += arg;
    } else {
      line += "\"" + arg + "\"";
    }
  }
  return line;
}

Run Case::run(const std::vector<std::string>& args, const std::string& input_file) {
  const std::string out_name = "run-stdout.bin", err_name = "run-stderr.bin";
  // An empty input_file gives the program NUL, an input that ends at once.
  HANDLE in = inheritable(input_file.empty() ? "NUL" : input_file, GENERIC_READ, OPEN_EXISTING);
  // CREATE_ALWAYS empties any capture left from an earlier run.
  HANDLE out = inheritable(out_name, GENERIC_WRITE, CREATE_ALWAYS);
  HANDLE err = inheritable(err_name, GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = in;
  si.hStdOutput = out;
  si.hStdError = err;
  std::string line = quoted_command_line(program_, args);
  PROCESS_INFORMATION pi = {};
  Run result;
  // This value is kept when the program cannot start, so it matches none of the statuses 0 to 2
  // that cases check.
  result.status = 0xFFFFFFFF;
  // The line is passed as a writable buffer because CreateProcessA may change it.
  if (CreateProcessA(program_.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si,
                     &pi)) {
    WaitForSingleObject(pi.hProcess, INFINITE);
    GetExitCodeProcess(pi.hProcess, &result.status);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  // The handles are opened without FILE_SHARE_DELETE, so they are closed before the captures are
  // read and deleted.
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  result.out = read_file(out_name);
  result.err = without_cr(read_file(err_name));
  DeleteFileA(out_name.c_str());
  DeleteFileA(err_name.c_str());
  return result;
}

// A failed check does not end the case: each one is printed and counted, and the case goes on.
void Case::check(bool passed, const std::string& what) {
  if (!passed) {
    ++failed_;
    std::printf("FAILED: %s\n", what.c_str());
  }
}

void Case::cannot_check(const std::string& why) {
  cannot_check_ = true;
  std::printf("SKIPPED: %s\n", why.c_str());
}

// Binary mode writes CR LF and NUL bytes exactly as given.
void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
}

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Parents are made first. The "last > 2" test stops the recursion at a drive prefix such as "C:\",
// so "C:\x" does not try to make "C:". An existing folder makes CreateDirectoryA fail quietly.
void make_folder(const std::string& path) {
  const std::size_t last = path.find_last_of("\\/");
  if (last != std::string::npos && last > 2 && !exists(path.substr(0, last))) {
    make_folder(path.substr(0, last));
  }
  CreateDirectoryA(path.c_str(), nullptr);
}

std::string expected_conversion() {
  // Every line ends in a blank and CR LF; values start in column 20 (binds)
  // and 30 (variables).
  const std::string stars = "// *************************************";
  // Each heading is five lines: a blank line, stars, "// ** " with the title, stars and another
  // blank line.
  auto heading = [&](const std::string& title) {
    return " \r\n" + stars + " \r\n// ** " + title + " \r\n" + stars + " \r\n \r\n";
  };
  std::ostringstream text;
  text << heading("CFG START")
       << "\t// Config created using Ordwell (https://ordwell.example.org/) \r\n \r\n"
       << "\t// Reset Binds \r\n\tunbindall \r\n \r\n"
       << heading("BINDS")
       << "\t// Letters \r\n\tbind\t\"x\"" << std::string(19, ' ') << "\"+attack\" \r\n \r\n \r\n"
       << heading("CONSOLE VARIABLES")
       << "\t// Set cg_ \r\n\tseta\t\"cg_fov\"" << std::string(24, ' ') << "\"90\" \r\n \r\n \r\n"
       << " \r\n \r\n// End Of File \r\n \r\n";
  return text.str();
}

}  // namespace cli_exe
