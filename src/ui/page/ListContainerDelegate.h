// What a list of a page asks of the page: how many items exist on the server and the next
// page of them; and it tells the page where it has scrolled to.
#pragma once

#include "engine/scene/Geometry.h"

namespace ui {

class ListContainer;

class ListContainerDelegate {
  public:
    virtual ~ListContainerDelegate() = default;
    virtual void listContainerDidScroll(ListContainer* list, engine::Vec2 contentOffset) {
        (void)list;
        (void)contentOffset;
    }
    // -1: not known.
    virtual int totalItemsInListContainer(ListContainer* list) {
        (void)list;
        return -1;
    }
    virtual void loadItemsForNextPage(ListContainer* list) { (void)list; }
};

}  // namespace ui
