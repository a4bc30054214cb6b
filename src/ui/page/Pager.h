// Where a list stands that the server hands out a page at a time: the page asked for and
// whether its answer is still to come, the last page that came, and the list's end as far as
// the server has told it. It sends nothing: a screen asks its pager which page to ask for, and
// tells it what came. A page that fails is not counted, so that it is asked for again.
//
//     Pager pages(1);                        // the server counts its pages from 1
//     if (pages.ask(pages.next())) send(pages.asked());
//     ...
//     pages.came(reply.nowPage, reply.allPage);
//     if (pages.more()) ...                  // a page the list still lacks
#pragma once

#include <optional>
#include <utility>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"

namespace ui {

class Pager {
  public:
    explicit Pager(int firstPage = 0) : first_(firstPage), asked_(firstPage - 1) {}

    // The page to ask for next: the first, or the one after the last that came.
    int next() const { return counted_ ? *counted_ + 1 : first_; }
    // The page last asked for (one before the first while none was).
    int asked() const { return asked_; }
    // The last page that came, if any.
    std::optional<int> counted() const { return counted_; }
    // An asked page's answer is still to come.
    bool awaiting() const { return awaiting_; }
    // The server has told of a page after the last that came, not yet asked for.
    bool more() const;

    // Asks for the page: false, with nothing changed, while another page's answer is awaited.
    bool ask(int page);
    // The answer of the page asked for came: that page, and the last page when the server
    // tells it. A page the server names again, or one behind the last that came, moves
    // nothing on.
    void came(int page, std::optional<int> lastPage = {});
    // As came, for the page asked for.
    void came() { came(asked_); }
    // The answer failed or never comes: the list stays where it was, and the page asked for
    // is the one before it again.
    void failed();
    // Back to before the first page.
    void restart();
    // The list stands at the page, as its server or screen names it, before or after where it
    // stood: that page counts as the last that came. An answer awaited is still awaited.
    void standAt(int page) { counted_ = page; }

    // The items of page `page` with `size` items a page, when the list holds `total` items (0
    // or less: not known): [begin, end), or nothing for a page that begins past the end.
    static std::optional<std::pair<int, int>> itemRange(int page, int size, int total);
    // A new list of the items of both, in order; the two stay as they were.
    static engine::Ref<engine::Array> joined(const engine::Array* before,
                                             const engine::Array* added);

  private:
    int first_;
    int asked_;
    int askedBefore_ = 0;
    bool awaiting_ = false;
    std::optional<int> counted_, last_;
};

}  // namespace ui
