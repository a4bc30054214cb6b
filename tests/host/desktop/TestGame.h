// A tiny game for the host's tests: a pad that records where it is touched, a label, a
// hidden node and a node that reports layout fields.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextInput.h"

namespace testing_host {

struct Pad : engine::Layer {
    // Making a pad runs only the constructor, so the layer's own set-up is called from here.
    Pad() { init(); }
    bool touchBegan(engine::Touch& touch) override {
        began.push_back(touch.location);
        // Claiming the touch is what brings the later phases of the same finger to this pad.
        return true;
    }
    void touchMoved(engine::Touch& touch) override { moved.push_back(touch.location); }
    void touchEnded(engine::Touch& touch) override { ended.push_back(touch.location); }
    void touchCancelled(engine::Touch& touch) override { cancelled.push_back(touch.location); }
    // Positions are kept in order of arrival, one list for each phase, in the coordinates the
    // touch carries.
    std::vector<engine::Vec2> began, moved, ended, cancelled;
};

struct BoundButton : engine::Node {
    void report(engine::NodeReport& out) const override {
        // The base fills in the common fields first; the lines below then replace the ones under
        // test with fixed values.
        Node::report(out);
        out.name = "challenge";
        out.selector = "openRulePanel";
        out.enabled = false;
    }
};

struct Entry : engine::TextInputTarget {
    // Text is appended because it may arrive in pieces: "a" and then "b" leave "ab".
    void insertText(std::string_view text) override { typed += text; }
    void deleteBackward() override {}
    void finishInput() override { finished = true; }
    std::string typed;
    bool finished = false;
};

class TestGame : public engine::AppDelegate {
  public:
    bool applicationDidFinishLaunching() override {
        auto& director = engine::Director::instance();
        auto scene = engine::Scene::create();
        pad = engine::make<Pad>();
        pad->setTouchEnabled(true);
        scene->addChild(pad);
        auto label = engine::Label::create("竞技场", "Helvetica", 24);
        label->setPosition(480, 600);
        // The label is at z 2 with tag 7 and is added before the button at z 1 with tag 5, so the
        // order of adding differs from the order of drawing.
        scene->addChild(label, 2, 7);
        auto hidden = engine::Node::create();
        hidden->setVisible(false);
        // The label itself is visible and only its parent is hidden, so a listing must skip the
        // whole subtree to leave it out.
        hidden->addChild(engine::Label::create("不可见", "", 20));
        scene->addChild(hidden);
        scene->addChild(engine::make<BoundButton>(), 1, 5);
        director.runWithScene(scene);
        // The handler captures this game, so the game has to outlive the director's use of it.
        director.setBackKeyHandler([this] { ++backs; });
        return true;
    }
    // Set at launch; null until then. The reference keeps the pad alive for the test to read.
    engine::Ref<Pad> pad;
    int backs = 0;
};

}  // namespace testing_host
