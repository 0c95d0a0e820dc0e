/*
 * Writes the line to standard error as given, adding no line break.
 */
#include "lib/failure_report.h"

#include <cstdio>

namespace velkor {

void report_failure(std::string_view line) { std::fwrite(line.data(), 1, line.size(), stderr); }

}  // namespace velkor
