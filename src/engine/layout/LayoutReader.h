// Builds a node tree from a layout file through the loader library.
//
// For each element: its class's loader makes the node (which runs its init); the node's
// built-in attributes apply in its kind's order, then its custom ones in file order; then
// its children, each complete with its whole subtree before it joins the node through the
// three-argument addChild. The file's root resolves the handler names of control events
// and takes the nodes named with `member`; a name the root does not know goes to the
// innermost enclosing node that is itself a member assigner, the owner of its subtree. A missing or
// broken file, or an unknown class, gives null and one log line with file and line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutProperty.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace engine {

class MemberAssigner;
class SelectorResolver;

class LayoutReader {
  public:
    explicit LayoutReader(const NodeLoaderLibrary& library = NodeLoaderLibrary::shared());

    // Asked after the root, for what the root does not answer; not owned.
    void setSelectorResolver(SelectorResolver* resolver) { resolver_ = resolver; }
    void setMemberAssigner(MemberAssigner* assigner) { assigner_ = assigner; }
    // Scaled floats are multiplied by it.
    void setResolutionScale(float scale) { resolutionScale_ = scale; }
    float resolutionScale() const { return resolutionScale_; }

    // Reads a packaged file, found through the resource look-up.
    Ref<Node> readNodeGraph(std::string_view fileName);
    Ref<Node> readNodeGraphFromText(std::string_view text, std::string_view fileName);

    // While reading: the root made so far, and where the reader is, for handlers that
    // report a problem.
    Node* rootNode() const { return root_.get(); }
    const std::string& fileName() const { return file_; }
    int line() const { return line_; }

    // For the handlers of the loader chain. A handler that applies a custom property and
    // still passes it on marks it taken; the plain node loader, at the end of every chain,
    // reports a custom property that reaches it untaken: it has no effect on the node, which
    // the log names with file and line.
    void markPropertyTaken() { propertyTaken_ = true; }
    void propertyNotTaken();

    // The members that the last file's root took, in file order.
    const std::vector<std::string>& takenMembers() const { return takenMembers_; }

    // The theme file, read on first use; "layouts/theme.xml" unless set.
    static void setThemeFile(std::string name);
    // For the driver: the layout a root node was read from, and the `name` a node has in
    // its file; empty when there is none.
    static std::string layoutOf(const Node* node);
    static std::string nameOf(const Node* node);

  private:
    struct Property;
    Ref<Node> readElement(const LayoutElement& element, Node* parent);
    bool applyProperties(const LayoutElement& element, NodeLoader& loader, Node* node,
                         Node* parent);
    bool applyProperty(const Property& property, NodeLoader& loader, Node* node, Node* parent);
    bool applyBinding(const Property& property, NodeLoader& loader, Node* node, Node* parent);
    bool addChildren(const LayoutElement& element, Node* node);
    void assignMember(const LayoutElement& element, Node* node);
    bool fail(int line, std::string message);

    const NodeLoaderLibrary& library_;
    SelectorResolver* resolver_ = nullptr;
    MemberAssigner* assigner_ = nullptr;
    float resolutionScale_ = 1;
    Ref<Node> root_;
    std::string file_;
    int line_ = 0;
    // The property being applied and the class of its node.
    const Property* property_ = nullptr;
    const std::string* propertyClass_ = nullptr;
    bool propertyTaken_ = false;
    std::vector<std::string> takenMembers_;
    // The enclosing member assigners below the root, outermost first.
    std::vector<Node*> owners_;
};

}  // namespace engine
