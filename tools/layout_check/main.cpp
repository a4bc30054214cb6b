// Checks every packaged layout: `layout_check --assets DIR --resources DIR`. Prints each
// problem as "file:line: what" and fails when there is one.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "CheckStage.h"
#include "LayoutCheck.h"
#include "PackagedLayouts.h"

// Exit codes: 0 when no problem was found, 1 when there was at least one, 2 when the stage is not
// ready and nothing was checked.
int main(int argc, char** argv) {
    CLI::App app{"Checks every packaged layout"};
    std::string assets, resources;
    app.add_option("--assets", assets, "the assets folder")->required();
    app.add_option("--resources", resources, "the built resource tree")->required();
    // Returns from main by itself when an option is missing or help is asked for.
    CLI11_PARSE(app, argc, argv);

    // Declared before the checker, so it is destroyed after it.
    layout_check::CheckStage stage(resources);
    if (!stage.ready()) {
        std::fprintf(stderr, "layout_check: no drawing surface\n");
        return 2;
    }
    const auto found = layout_check::findPackagedLayouts(assets, resources);
    // One checker serves the whole run, because its problems are read once, after the loop.
    layout_check::LayoutCheck check;
    for (const auto& layout : found.layouts) check.check(layout);
    std::size_t problems = found.problems.size() + check.problems().size();
    for (const auto& line : found.problems) std::printf("%s\n", line.c_str());
    for (const auto& line : check.problems()) std::printf("%s\n", line.c_str());
    std::printf("layouts: %zu checked, %zu problems\n", found.layouts.size(), problems);
    return problems ? 1 : 0;
}
