#pragma once
// The buttons of the bar that says the content on screen is not responding.

namespace velkor {

enum class NotRespondingChoice { Stop, Wait };

}  // namespace velkor
