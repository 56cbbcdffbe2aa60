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
  // Releasing may destroy objects whose destructors queue further objects.
  while (!pool().empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(pool());
  }
}

}  // namespace platform
