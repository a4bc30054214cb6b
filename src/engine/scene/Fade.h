// Opacity actions. A fade-out always starts from full opacity and a fade-in from none,
// whatever the node shows when they start; a fade to a value starts from the current one.
#pragma once

#include <cstdint>

#include "engine/scene/Action.h"

namespace engine {

class FadeTo : public Action {
  public:
    static Ref<FadeTo> create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

  protected:
    FadeTo(float duration, int from, uint8_t to) : Action(duration), from_(from), to_(to) {}

  private:
    int from_;  // -1: the opacity the node has at the start
    int start_ = 0;
    uint8_t to_;
};

class FadeIn final : public FadeTo {
  public:
    static Ref<FadeIn> create(float duration);
    Ref<Action> reverse() const override;

  private:
    explicit FadeIn(float duration) : FadeTo(duration, 0, 255) {}
};

class FadeOut final : public FadeTo {
  public:
    static Ref<FadeOut> create(float duration);
    Ref<Action> reverse() const override;

  private:
    explicit FadeOut(float duration) : FadeTo(duration, 255, 0) {}
};

}  // namespace engine
