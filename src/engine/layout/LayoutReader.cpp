/*
 * Builds a node tree by walking parsed layout elements depth first. The two public read calls end
 * in readElement, which makes a node, applies its properties, reads its children and then offers
 * the finished node to a member. A null or false result travels back up and abandons the whole
 * tree, while a missing picture, handler or member is only logged. The reader's own fields hold
 * the root, the enclosing owners and the current property, so handlers called on the way down can
 * ask where they are. The theme and the node stamps are static, shared by all readers.
 */
#include "engine/layout/LayoutReader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutTheme.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Director.h"
#include "engine/scene/Resources.h"

namespace engine {

// One attribute, placed: its property name and kind, and its text.
struct LayoutReader::Property {
    std::string name;
    PropertyKind kind;
    std::string_view words;
    const LayoutAttribute* attribute;
    bool custom = false;
};

namespace {
// The first match wins. An absent attribute and an empty one both come back as an empty string, so
// callers cannot tell them apart.
std::string valueOf(const LayoutElement& element, std::string_view name) {
    for (const auto& attribute : element.attributes)
        if (attribute.name == name) return attribute.value;
    return {};
}

// The draw order belongs to the joining of child and parent, not to the node: applyProperties
// skips it and addChildren reads it from the child's element.
constexpr std::string_view kZOrder = "z";

std::optional<std::string> readFile(std::string_view name) {
    const std::string path = locateResource(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// loaded records that a read was tried, whatever came of it, so theme() reads a given file once.
struct ThemeState {
    std::string file = "layouts/theme.xml";
    std::optional<LayoutTheme> theme;
    bool loaded = false;
};
ThemeState& themeState() {
    static ThemeState state;
    return state;
}

const LayoutTheme* theme() {
    auto& state = themeState();
    if (state.loaded) return state.theme ? &*state.theme : nullptr;
    // Set before the read, so a missing or broken file is not tried again for each layout; the
    // lenient theme stored below answers from then on.
    state.loaded = true;
    const auto text = readFile(state.file);
    LayoutError error;
    if (text) state.theme = LayoutTheme::parse(*text, state.file, error);
    if (!state.theme) {
        const std::string why = text ? error.text() : "layout theme " + state.file + " is missing";
        state.theme = LayoutTheme::lenient(why);
    }
    return &*state.theme;
}

// What the driver's `tree` tells of layout nodes: the layout a root came from, and the
// name a node carries in its file.
struct Stamp {
    // Weak, so the table keeps no node alive and can tell a dead node's entry from that of a new
    // node at the same address.
    WeakRef<Node> node;
    std::string layout, name;
};
class Stamps {
  public:
    // Finds or makes the node's entry. The sweep has to come before the insertion: a fresh entry
    // has an empty weak reference, so a later sweep would erase it and leave the returned
    // reference dangling. An entry whose reference is not this node belonged to an earlier node at
    // that address, and its texts are cleared.
    Stamp& of(Node* node) {
        if (stamps_.size() >= sweepAt_) sweep();
        auto& stamp = stamps_[node];
        if (stamp.node.get() != node) stamp = {WeakRef<Node>(node), {}, {}};
        return stamp;
    }
    const Stamp* find(const Node* node) const {
        const auto found = stamps_.find(node);
        return found == stamps_.end() || found->second.node.get() != node ? nullptr
                                                                          : &found->second;
    }

  private:
    // Forgets nodes that are gone, whenever the table has doubled since the last time.
    void sweep() {
        std::erase_if(stamps_, [](const auto& entry) { return !entry.second.node; });
        // With 50 survivors the next sweep comes at 100 entries, with 10 at the floor of 64, so
        // the cost of sweeping stays spread over many insertions.
        sweepAt_ = std::max<std::size_t>(64, stamps_.size() * 2);
    }
    std::map<const Node*, Stamp> stamps_;
    std::size_t sweepAt_ = 64;
};
Stamps& stamps() {
    static Stamps table;
    return table;
}

// An unlisted name gives none, which applyBinding passes on to the loader without a complaint.
ControlEvent eventsOf(std::string_view binding) {
    if (binding == "on-down") return ControlEvent::touchDown;
    if (binding == "on-tap") return ControlEvent::touchUpInside;
    if (binding == "on-up-outside") return ControlEvent::touchUpOutside;
    if (binding == "on-change") return ControlEvent::valueChanged;
    if (binding == "on-cancel") return ControlEvent::touchCancel;
    return ControlEvent::none;
}

}  // namespace

// Only a reference is kept, so the library must outlive the reader.
LayoutReader::LayoutReader(const NodeLoaderLibrary& library) : library_(library) {}

void LayoutReader::setThemeFile(std::string name) {
    // Replacing the whole state also destroys the cached theme, so this must not run while a
    // layout is being parsed with it. The new file is read by the next theme() call.
    themeState() = ThemeState{std::move(name), std::nullopt, false};
}

// Only the root of a read is stamped with a layout; an inner node that was stamped just for its
// name gives an empty string.
std::string LayoutReader::layoutOf(const Node* node) {
    const Stamp* stamp = stamps().find(node);
    return stamp ? stamp->layout : std::string();
}

std::string LayoutReader::nameOf(const Node* node) {
    const Stamp* stamp = stamps().find(node);
    return stamp ? stamp->name : std::string();
}

Ref<Node> LayoutReader::readNodeGraph(std::string_view fileName) {
    const auto text = readFile(fileName);
    if (!text) {
        file_ = fileName;
        fail(0, "no such layout");
        return nullptr;
    }
    return readNodeGraphFromText(*text, fileName);
}

Ref<Node> LayoutReader::readNodeGraphFromText(std::string_view text, std::string_view fileName) {
    file_ = fileName;
    // readElement takes the first node made as the root only while root_ is empty, so a leftover
    // root would receive this file's handlers and members.
    root_ = nullptr;
    takenMembers_.clear();
    LayoutError error;
    const auto document = LayoutDocument::parse(text, fileName, theme(), error);
    if (!document) {
        logLine(error.text());
        return nullptr;
    }
    Ref<Node> root = readElement(*document, nullptr);
    // Cleared on failure as well: outside a read rootNode() is null, and the reader holds no
    // reference to the finished tree.
    root_ = nullptr;
    if (root) stamps().of(root).layout = fileName;
    return root;
}

// The false result lets a caller log and give up in one statement. Callers that ignore it carry on
// with the layout.
bool LayoutReader::fail(int line, std::string message) {
    logLine(LayoutError{file_, line, std::move(message)}.text());
    return false;
}

Ref<Node> LayoutReader::readElement(const LayoutElement& element, Node* parent) {
    line_ = element.line;
    NodeLoader* loader = library_.getNodeLoader(element.className);
    if (!loader) {
        fail(element.line, format("unknown class \"%s\"", element.className.c_str()));
        return nullptr;
    }
    Ref<Node> node = loader->createNode(parent, *this);
    if (!node) {
        fail(element.line, format("%s could not be made", element.className.c_str()));
        return nullptr;
    }
    // Set before the properties are applied, because applyBinding looks for handlers on the root,
    // even for the root's own events.
    if (!root_) root_ = node;
    if (const std::string name = valueOf(element, "name"); !name.empty())
        stamps().of(node).name = name;
    if (!applyProperties(element, *loader, node, parent)) return nullptr;
    // The root is left out because both look-ups ask it first anyway. The node is pushed after its
    // own properties, so it answers for its subtree and not for its own bindings.
    const bool owns = node != root_ && dynamic_cast<MemberAssigner*>(node.get());
    if (owns) owners_.push_back(node.get());
    const bool complete = addChildren(element, node);
    // Popped even when a child failed, to keep the stack balanced for the next read, and before
    // assignMember, so a node is never asked to take itself.
    if (owns) owners_.pop_back();
    if (!complete) return nullptr;
    // The member receives the node with its subtree in place but before it joins its parent. A
    // refused member does not fail the layout.
    if (!element.member.empty() && node != root_) assignMember(element, node);
    return node;
}

bool LayoutReader::applyProperties(const LayoutElement& element, NodeLoader& loader, Node* node,
                                   Node* parent) {
    const AttributeTable builtIns = loader.attributes();
    std::vector<Property> ordered, custom;
    for (const auto& attribute : element.attributes) {
        if (attribute.name == kZOrder) continue;
        const auto builtIn =
            std::find_if(builtIns.begin(), builtIns.end(),
                         [&](const BuiltInAttribute& b) { return b.attribute == attribute.name; });
        if (builtIn != builtIns.end()) {
            ordered.push_back(
                {std::string(builtIn->property), builtIn->kind, builtIn->words, &attribute});
            continue;
        }
        const auto property = customProperty(attribute.name);
        // One unknown prefix gives up the whole layout, before any property of this node has been
        // applied.
        if (!property)
            return fail(attribute.line, format("unknown prefix in \"%s\"", attribute.name.c_str()));
        custom.push_back({property->name, property->kind, {}, &attribute, true});
    }
    // Built-ins in their kind's order, which the table gives; customs as they stand.
    auto rank = [&](const Property& p) {
        return std::find_if(
                   builtIns.begin(), builtIns.end(),
                   [&](const BuiltInAttribute& b) { return b.attribute == p.attribute->name; }) -
               builtIns.begin();
    };
    // The rank is the position in the loader's table. With the plain node's table, at=... size=...
    // in the file applies size (rank 0) before at (rank 3). The sort is stable, so equal ranks
    // keep their file order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const Property& a, const Property& b) { return rank(a) < rank(b); });
    ordered.insert(ordered.end(), custom.begin(), custom.end());
    propertyClass_ = &element.className;
    for (const auto& property : ordered) {
        const bool applied = applyProperty(property, loader, node, parent);
        // property_ points into the local vector, so it is cleared before any way out;
        // propertyNotTaken then does nothing outside a property.
        property_ = nullptr;
        if (!applied) return false;
    }
    return true;
}

bool LayoutReader::applyProperty(const Property& p, NodeLoader& loader, Node* node, Node* parent) {
    const std::string& text = p.attribute->value;
    line_ = p.attribute->line;
    property_ = &p;
    propertyTaken_ = false;
    auto bad = [&] {
        return fail(line_, format("\"%s\" is no %s: \"%s\"", p.attribute->name.c_str(),
                                  kindName(p.kind), text.c_str()));
    };
    using K = PropertyKind;
    switch (p.kind) {
        case K::point:
            // The handlers return nothing and the comma supplies true, so for the kinds read this
            // way only unreadable text fails.
            if (const auto v = layoutvalue::readPoint(text))
                return loader.onHandlePropTypePoint(node, parent, p.name, *v, *this), true;
            return bad();
        case K::size:
            if (const auto v = layoutvalue::readSize(text))
                return loader.onHandlePropTypeSize(node, parent, p.name, *v, *this), true;
            return bad();
        case K::floating:
            if (const auto v = layoutvalue::readFloat(text))
                return loader.onHandlePropTypeFloat(node, parent, p.name, *v, *this), true;
            return bad();
        case K::scaledFloat:
            // The text "12" at a resolution scale of 2 reaches the handler as 24. Points, sizes
            // and plain floats are passed on unscaled.
            if (const auto v = layoutvalue::readFloat(text))
                return loader.onHandlePropTypeScaledFloat(node, parent, p.name,
                                                          *v * resolutionScale_, *this),
                       true;
            return bad();
        case K::integer:
            if (const auto v = layoutvalue::readInteger(text, p.words))
                return loader.onHandlePropTypeInteger(node, parent, p.name, *v, *this), true;
            return bad();
        case K::check:
            if (const auto v = layoutvalue::readCheck(text))
                return loader.onHandlePropTypeCheck(node, parent, p.name, *v, *this), true;
            return bad();
        case K::colour:
            if (const auto v = layoutvalue::readColour(text))
                return loader.onHandlePropTypeColour(node, parent, p.name, *v, *this), true;
            return bad();
        case K::spriteFrame: {
            // Empty text asks for no picture and is not logged. A picture that cannot be found is
            // logged, yet the handler still gets null and the layout goes on.
            Texture* frame =
                text.empty() ? nullptr : Director::instance().textureCache().addImage(text);
            if (!frame && !text.empty()) fail(line_, format("no picture \"%s\"", text.c_str()));
            loader.onHandlePropTypeSpriteFrame(node, parent, p.name, frame, *this);
            return true;
        }
        case K::string:
            loader.onHandlePropTypeString(node, parent, p.name, text, *this);
            return true;
        case K::fontName:
            loader.onHandlePropTypeFontName(node, parent, p.name, text, *this);
            return true;
        case K::binding:
            return applyBinding(p, loader, node, parent);
    }
    // Each kind returns above; this answers a value outside the enum.
    return bad();
}

// "name" is every node's name in its file as well, which the reader keeps for the driver.
void LayoutReader::propertyNotTaken() {
    if (!property_ || !property_->custom || propertyTaken_ || property_->name == "name") return;
    // Doubles as a guard against a second log line for the same property; applyProperty clears it
    // for the next one.
    propertyTaken_ = true;
    fail(line_, format("%s takes no %s property \"%s\"", propertyClass_->c_str(),
                       kindName(property_->kind), property_->name.c_str()));
}

// Asks the root, then the owners from the innermost outwards, then the reader's own resolver, and
// stops at the first handler. The target stays the root unless an owner answered. With no handler
// at all the binding is still handed to the loader, after a log line.
bool LayoutReader::applyBinding(const Property& p, NodeLoader& loader, Node* node, Node* parent) {
    ControlBinding binding;
    binding.target = root_.get();
    binding.events = eventsOf(p.name);
    binding.name = p.attribute->value;
    if (auto* resolver = dynamic_cast<SelectorResolver*>(root_.get()))
        binding.handler = resolver->resolveControlSelector(binding.target, binding.name);
    for (auto owner = owners_.rbegin(); !binding.handler && owner != owners_.rend(); ++owner) {
        // Owners are stacked for being member assigners, so one may well resolve no handlers and
        // is passed over.
        auto* resolver = dynamic_cast<SelectorResolver*>(*owner);
        if (resolver) binding.handler = resolver->resolveControlSelector(*owner, binding.name);
        if (binding.handler) binding.target = *owner;
    }
    if (!binding.handler && resolver_)
        binding.handler = resolver_->resolveControlSelector(binding.target, binding.name);
    if (!binding.handler) fail(line_, format("no handler \"%s\"", binding.name.c_str()));
    loader.onHandlePropTypeBinding(node, parent, binding, *this);
    return true;
}

bool LayoutReader::addChildren(const LayoutElement& element, Node* node) {
    for (const auto& childElement : element.children) {
        Ref<Node> child = readElement(childElement, node);
        if (!child) return false;
        int z = 0;
        for (const auto& attribute : childElement.attributes) {
            if (attribute.name != kZOrder) continue;
            // Read without words, so only a number will do, and a bad one fails the layout. If z
            // is repeated the last one counts; without it the child joins at 0.
            const auto value = layoutvalue::readInteger(attribute.value);
            if (!value)
                return fail(attribute.line, "\"z\" is no integer: \"" + attribute.value + "\"");
            z = *value;
        }
        // Hands back the tag that the child's own properties gave it, so that joining does not
        // change it.
        node->addChild(child, z, child->tag());
    }
    return true;
}

// Only unknown moves the search on. If the innermost owner says wrongType, the outer owners and
// the reader's assigner are not asked, and the mismatch is logged.
void LayoutReader::assignMember(const LayoutElement& element, Node* node) {
    MemberResult result = MemberResult::unknown;
    if (auto* assigner = dynamic_cast<MemberAssigner*>(root_.get()))
        result = assigner->assignMemberVariable(root_.get(), element.member, node);
    // The cast inside the loop cannot give null, as readElement stacks only nodes that pass it.
    for (auto owner = owners_.rbegin(); result == MemberResult::unknown && owner != owners_.rend();
         ++owner)
        result = dynamic_cast<MemberAssigner*>(*owner)->assignMemberVariable(*owner, element.member,
                                                                             node);
    if (result == MemberResult::unknown && assigner_)
        result = assigner_->assignMemberVariable(root_.get(), element.member, node);
    // Records the name whichever assigner took it. Members are assigned after the children are
    // read, so a child's name precedes its parent's.
    if (result == MemberResult::taken) takenMembers_.push_back(element.member);
    if (result == MemberResult::wrongType)
        fail(element.line, format("member \"%s\" does not take a %s", element.member.c_str(),
                                  element.className.c_str()));
    else if (result == MemberResult::unknown)
        fail(element.line, format("no member \"%s\"", element.member.c_str()));
}

}  // namespace engine
