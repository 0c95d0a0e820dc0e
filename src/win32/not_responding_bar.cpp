/*
 * Draws a native strip with a message and two buttons and reports the pressed one through chosen_.
 * A choice arrives in two ways: a click comes to procedure as WM_COMMAND, and a key caught
 * elsewhere comes through press; both look it up in the same button table. The bar is created
 * hidden and its children have no size, so the owner has to call place as well as show. If
 * creation fails, bar_ stays null and the public methods do nothing or report not shown.
 */
#include "win32/not_responding_bar.h"

namespace velkor::win32 {
namespace {

constexpr const wchar_t* bar_class = L"velkor.not-responding";

// `id` comes back in the low word of WM_COMMAND. `key` is a virtual-key code, which for a letter
// equals its capital ASCII character, so it must be written in upper case.
struct BarButton {
  int id;
  const wchar_t* label;  // its underlined letter is `key`
  UINT key;
  NotRespondingChoice choice;
};
// The constructor takes stop_ from entry 0 and wait_ from entry 1, so the order matters.
constexpr BarButton buttons[] = {
    {1, L"&Stop it", 'S', NotRespondingChoice::Stop},
    {2, L"&Wait", 'W', NotRespondingChoice::Wait},
};
// In logical pixels.
constexpr int bar_height = 40;
constexpr int button_width = 88;
constexpr int button_height = 28;
constexpr int gap = 8;

// 96 DPI is a scale of 100%: a logical 40 gives 40 pixels at 96 DPI and 40 * 144 / 96 = 60 at 144
// DPI.
int scaled(HWND window, int logical) { return MulDiv(logical, static_cast<int>(GetDpiForWindow(window)), 96); }

void register_class() {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = GetSysColorBrush(COLOR_INFOBK);
  window_class.lpszClassName = bar_class;
  RegisterClassExW(&window_class);  // fails harmlessly when a bar was made before
}

HWND child(HWND parent, const wchar_t* kind, const wchar_t* text, DWORD style, int id) {
  // For a child window the menu argument carries the control's id. The size is zero until place
  // sets it.
  HWND made = CreateWindowExW(0, kind, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
  return made;
}

}  // namespace

NotRespondingBar::NotRespondingBar(HWND parent, std::function<void(NotRespondingChoice)> chosen)
    : chosen_(std::move(chosen)) {
  register_class();
  bar_ = CreateWindowExW(0, bar_class, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
  if (!bar_) return;
  SetWindowLongPtrW(bar_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The class starts with DefWindowProcW and the bar's own procedure is put in only after the user
  // data points to this object. It must be in place before the buttons can be clicked.
  SetWindowLongPtrW(bar_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
  text_ = child(bar_, L"STATIC", L"The content on screen is not responding.", SS_LEFT | SS_CENTERIMAGE, 0);
  stop_ = child(bar_, L"BUTTON", buttons[0].label, BS_PUSHBUTTON | WS_TABSTOP, buttons[0].id);
  wait_ = child(bar_, L"BUTTON", buttons[1].label, BS_PUSHBUTTON | WS_TABSTOP, buttons[1].id);
}

NotRespondingBar::~NotRespondingBar() {
  if (bar_) DestroyWindow(bar_);
}

void NotRespondingBar::show(bool shown) {
  // SW_SHOWNA shows the bar without activating it.
  if (bar_) ShowWindow(bar_, shown ? SW_SHOWNA : SW_HIDE);
}

bool NotRespondingBar::press(UINT key) {
  if (!shown()) return false;
  for (const BarButton& button : buttons) {
    if (button.key == key) {
      chosen_(button.choice);
      return true;
    }
  }
  return false;
}

// IsWindowVisible also looks at the parents, so the bar counts as not shown while the window
// around it is hidden.
bool NotRespondingBar::shown() const { return bar_ && IsWindowVisible(bar_); }

int NotRespondingBar::height() const { return shown() ? scaled(bar_, bar_height) : 0; }

// Lays out from the right edge and works while the bar is hidden, because it scales bar_height
// itself instead of asking height(). At 96 DPI and a width of 800, the buttons sit at y = (40 -
// 28) / 2 = 6, Wait at x = 800 - 8 - 88 = 704 and Stop at x = 800 - 2 * 96 = 608. The text gets
// 800 - 24 - 176 = 600 pixels from x = 8 and so ends where Stop begins.
void NotRespondingBar::place(const RECT& client) {
  if (!bar_) return;
  int width = client.right - client.left;
  int height = scaled(bar_, bar_height);
  int button = scaled(bar_, button_width);
  int button_top = (height - scaled(bar_, button_height)) / 2;
  int space = scaled(bar_, gap);
  MoveWindow(bar_, client.left, client.top, width, height, TRUE);
  MoveWindow(wait_, width - space - button, button_top, button, scaled(bar_, button_height), TRUE);
  MoveWindow(stop_, width - 2 * (space + button), button_top, button, scaled(bar_, button_height), TRUE);
  // Below 200 pixels at 96 DPI the gaps and buttons use up the whole width; the clamp keeps the
  // text's width from going negative.
  MoveWindow(text_, space, 0, std::max(0, width - 3 * space - 2 * button), height, TRUE);
}

LRESULT CALLBACK NotRespondingBar::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* bar = reinterpret_cast<NotRespondingBar*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED && bar) {
    for (const BarButton& button : buttons) {
      if (LOWORD(wparam) == button.id) bar->chosen_(button.choice);
    }
    return 0;
  }
  if (message == WM_CTLCOLORSTATIC) {
    // A static control asks its parent for colours. The transparent mode lets the returned brush
    // show behind the letters; it is a system brush and must not be deleted.
    SetBkMode(reinterpret_cast<HDC>(wparam), TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_INFOBK));
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace velkor::win32
