// The line-up screen's data, apart from its views: the line-up of every quarter and the
// club's players in one root dictionary, the shown quarter's starters, bench and reserves
// worked out from it, and the local edits a drop makes before the server answers. The
// five tabs share one model; the screen (FormInfoPanel) only turns touches into its calls.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

// The five court positions as their names and numbers: "pg" 1 … "c" 5.
inline constexpr std::string_view kCourtPositions[] = {"pg", "sg", "sf", "pf", "c"};
// The position number of a name; -1 for any other text.
int formatPos(std::string_view name);
// A bench card's suit is its bench index, a court card's its position name.
bool isBenchSuit(std::string_view suit);

// The array at the key, made when missing or of another kind.
engine::Array& arrayAt(engine::Dictionary& root, std::string_view key);
// Index of the player with that "playerId" text, or Array::npos.
std::size_t indexOfPlayer(const engine::Array& list, std::string_view id);

// A request the model wants sent: its id, its fields, and what puts the line-up back when
// the server refuses it (empty when the request changed nothing yet).
struct LineupRequest {
    int id = 0;
    engine::Ref<engine::Dictionary> fields;
    std::function<void()> undo;
};

class LineupModel {
  public:
    bool hasData() const { return root_ != nullptr; }
    engine::Dictionary* root() const { return root_; }
    // A full reply (the club's players with every quarter's line-up) becomes the data.
    void setRoot(engine::Ref<engine::Dictionary> root) { root_ = std::move(root); }
    // The line-up reply (1793) with the players of the roster cache.
    void takeFormList(engine::Dictionary* reply, engine::Dictionary* roster);

    // Works out the quarter of the tab for the views: starters, bench, reserves, tactic
    // names, the empty bench slots. Nothing without data.
    void loadQuarter(int tab, engine::Dictionary* tactics, const std::string& presentNums);
    // "mascot_icon" of the tab's quarter from the last mascot list; false without a list.
    bool updateMascotIcon(int tab);
    engine::Dictionary* shownForm() const;
    int tab() const { return tab_; }

    // The player registered by the last slot purchase shows last on the bench.
    void setBoughtPlayer(int playerId) { boughtPlayerId_ = playerId; }

    // A card dropped on another: the expected line-up is written at once and the exchange
    // request returned, with its undo; nothing for two bench cards. The undo puts back the
    // quarter and the bench the drop changed, whichever tab shows when it runs; the model
    // must outlive it.
    std::optional<LineupRequest> dropCard(std::string_view fromSuit, engine::Dictionary* dragged,
                                          std::string_view toSuit, engine::Dictionary* target);
    // A reserve dropped on a card: the registration request (2069).
    LineupRequest dropReserve(engine::Dictionary* reserve, std::string_view toSuit,
                              engine::Dictionary* target) const;
    // The registration's reply: who moved between the lists, and the new line-up.
    void applyRegistration(engine::Dictionary* reply);

  private:
    // The quarter and the bench of one drop as they were before it.
    struct Undo {
        engine::Ref<engine::Dictionary> form;
        std::vector<std::string> positions;
        engine::Ref<engine::Array> bench;
        std::vector<engine::Ref<engine::Object>> benchPlayers;
    };
    void splitPlayers(engine::Array& players, engine::Dictionary& form, engine::Array& starters,
                      engine::Array& bench, engine::Array& reserves) const;
    void nameTactics(engine::Dictionary* tactics) const;
    void reloadPlayerInfo(engine::Array& players, std::string_view position);
    void showBoughtPlayerLast(engine::Array& bench);
    void flagEmptySlots(std::size_t benchCount);
    engine::Dictionary* playerWithId(std::string_view id) const;
    LineupRequest moveCard(engine::Dictionary& form, std::string_view fromSuit,
                           engine::Dictionary* dragged, std::string_view toSuit,
                           engine::Dictionary* target);
    Undo keepUndo(engine::Dictionary& form);
    void undo(const Undo& undo);

    engine::Ref<engine::Dictionary> root_;
    int tab_ = 0;
    int lastPage_ = -1;
    int boughtPlayerId_ = 0;
};

}  // namespace game
