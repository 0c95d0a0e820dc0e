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
  int listener_ = 0;
};

}  // namespace velkor::viewer
