#pragma once
// Relays wallet requests that inscription frames post to the document to the
// page's wallet provider, for as long as the bridge lives.

namespace velkor::viewer {

class WalletBridge {
 public:
  WalletBridge();   // installs
  ~WalletBridge();  // removes
  WalletBridge(const WalletBridge&) = delete;
  WalletBridge& operator=(const WalletBridge&) = delete;

 private:
  [[maybe_unused]] int listener_ = 0;  // the page listener of the web build; natively there is none
};

}  // namespace velkor::viewer
