#include "lib/failure_report.h"

#include <windows.h>

#include <string>

#include "lib/app_identity.h"
#include "win32/console_output.h"
#include "win32/wide_text.h"

namespace velkor {

// Started from Explorer, nobody reads the standard error stream.
void report_failure(std::string_view line) {
  if (win32::print(OutputStream::StandardError, line)) return;
  MessageBoxW(nullptr, win32::wide_from_utf8(line).c_str(), win32::wide_from_utf8(app_identity.product_name).c_str(),
              MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace velkor
