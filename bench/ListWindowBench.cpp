// Opening a window whose list holds 1,000 rows, with its pictures already cached: the
// layout read, the window shown, the rows' data handed over, the rows in view built and the
// first frame drawn, then the window closed again. The goal is under 8 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/layout/BaseLoaders.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/loaders/FrameworkLoaders.h"
#include "ui/loaders/ListLoaders.h"
#include "ui/page/LayoutFile.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"

namespace {

using namespace engine;

// A label that shows the text at its key, as the rows' labels do.
class BoundLabel : public Label, public ui::ControlConfigure {
  public:
    // The constructor is private, so a label is made here and has passed init; a failed init gives
    // null.
    static Ref<BoundLabel> create() {
        auto label = Ref<BoundLabel>::adopt(new BoundLabel);
        return label->init() ? label : nullptr;
    }
    using ControlConfigure::reloadData;
    // The base gets the data first, then the text is looked up under the key the layout gave this
    // label. The using line above keeps the base's other overloads visible, which this override
    // would otherwise hide.
    void reloadData(Dictionary* data) override {
        ControlConfigure::reloadData(data);
        setString(ui::textForKeyPath(data, getKey()));
    }

  private:
    BoundLabel() = default;
};
using BoundLabelLoader = LoaderFor<BoundLabel, ui::ConfigurableLoader<LabelLoader>>;

// The keys match the entries of thousandManagers. The background fills 4 + 72 of the 80 units of
// height, leaving 4 free above it, and the page's cell-height must stay equal to that 80.
constexpr const char* kRow = R"(
<SubPage size="600 80">
  <NineSlice image="tongyong/ty_bg_lv3.png" size="600 72" anchor="0 0" at="0 4"/>
  <BoundLabel key="ranking" at="30 28" font-size="24" color="#F2C14E"/>
  <BoundLabel key="managerName" at="110 28" font-size="22"/>
  <BoundLabel key="level" at="400 28" font-size="18" color="#93A4BF"/>
</SubPage>)";
// The ccb value names the row layout that Resources writes, and managerList is the key the rows'
// data is stored under. A height of 460 over cells of 80 shows 5.75 rows, so only a handful of the
// thousand are in view.
constexpr const char* kPage = R"(
<PanelPage size="640 500">
  <ListContainer at="20 20" size="600 460" key="managerList" ccb="bench_row"
                 float:cell-height="80"/>
</PanelPage>)";

// Owns the temporary layout folder and the resource finder for as long as the benchmark runs.
class Resources {
  public:
    Resources() : folder_(std::filesystem::temp_directory_path() / "tipoff-list-bench") {
        write("bench_row", kRow);
        write("bench_page", kPage);
        const std::string layouts = folder_.string(), built = TIPOFF_RESOURCE_DIR;
        // The lambda holds its own copies of both roots, since it outlives this constructor. It
        // tries the temporary folder before the built pictures and answers an empty string when
        // neither has the file.
        setResourceFinder([layouts, built](std::string_view name) {
            for (const std::string& root : {layouts, built + "/ui/Resources/game_pic"}) {
                const auto path = std::filesystem::path(root) / std::string(name);
                if (std::filesystem::is_regular_file(path)) return path.string();
            }
            return std::string();
        });
    }
    ~Resources() {
        // The finder goes first, so no lookup is directed at the folder once it is being removed.
        setResourceFinder(nullptr);
        std::filesystem::remove_all(folder_);
    }

  private:
    void write(const std::string& name, const char* text) {
        const auto path = folder_ / (std::string(ui::kLayoutFolder) + name + ".xml");
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the layout is complete on
        // disk before anything reads it.
        std::ofstream(path) << text;
    }
    std::filesystem::path folder_;
};

// Entry 45, for example, gets ranking 46 and level "Lv.25", from 20 + 45 % 40.
Ref<Dictionary> thousandManagers() {
    auto list = Array::create();
    for (int i = 0; i < 1000; ++i) {
        auto entry = Dictionary::create();
        entry->setInt("ranking", i + 1);
        entry->setText("managerName", "青岚飞鹤" + std::to_string(i));
        entry->setText("level", "Lv." + std::to_string(20 + i % 40));
        list->add(entry);
    }
    auto data = Dictionary::create();
    data->set("managerList", list);
    return data;
}

void OpenListWindow(benchmark::State& state) {
    // Declared first and so destroyed last: the finder and the folder are still there while the
    // other locals go.
    Resources resources;
    auto backend = SdlBackend::createHeadless(960, 640);
    auto& director = Director::instance();
    director.setBackend(backend.get());
    director.setSurfaceSize(960, 640);
    director.runWithScene(Scene::create());
    ui::registerFrameworkLoaders();
    ui::registerListLoaders();
    // The name is the tag used in the row layout, so it has to be registered before the first
    // window is opened.
    NodeLoaderLibrary::shared().registerNodeLoader("BoundLabel", BoundLabelLoader::loader());
    // Built once before the loop; the windows share it, and making a thousand entries is not part
    // of the time.
    const Ref<Dictionary> data = thousandManagers();
    auto open = [&] {
        auto panel = ui::Panel::create("bench_page");
        panel->show();
        panel->getPage()->reloadControls(data);
        director.drawFrame();
        return panel;
    };
    open()->close(true);  // the pictures and the type come into their caches
    director.stepFrame();
    for (auto _ : state) {
        auto panel = open();
        // Closing and the frame step after it run with the clock stopped, so the figure is for
        // opening and drawing.
        state.PauseTiming();
        panel->close(true);
        director.stepFrame(Director::kFrameInterval, false);
        state.ResumeTiming();
    }
    director.end();
    // The director lets go of the backend before the local that owns it is destroyed.
    director.setBackend(nullptr);
}
BENCHMARK(OpenListWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
