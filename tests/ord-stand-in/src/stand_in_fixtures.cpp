/*
 * Reads a fixture directory into three in-memory maps and builds extra outputs that need no files.
 * Loading goes through inscriptions, then outputs, then content, and that order matters: a
 * repeated content file takes its length from the inscription record read before it. An unreadable
 * file, bad JSON or a failed compression ends the load with an Error passed up through TRY. A
 * generated output is written into the same three maps, in the same shapes as loaded records.
 */
#include "stand_in_fixtures.h"

#include <brotli/encode.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace velkor::ord_stand_in {
namespace {

using Json = nlohmann::json;

ErrorOr<std::string> read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Error{"cannot read " + file.string()};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ErrorOr<std::string> brotli_compressed(const std::string& plain) {
  // The buffer starts at the encoder's worst case. `size` carries the capacity in and the written
  // length out, so without the resize below the content would end in leftover zero bytes.
  std::string compressed(BrotliEncoderMaxCompressedSize(plain.size()), '\0');
  std::size_t size = compressed.size();
  if (!BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, plain.size(),
                             reinterpret_cast<const std::uint8_t*>(plain.data()), &size,
                             reinterpret_cast<std::uint8_t*>(compressed.data()))) {
    return Error{"cannot compress a fixture with brotli"};
  }
  compressed.resize(size);
  return compressed;
}

std::string repeated_to(const std::string& piece, std::size_t size) {
  std::string bytes;
  bytes.reserve(size);
  while (!piece.empty() && bytes.size() < size) bytes += piece;
  // Whole pieces are appended, so the last one may overshoot and is cut here: "abc" repeated to 7
  // bytes grows to 9 and ends as "abcabca". An empty piece skips the loop and gives `size` zero
  // bytes.
  bytes.resize(size);
  return bytes;
}

ErrorOr<Json> read_json(const std::filesystem::path& file) {
  // With exceptions turned off, a syntax error gives a discarded value, which has to be checked
  // before use.
  Json value = Json::parse(TRY(read_file(file)), nullptr, false);
  if (value.is_discarded()) return Error{file.string() + " is not JSON"};
  return value;
}

// Builds 64 hex digits from eight 32-bit words, the same for the same seed. The limit of 9 counts
// the terminator, which the next word overwrites; the last one lands in the 65th byte. Unsigned
// arithmetic wraps around; seed 0 gives 00000000, 00009e37, 00013c6e and so on.
std::string hex_txid(int seed) {
  char text[65] = {};
  for (int i = 0; i < 8; ++i)
    std::snprintf(text + i * 8, 9, "%08x", static_cast<unsigned>(seed * 2654435761u + i * 40503u));
  return text;
}

}  // namespace

std::filesystem::path default_fixtures_dir() { return VELKOR_ORD_STAND_IN_FIXTURES; }

ErrorOr<StandInFixtures> load_stand_in_fixtures(const std::filesystem::path& dir) {
  StandInFixtures fixtures;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "inscriptions", error)) {
    Json record = TRY(read_json(entry.path()));
    // The key comes from the record, not from the file name, and is copied out before the record
    // is moved.
    const std::string id = record.at("id").get<std::string>();
    fixtures.inscriptions[id] = std::move(record);
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir / "outputs", error)) {
    Json record = TRY(read_json(entry.path()));
    const std::string outpoint = record.at("outpoint").get<std::string>();
    fixtures.outputs[outpoint] = std::move(record);
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir / "content", error)) {
    const std::string extension = entry.path().extension().string();
    const bool brotli = extension == ".br";
    const bool repeated = extension == ".repeat";
    // "abc.br" and "abc.repeat" both give the id "abc"; other file names are kept whole, dots
    // included.
    const std::string id = brotli || repeated ? entry.path().stem().string() : entry.path().filename().string();
    std::string bytes = TRY(read_file(entry.path()));
    if (brotli) bytes = TRY(brotli_compressed(bytes));
    if (repeated) bytes = repeated_to(bytes, fixtures.inscriptions[id].value("content_length", std::size_t{0}));
    fixtures.contents[id] = {std::move(bytes), brotli};
  }
  if (error) return Error{"cannot read " + dir.string() + ": " + error.message()};
  return fixtures;
}

std::string add_generated_output(StandInFixtures& fixtures, int count, int seed) {
  const std::string txid = hex_txid(seed);
  const std::string outpoint = txid + ":0";
  Json ids = Json::array();
  for (int i = count - 1; i >= 0; --i) {
    const std::string id = txid + "i" + std::to_string(i);
    ids.push_back(id);
    // Seeds lie 10,000 numbers apart: seed 2 with i = 5 gives 90,020,005. Two seeds share no
    // number as long as count is at most 10,000.
    const int number = 90'000'000 + seed * 10'000 + i;
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"10\" "
        "height=\"10\" fill=\"hsl(" +
        std::to_string(i * 37 % 360) + ",60%,50%)\"/></svg>";
    // With count 3 the satpoint offsets are 2000, 1000 and 0, all inside the output's value of
    // 3000, which each inscription record repeats.
    fixtures.inscriptions[id] = {{"address", "bc1pstandin"},
                                 {"charms", Json::array()},
                                 {"children", Json::array()},
                                 {"content_length", svg.size()},
                                 {"content_type", "image/svg+xml"},
                                 {"effective_content_type", "image/svg+xml"},
                                 {"fee", 300},
                                 {"height", 850'000},
                                 {"id", id},
                                 {"next", nullptr},
                                 {"number", number},
                                 {"parents", Json::array()},
                                 {"previous", nullptr},
                                 {"rune", nullptr},
                                 {"sat", nullptr},
                                 {"satpoint", outpoint + ":" + std::to_string(i * 1000)},
                                 {"timestamp", 1'720'000'000},
                                 {"value", count * 1000}};
    fixtures.contents[id] = {svg, false};
  }
  fixtures.outputs[outpoint] = {{"address", "bc1pstandin"},
                                {"indexed", true},
                                {"inscriptions", ids},
                                {"outpoint", outpoint},
                                {"runes", Json::object()},
                                {"sat_ranges", nullptr},
                                {"script_pubkey", "OP_PUSHNUM_1 OP_PUSHBYTES_32 00"},
                                {"spent", false},
                                {"transaction", txid},
                                {"value", count * 1000}};
  return outpoint;
}

}  // namespace velkor::ord_stand_in
