/*
 * Builds the sentence about a restart from its cause and the input, if one was shown, and packs it
 * with the view's state for the new document. The caller decides whether the restart counts as
 * repeated; no time is measured here.
 */
#include "portable/restart_notice.h"

#include "common/shown_text.h"

namespace velkor {
namespace {

// The input may come from any program of the session: it is shown, never read as part of the sentence.
std::string first_sentence(RestartCause cause, const std::optional<std::string>& given) {
  std::optional<std::string> input;
  if (given) input = isolated_text(*given);
  switch (cause) {
    case RestartCause::Unresponsive:
      return input ? "The content of " + *input + " stopped responding and was stopped."
                   : "The view stopped responding and was restarted.";
    case RestartCause::Memory:
      return input ? "The content of " + *input + " used too much memory and was stopped."
                   : "The view used too much memory and was restarted.";
    // This sentence leaves the input out even when one is known.
    case RestartCause::Unexpected: return "The view stopped unexpectedly and was restarted.";
  }
  // Reached only if `cause` holds a value outside the enumeration; the text is then empty.
  return {};
}

}  // namespace

std::string restart_notice_text(const RestartNotice& notice) {
  std::string text = first_sentence(notice.cause, notice.view.input);
  if (notice.repeated) text += " It happened again within 10 seconds of the last restart.";
  return text;
}

protocol::Restart restart_record(const RestartNotice& notice) {
  // The input goes along as it was given, while the sentence carries its isolated form.
  return {restart_notice_text(notice), notice.view.input, notice.view.infoShown};
}

}  // namespace velkor
