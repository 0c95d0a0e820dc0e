#include "viewer/wallet_bridge.h"

// Natively there are no frames to relay for.
namespace velkor::viewer {

WalletBridge::WalletBridge() = default;
WalletBridge::~WalletBridge() = default;

}  // namespace velkor::viewer
