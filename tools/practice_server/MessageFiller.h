// Turns the hand-written JSON of a reply or push into the message dictionary that its
// class loads: every field the JSON leaves out keeps its default, every number becomes
// its decimal text, and a text "@now", "@now+N" or "@now-N" becomes the server's current
// time in Unix seconds moved by N, so that files can hold end times that stay ahead.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "MessageShape.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace practice {

class MessageFiller {
  public:
    MessageFiller(long long now, std::string className) : now_(now), where_(std::move(className)) {}

    // The complete message dictionary; fields is the parsed JSON object, or null for all
    // defaults. Keys that are no field, and values of the wrong kind, are left out and
    // named in problems().
    engine::Ref<engine::Dictionary> fill(const FieldShapes& shapes,
                                         const engine::Dictionary* fields);
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    void fillField(engine::Dictionary& out, const FieldShape& field, engine::Object* value);
    std::string scalar(const FieldShape& field, engine::Object* value);
    engine::Ref<engine::Object> list(const FieldShape& field, engine::Object* value);
    std::string timeText(const std::string& text) const;
    void unknownKeys(const FieldShapes& shapes, const engine::Dictionary& fields);
    void problem(const FieldShape& field, const char* wanted);

    long long now_;
    std::string where_;  // the class, and the list being filled
    std::vector<std::string> problems_;
};

}  // namespace practice
