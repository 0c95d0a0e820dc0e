#pragma once
// Reading a small file the program keeps for itself (POSIX). Whatever sits in its place is not trusted to be
// one: a link is not followed, a FIFO or device is not waited on, and a large file is not read.

#include <cstddef>
#include <optional>
#include <string>

namespace velkor {

// The whole contents of the regular file at `path` when it holds at most `max_bytes`; none for anything else
// (missing, a link, not a regular file, larger, unreadable).
std::optional<std::string> read_small_file(const std::string& path, std::size_t max_bytes);

}  // namespace velkor
