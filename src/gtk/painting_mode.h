#pragma once

namespace velkor::gtk {

// Asks WebKit to paint on the CPU where it has no GPU to paint with (see portable/painting_choice.h). Must
// run before any other thread starts: it sets a variable of this process's environment, which the web
// processes inherit.
void choose_painting_mode();

}  // namespace velkor::gtk
