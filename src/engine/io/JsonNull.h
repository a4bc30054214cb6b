// The value of a JSON null: present, so that keys and list positions stay where the text
// put them, but of no kind, so every typed read of it gives nothing.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class JsonNull final : public Object {
  public:
    static Ref<JsonNull> create() { return Ref<JsonNull>::adopt(new JsonNull()); }

  private:
    JsonNull() = default;
};

}  // namespace engine
