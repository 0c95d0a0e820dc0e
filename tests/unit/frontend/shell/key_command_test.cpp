/*
 * Checks the mapping from a key press, with its modifiers and text-field flag, to a viewer
 * command. The tests cover the bound combinations, near misses that must give None, and presses
 * made inside a text field.
 */
#include "shell/key_command.h"

#include <gtest/gtest.h>

using velkor::platform::KeyPress;
using velkor::shell::key_command;
using velkor::shell::KeyCommand;

namespace {

KeyPress plain(std::string key) { return {.key = std::move(key)}; }
// The key is passed as the keyboard reports it, so a letter pressed with shift has to be given in
// upper case.
KeyPress ctrl(std::string key, bool shift = false) { return {.key = std::move(key), .ctrl = true, .shift = shift}; }
KeyPress alt(std::string key) { return {.key = std::move(key), .alt = true}; }

}  // namespace

TEST(KeyCommand, MapsEveryBoundKey) {
  const std::vector<std::pair<KeyPress, KeyCommand>> cases = {
      {plain("/"), KeyCommand::FocusSearch},
      {ctrl("l"), KeyCommand::FocusSearch},
      {ctrl("L"), KeyCommand::FocusSearch},  // caps lock
      {plain("Escape"), KeyCommand::Escape},
      {plain("ArrowLeft"), KeyCommand::StepPrevious},
      {plain("ArrowRight"), KeyCommand::StepNext},
      {alt("ArrowLeft"), KeyCommand::HistoryBack},
      {alt("ArrowRight"), KeyCommand::HistoryForward},
      {plain("["), KeyCommand::NumberPrevious},
      {plain("]"), KeyCommand::NumberNext},
      {plain("F11"), KeyCommand::ToggleFullscreen},
      {ctrl("i"), KeyCommand::ToggleInfo},
      {plain("F5"), KeyCommand::Reload},
      {ctrl("r"), KeyCommand::Reload},
      {{.key = "?", .shift = true}, KeyCommand::ShowHelp},
      {ctrl("s"), KeyCommand::SavePicture},
      {ctrl("C", true), KeyCommand::CopyPicture},
  };
  for (const auto& [press, command] : cases) {
    SCOPED_TRACE(press.key);
    EXPECT_EQ(key_command(press), command);
  }
}

TEST(KeyCommand, LeavesOtherKeysAndCombinationsAlone) {
  // Most of these are a bound key with one modifier too many or too few, which must not fall back
  // to the plain binding.
  const std::vector<KeyPress> cases = {
      plain("a"),
      plain("Enter"),
      ctrl("c"),  // copying text stays the browser's
      ctrl("s", true),
      alt("s"),
      {.key = "ArrowLeft", .ctrl = true},
      {.key = "ArrowLeft", .shift = false, .meta = true},
      {.key = "/", .ctrl = true, .alt = true},
  };
  for (const auto& press : cases) {
    SCOPED_TRACE(press.key);
    EXPECT_EQ(key_command(press), KeyCommand::None);
  }
}

TEST(KeyCommand, TextFieldsKeepTheirKeysButEscape) {
  // Each of these is bound outside a text field, so None can only come from the flag.
  for (const char* key : {"/", "ArrowLeft", "[", "F5", "?"}) {
    EXPECT_EQ(key_command({.key = key, .in_text_field = true}), KeyCommand::None) << key;
  }
  EXPECT_EQ(key_command({.key = "s", .ctrl = true, .in_text_field = true}), KeyCommand::None);
  EXPECT_EQ(key_command({.key = "Escape", .in_text_field = true}), KeyCommand::Escape);
}
