// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host_bridge.h"

#include <algorithm>

#include "platform/log.h"

namespace platform {

// Passes calls between game and host by name, in both directions. Calls to the host go through
// HostBridge to the Host installed and report whether it took them; calls from the host look up a
// callback in natives_ and run it before returning.
bool LoggingHost::callStaticVoidMethod(const std::string& className, const std::string& method,
                                       const std::string& signature) {
  log("host: %s.%s%s", className.c_str(), method.c_str(), signature.c_str());
  return true;
}

bool RecordingHost::callStaticVoidMethod(const std::string&, const std::string& method,
                                         const std::string&) {
  // Only the method name is compared, so methods of the same name in two classes count as one. A
  // refused call is not recorded.
  if (std::find(methods_.begin(), methods_.end(), method) == methods_.end()) return false;
  calls.push_back(method);
  return true;
}

HostBridge& HostBridge::Get() {
  static HostBridge instance;
  return instance;
}

bool HostBridge::callStaticVoidMethod(const std::string& className, const std::string& method,
                                      const std::string& signature) {
  return host_ && host_->callStaticVoidMethod(className, method, signature);
}

void HostBridge::registerNativeMethod(const std::string& name, std::function<void()> fn) {
  // Registering a name again replaces its callback.
  natives_[name] = std::move(fn);
}

bool HostBridge::invokeNativeMethod(const std::string& name) const {
  auto it = natives_.find(name);
  // Calling an empty std::function would throw, so one counts as missing.
  if (it == natives_.end() || !it->second) return false;
  it->second();
  return true;
}

void HostBridge::reset() {
  host_.reset();
  natives_.clear();
}

}  // namespace platform
