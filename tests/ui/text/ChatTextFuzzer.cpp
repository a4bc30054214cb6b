// libFuzzer: any bytes as a chat line's rich text, through the run parser and a rich-text
// label on a running headless scene, laid out, reloaded and drawn. The first byte sets the
// label's wrap width, the second its most lines; the rest is the markup.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "ui/text/ChatLabel.h"
#include "ui/text/ChatLabelParser.h"

namespace {

void check(bool holds) {
    if (!holds) __builtin_trap();
}

struct Stage {
    Stage() : backend(engine::SdlBackend::createHeadless(960, 640)) {
        check(backend != nullptr);
        auto& director = engine::Director::instance();
        director.setBackend(backend.get());
        director.setSurfaceSize(960, 640);
        scene = engine::Scene::create();
        director.runWithScene(scene);
        director.stepFrame();
    }
    std::unique_ptr<engine::SdlBackend> backend;
    engine::Ref<engine::Scene> scene;
};

void parseRuns(std::string_view markup) {
    // An allocation of exactly the markup's size, so that a read past it is caught.
    auto exact = std::make_unique<char[]>(markup.size());
    std::copy(markup.begin(), markup.end(), exact.get());
    const std::string_view view(exact.get(), markup.size());
    ui::ChatLabelParser parser;
    parser.Parse(std::string_view(), view);
    for (const ui::ButtonEvent& run : parser.runs()) {
        check(run.textStart == ui::ButtonEvent::kNoStart || run.textStart < markup.size());
        check(run.runText.size() <= markup.size());
        int32_t colour = 0;
        ui::readColour(run.runText, colour);
        ui::ButtonEvent link;
        ui::readLink(run.runText, link);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const auto silence = engine::setLogSink([](std::string_view) {});
    // Made once and never destroyed: the scene must not outlive the engine's own statics.
    static Stage& stage = *new Stage;
    if (size < 2) return 0;
    engine::AutoreleasePool pool;
    const int wrap = 20 + data[0] * 4;
    const auto lines = static_cast<uint8_t>(1 + data[1] % 16);
    const std::string_view markup(reinterpret_cast<const char*>(data + 2), size - 2);
    parseRuns(markup);

    int taps = 0;
    const ui::ChatLabel::LinkAction tapped = [&taps](engine::Control*) { ++taps; };
    auto label = ui::ChatLabel::create(wrap, lines, 24, "Helvetica");
    stage.scene->addChild(label);
    label->ContentParser(markup, tapped, tapped);
    engine::Director::instance().stepFrame();
    label->Clear();
    label->reloadData(std::string(markup));
    engine::Director::instance().stepFrame();
    label->removeFromParent();
    return 0;
}
