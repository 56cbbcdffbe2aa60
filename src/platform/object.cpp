// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/object.h"

#include <vector>

namespace platform {
namespace {

std::vector<Ref<Object>>& pool() {
  static std::vector<Ref<Object>> objects;
  return objects;
}

}  // namespace

void releaseLater(Object* object) {
  if (object) pool().emplace_back(object);
}

void drainReleasePool() {
  // Releasing may destroy objects whose destructors queue further objects,
  // so each batch is released from a second list. Both keep their storage:
  // a frame that removes nodes allocates nothing here.
  static std::vector<Ref<Object>> batch;
  while (!pool().empty()) {
    batch.swap(pool());
    batch.clear();
  }
}

}  // namespace platform
