#pragma once

namespace velkor::gtk {

// Asks WebKit to paint on the CPU where it has no GPU to paint with (see portable/painting_choice.h). Must
// run before the first web process starts, which takes its environment from this one.
void choose_painting_mode();

}  // namespace velkor::gtk
