// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ad_bridge.h"

#include <memory>

#include "platform/host_bridge.h"
#include "platform/log.h"
#include "store/game_data.h"

using namespace platform;

namespace {

void callHost(const char* method) {
  // A host without the method makes the call do nothing.
  HostBridge::Get().callStaticVoidMethod(AD_HOST_CLASS, method, "()V");
}

// Logs every call like the platform's logging host; a request to load is
// answered at once with the failure report, since the desktop shows no ads.
class DesktopAdHost : public LoggingHost {
 public:
  bool callStaticVoidMethod(const std::string& className, const std::string& method,
                            const std::string& signature) override {
    LoggingHost::callStaticVoidMethod(className, method, signature);
    if (method == "loadInterstitialAdJNI")
      HostBridge::Get().invokeNativeMethod("NativeononAdFailedToLoad");
    return true;
  }
};

}  // namespace

extern "C" {

void loadInterstitialAdJNI() {
  callHost("loadInterstitialAdJNI");
}

void fireInterstitialAdJNI() {
  callHost("fireInterstitialAdJNI");
}

void NativeonAdLoaded() {
  log("method call - NativeOnAdLoaded ...from java");
  AppGameData::Get()->interstitialReady.store(1);
}

void NativeononAdFailedToLoad() {
  log("method call - NativeononAdFailedToLoad ...from java");
  AppGameData::Get()->interstitialReady.store(0);
}

}  // extern "C"

void registerAdCallbacks() {
  HostBridge::Get().registerNativeMethod("NativeonAdLoaded", &NativeonAdLoaded);
  HostBridge::Get().registerNativeMethod("NativeononAdFailedToLoad", &NativeononAdFailedToLoad);
}

void installDesktopAdHost() {
  HostBridge::Get().setHost(std::make_unique<DesktopAdHost>());
}

void interstitialStep() {
  AppGameData* g = AppGameData::Get();
  // exchange: a report arriving between the read and the clear is not lost.
  if (g->interstitialReady.exchange(0) != 0)
    fireInterstitialAdJNI();
  else
    loadInterstitialAdJNI();
}
