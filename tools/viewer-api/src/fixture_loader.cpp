/*
 * Fills a FixtureSet from a folder in a fixed order: inscription files, output files, resolve
 * inputs, then the builders, and last a check that the aliases lead somewhere. Inscription and
 * output files share load_record_file, which looks up each JSON member in a table to learn its
 * resource and how its value is read. The first fault stops the load and travels up as an error,
 * so a caller gets a whole set or none.
 */
#include "fixture_loader.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "fixture_builders.h"
#include "fixture_values.h"
#include "inscription_content.h"
#include "inscription_defaults.h"

namespace velkor::viewer_api {
namespace {

namespace fs = std::filesystem;

// A content document is also shown by a generated frame (inscription_content.h).
enum class Form { Record, Document, Content };

// Ties a member name in a fixture file to the resource it answers and to how its value becomes a
// reply: a Record is served as the JSON written in the file, while the other two forms are read by
// read_document.
struct Member {
  std::string_view name;
  Resource resource;
  Form form;
};

// "raw" and "content" both answer Raw; they differ in form, and only "content" goes through
// add_inscription_content.
constexpr Member inscription_members[] = {
    {"info", Resource::ContentInfo, Form::Record},
    {"spec", Resource::ContentSpec, Form::Record},
    {"composition", Resource::ContentComposition, Form::Record},
    {"summary", Resource::ContentSummary, Form::Record},
    {"collectionMeta", Resource::CollectionMeta, Form::Record},
    {"frame", Resource::Frame, Form::Document},
    {"raw", Resource::Raw, Form::Document},
    {"base", Resource::Base, Form::Document},
    {"content", Resource::Raw, Form::Content},
    {"children", Resource::Children, Form::Record},
};

constexpr Member output_members[] = {
    {"output", Resource::Output, Form::Record},
    {"offsets", Resource::ContentOffsets, Form::Record},
};

Error in_file(const fs::path& file, const std::string& message) { return Error{file.string() + ": " + message}; }

// The folder's *.json files in name order, so a fault is reported the same way on every run.
std::vector<fs::path> json_files(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty iteration instead of an
  // exception, so inscriptions, outputs and resolve are each optional.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no set order, hence the sort.
  std::sort(files.begin(), files.end());
  return files;
}

// The pointer leads into the caller's table, and null means the name is not in it.
const Member* member_named(std::span<const Member> members, std::string_view name) {
  const auto found = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.name == name; });
  return found == members.end() ? nullptr : &*found;
}

// One inscription or output file: its members, then its `overrides` of the same names.
Status load_record_file(const fs::path& file, const std::string& key, std::span<const Member> members,
                        const fs::path& dir, FixtureSet& fixtures) {
  const Json record = TRY(read_json_file(file));
  if (!record.is_object()) return in_file(file, "must hold an object");

  for (const auto& [name, value] : record.items()) {
    // Left for the second loop, since its values are full replies and not plain members.
    if (name == "overrides") continue;
    const Member* member = member_named(members, name);
    if (!member) return in_file(file, "unknown member \"" + name + "\"");
    // The explicit ErrorOr gives both branches one type; a record cannot fail here, a document
    // can.
    auto reply = member->form == Form::Record ? ErrorOr<Reply>(json_reply(200, value)) : read_document(value, dir);
    if (!reply.ok()) return in_file(file, name + ": " + reply.error().message);
    auto clash = member->form == Form::Content ? add_inscription_content(fixtures, key, std::move(reply.value()))
                                               : fixtures.add(member->resource, key, std::move(reply.value()));
    if (!clash) return in_file(file, clash.error().message);
  }

  // A file without overrides gets an empty object, and the loop below does nothing.
  const Json overrides = record.value("overrides", Json::object());
  if (!overrides.is_object()) return in_file(file, "\"overrides\" must be an object");
  for (const auto& [name, value] : overrides.items()) {
    const Member* member = member_named(members, name);
    if (!member) return in_file(file, "unknown override \"" + name + "\"");
    // An override is read in reply form, so it can describe an answer other than the plain 200
    // that a record gets.
    auto reply = read_reply(value);
    if (!reply.ok()) return in_file(file, "overrides." + name + ": " + reply.error().message);
    // Since add refuses a second answer, a member given both above and in overrides is an error:
    // an override stands in place of the member and does not replace it. The form is ignored here,
    // so an override of "content" is stored as a plain Raw reply.
    if (auto clash = fixtures.add(member->resource, key, std::move(reply.value())); !clash) {
      return in_file(file, clash.error().message);
    }
  }
  return success();
}

Status load_inscriptions(const fs::path& dir, FixtureSet& fixtures) {
  for (const auto& file : json_files(dir / "inscriptions")) {
    // The file name without .json is the inscription id, and each answer in the file is keyed by
    // it.
    const std::string id = file.stem().string();
    TRY(load_record_file(file, id, inscription_members, dir, fixtures));
    // Runs after the file's own members and overrides are in the set.
    add_default_content(fixtures, id);
  }
  return success();
}

// outputs/<txid>_<vout>.json holds the output <txid>:<vout>; file names cannot carry the colon.
Status load_outputs(const fs::path& dir, FixtureSet& fixtures) {
  for (const auto& file : json_files(dir / "outputs")) {
    std::string output = file.stem().string();
    // Searches from the end, so the last underscore becomes the colon: "ab12_0.json" is the output
    // "ab12:0".
    const auto mark = output.rfind('_');
    if (mark == std::string::npos) return in_file(file, "name output files <txid>_<vout>.json");
    output[mark] = ':';
    TRY(load_record_file(file, output, output_members, dir, fixtures));
  }
  return success();
}

// resolve/*.json: input → reply form, or {"sameAs": other input}.
Status load_resolve_inputs(const fs::path& dir, FixtureSet& fixtures) {
  for (const auto& file : json_files(dir / "resolve")) {
    const Json loaded = TRY(read_json_file(file));
    if (!loaded.is_object()) return in_file(file, "must map inputs to replies");
    for (const auto& [input, entry] : loaded.items()) {
      // Only an object with "sameAs" and nothing else is an alias; with any other member beside
      // it, the entry is read as a reply.
      const bool alias = entry.is_object() && entry.size() == 1 && entry.contains("sameAs");
      if (alias && !entry["sameAs"].is_string()) return in_file(file, input + ": \"sameAs\" must be a text");
      Status clash = success();
      if (alias) {
        // The target need not exist yet. It may come from a later file or a builder, so it is
        // checked once at the end of load_fixtures.
        clash = fixtures.add_alias(Resource::Resolve, input, entry["sameAs"].get<std::string>());
      } else {
        auto reply = read_reply(entry);
        if (!reply.ok()) return in_file(file, input + ": " + reply.error().message);
        clash = fixtures.add(Resource::Resolve, input, std::move(reply.value()));
      }
      if (!clash) return in_file(file, clash.error().message);
    }
  }
  return success();
}

}  // namespace

ErrorOr<FixtureSet> load_fixtures(const fs::path& dir) {
  if (!fs::is_directory(dir)) return Error{"no fixtures folder at " + dir.string()};
  FixtureSet fixtures;
  // The three loaders share one signature, and TRY leaves at the first that fails.
  for (auto* load : {load_inscriptions, load_outputs, load_resolve_inputs}) {
    TRY(load(dir, fixtures));
  }
  // Builder errors carry no file name, so the builder's name is put in front.
  for (const FixtureBuilder& builder : fixture_builders()) {
    if (auto built = builder.build(fixtures, dir); !built) {
      return Error{"builder " + std::string(builder.name) + ": " + built.error().message};
    }
  }
  // Has to stay after the builders: an alias may point at an answer that one of them adds, and an
  // earlier check would reject it.
  TRY(fixtures.broken_alias());
  return fixtures;
}

}  // namespace velkor::viewer_api
