/*
 * Drives the client's UI from a test without a window: it gives the shared director a headless
 * backend and an empty scene, redirects resource lookup, and plays the game server's side of the
 * connection. The director, the resource finder and the screen host are process-wide, so what
 * SetUp installs TearDown must take out again. Layouts have to be written before the test opens
 * the window that uses them. Requests are then read off the fake server's stream frame by frame,
 * and answers are encoded by the client's own message classes.
 */
#include "ui/support/UiFixture.h"

#include <filesystem>
#include <functional>

#include "engine/controls/Control.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Resources.h"
#include "network/FakeServer.h"
#include "protocol/InboundMessages.h"
#include "protocol/RequestFactory.h"
#include "support/SceneSearch.h"
#include "support/Shots.h"
#include "ui/loaders/FrameworkLoaders.h"
#include "ui/page/LayoutFile.h"
#include "ui/support/TestWidgets.h"

namespace ui_test {

namespace {

// Where the game looks for its packaged files, under the built resource tree.
constexpr const char* kSearchPaths[] = {"",
                                        "ui/",
                                        "ui/Resources/",
                                        "ui/Resources/ccbi/",
                                        "ui/Resources/game_pic/",
                                        "ui/Resources/game_pic/particle/"};

// Gives an empty string when the name is missing, is a folder or cannot be checked; the error code
// overload keeps a failed check from throwing. An absolute name replaces the folder when the two
// are joined.
std::string findIn(const std::string& folder, std::string_view name) {
    std::error_code error;
    const auto path = std::filesystem::path(folder) / std::string(name);
    return std::filesystem::is_regular_file(path, error) ? path.string() : std::string();
}

// The low byte comes first: 2C 01 reads as 0x2C | 0x0100 = 300. The caller must make sure that at
// + 1 lies inside the bytes.
uint16_t readLittle16(const network_test::Bytes& bytes, std::size_t at) {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

void UiTest::SetUp() {
    ClientTest::SetUp();
    // A prompt that the last test's lost connection raised is answered: each test starts
    // without one.
    proxy().CancelConnect();
    backend = engine::SdlBackend::createHeadless(960, 640);
    ASSERT_TRUE(backend);
    auto& director = engine::Director::instance();
    director.setBackend(backend.get());
    director.setSurfaceSize(960, 640);
    director.textureCache().setPictureScale(engine::readPictureScale(TIPOFF_RESOURCE_DIR));
    scene = engine::Scene::create();
    director.runWithScene(scene);
    director.stepFrame();
    const std::string layoutRoot = layouts.path();
    engine::setResourceFinder([layoutRoot](std::string_view name) {
        // The test's own folder is tried first, so a layout written by the test hides a packaged
        // file of the same name.
        if (auto found = findIn(layoutRoot, name); !found.empty()) return found;
        for (const char* path : kSearchPaths)
            if (auto found = findIn(std::string(TIPOFF_RESOURCE_DIR "/") + path, name);
                !found.empty())
                return found;
        // An empty path means that no folder holds the name.
        return std::string();
    });
    ui::ScreenHost::install(&screenHost);
    ui::registerFrameworkLoaders();
    registerTestWidgets();
}

void UiTest::TearDown() {
    // The director keeps running: the connector proxy's dispatcher is scheduled on it for
    // the whole process. What the test left on the scene goes with the frame.
    scene->removeAllChildren();
    scene = nullptr;
    frames();
    // The director outlives the fixture and was handed a bare pointer to the backend. It is
    // cleared only after the last frames have run, and before the fixture's members are destroyed.
    // The same holds for the screen host below.
    engine::Director::instance().setBackend(nullptr);
    engine::setResourceFinder(nullptr);
    ui::ScreenHost::install(nullptr);
    ClientTest::TearDown();
}

void UiTest::writeLayout(std::string_view name, std::string_view xml) {
    layouts.write(
        std::string(ui::kLayoutFolder) + std::string(name) + std::string(ui::kLayoutExtension),
        xml);
}

void UiTest::connect() {
    network_test::RecordingListener login;
    loggedIn(login);
}

std::optional<ReceivedRequest> UiTest::receive(int timeoutMs) {
    std::optional<ReceivedRequest> request;
    // The main thread must keep running frames for the request to be sent.
    for (int waited = 0; waited < timeoutMs && !request; waited += 10) {
        frames();
        network_test::Bytes head = server.read(6, 10);
        if (head.empty()) continue;
        // A head that came in parts is read whole: its bytes must not be lost to the next.
        if (head.size() < 6) {
            const network_test::Bytes rest = server.read(6 - head.size());
            head.insert(head.end(), rest.begin(), rest.end());
        }
        // Half a head cannot be decoded, so the result stays empty and the caller sees no request.
        if (head.size() < 6) break;
        // Bytes 0 and 1 hold the body's length and bytes 2 and 3 the id. A head starting 05 00 2C
        // 01 announces five body bytes for request 300.
        const uint16_t length = readLittle16(head, 0);
        const network_test::Bytes body = length ? server.read(length) : network_test::Bytes{};
        request = ReceivedRequest{readLittle16(head, 2), engine::Dictionary::create()};
        std::unique_ptr<AcProtocol> decoded(
            GetProtocolResponse(static_cast<uint16_t>(request->id)));
        // A request with an unknown id or a body that does not decode is still returned, with its
        // id and an empty dictionary, so a test can tell it from silence.
        if (decoded && decoded->Decode(reinterpret_cast<const char*>(body.data()),
                                       static_cast<uint32_t>(body.size())) > 0)
            decoded->SetDictionary(*request->fields);
    }
    return request;
}

void UiTest::reply(int id, const engine::Dictionary* fields, int result) {
    network_test::Bytes body;
    WithInboundMessage(static_cast<uint16_t>(id), [&](AcProtocol& message) {
        if (fields) message.LoadDictionary(*fields);
        std::vector<char> out(65536);
        // The length goes in as the buffer's capacity and is read after Encode as the number of
        // bytes to send.
        uint32_t length = static_cast<uint32_t>(out.size());
        if (message.Encode(out.data(), length) <= 0) return -1;
        body.assign(out.begin(), out.begin() + length);
        return 0;
    });
    // The frame goes out even when no body was built, so an answer can consist of an id and a
    // result alone.
    server.send(
        network_test::frameBytes(static_cast<uint16_t>(id), static_cast<uint16_t>(result), body));
}

void UiTest::tap(engine::Node* node) {
    // The assertion leaves only this function; the test that called it runs on.
    ASSERT_TRUE(node);
    const engine::Size size = node->contentSize();
    // The centre is given in the node's own coordinates, (50, 20) for a node of 100 by 40, and
    // turned into the scene's before touching.
    const engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(1, at);
    touches.touchEnded(1, at);
    frames();
}

engine::Node* UiTest::findFirst(const std::function<bool(engine::Node*)>& match) const {
    // Hidden nodes are searched as well, so finding a node does not prove that it is on view.
    return support::findFirst(scene.get(), match, support::Hidden::searched);
}

engine::Node* UiTest::findText(std::string_view text) const {
    return findFirst([&](engine::Node* node) { return support::showsText(node, text); });
}

std::string UiTest::shot(std::string_view name) {
    return support::writeShot(*backend, TIPOFF_SHOT_DIR, name);
}

}  // namespace ui_test
