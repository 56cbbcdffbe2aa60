// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge to the host that embeds the game: the game calls the host's
// static methods by class, name and signature; the host calls the game's
// native callbacks by name. On the desktop the host is a LoggingHost.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Host {
 public:
  virtual ~Host() = default;
  // False when the host has no such method (then nothing happened).
  virtual bool callStaticVoidMethod(const std::string& className, const std::string& method,
                                    const std::string& signature) = 0;
};

// Answers every call by writing it to the trace log.
class LoggingHost : public Host {
 public:
  bool callStaticVoidMethod(const std::string& className, const std::string& method,
                            const std::string& signature) override;
};

// Knows a given set of methods and remembers the calls it took (for tests).
class RecordingHost : public Host {
 public:
  explicit RecordingHost(std::vector<std::string> methods) : methods_(std::move(methods)) {}
  bool callStaticVoidMethod(const std::string& className, const std::string& method,
                            const std::string& signature) override;
  std::vector<std::string> calls;  // method names, in order

 private:
  std::vector<std::string> methods_;
};

class HostBridge {
 public:
  static HostBridge& Get();
  void setHost(std::unique_ptr<Host> host) { host_ = std::move(host); }
  Host* host() const { return host_.get(); }
  // False when there is no host or it lacks the method.
  bool callStaticVoidMethod(const std::string& className, const std::string& method,
                            const std::string& signature);

  // Native callbacks are registered at start-up, before the host may call them;
  // the callback itself must be safe on the host's thread.
  void registerNativeMethod(const std::string& name, std::function<void()> fn);
  // What the host calls; false when no callback has that name.
  bool invokeNativeMethod(const std::string& name) const;
  void reset();

 private:
  std::unique_ptr<Host> host_;
  std::unordered_map<std::string, std::function<void()>> natives_;
};

}  // namespace platform
