// The result page's layout members. Most come in fives (one per period) or in pairs (one
// per team), so the table is built from the names' patterns once.
#include <functional>
#include <vector>

#include "engine/core/Format.h"
#include "game/match/result/MatchResultView.h"

namespace game {

namespace {

using engine::MemberResult;

// One layout name with the function that stores a node in the matching field. The std::function
// hides the field's type, so sprites, labels and the digit strip fit in one list.
struct Member {
    std::string name;
    std::function<MemberResult(MatchResultView&, engine::Node*)> assign;
};

// Field is deduced from the reference passed in, so each slot checks for its own node type. A null
// node also fails the cast and gives wrongType; on failure the field keeps what it held.
template <class Field>
MemberResult take(engine::Ref<Field>& field, engine::Node* node) {
    auto* typed = dynamic_cast<Field*>(node);
    if (!typed) return MemberResult::wrongType;
    field = typed;
    return MemberResult::taken;
}

}  // namespace

// The members of one side: T and L the manager, B and R the opponent. The opponent's fifth
// attack tactic is "_atktactQ5B", with a leading underscore, as the layouts name it.
struct MatchResultView::MemberNames {
    static std::vector<Member> all() {
        std::vector<Member> members;
        for (match::Side side : {match::kLeft, match::kRight}) add(members, side);
        return members;
    }

    // Adds 28 names for one side: five single ones, three for each of the five periods and two for
    // each of the four leaders.
    static void add(std::vector<Member>& members, match::Side s) {
        const char* tb = s == match::kLeft ? "T" : "B";
        const char* lr = s == match::kLeft ? "L" : "R";
        // `field` maps a Side to the slot to fill. Both it and the side are captured by value
        // because the stored functions outlive this call.
        const auto one = [&](std::string name, auto field) {
            members.push_back({std::move(name), [s, field](MatchResultView& view, engine::Node* n) {
                                   return take(field(view.sides_[s]), n);
                               }});
        };
        // The accessors must return `auto&`: plain `auto` would return a copy of the Ref, which
        // `take` cannot bind to and which would not be the view's own slot.
        one(
            s == match::kLeft ? "icon_left" : "icon_right",
            [](Side & v) -> auto& { return v.icon; });
        one(
            s == match::kLeft ? "score_left" : "score_right",
            [](Side & v) -> auto& { return v.bigScore; });
        one(
            engine::format("teamname%s", lr), [](Side & v) -> auto& { return v.name; });
        one(
            engine::format("teamname%s", tb), [](Side & v) -> auto& { return v.nameRow; });
        one(
            engine::format("score%s", tb), [](Side & v) -> auto& { return v.total; });
        // q counts from 0 but the names from 1, so q = 4 on the left gives "scoreQuarter5T",
        // "atktactQ5T" and "deftactQ5T".
        for (int q = 0; q < kPeriods; ++q) {
            one(
                engine::format("scoreQuarter%d%s", q + 1, tb), [q](Side & v) -> auto& {
                    return v.score[q];
                });
            const bool odd = s == match::kRight && q == kPeriods - 1;
            one(
                engine::format("%satktactQ%d%s", odd ? "_" : "", q + 1, tb),
                [q](Side & v) -> auto& { return v.attack[q]; });
            one(
                engine::format("deftactQ%d%s", q + 1, tb), [q](Side & v) -> auto& {
                    return v.defence[q];
                });
        }
        // The order must match the leaders array in MatchResultView::showTeam, which fills these
        // labels by index. For i = 1 on the left the names are "REBnameL" and "reboundL".
        static constexpr const char* kLeaders[][2] = {{"PTSname", "points"},
                                                      {"REBname", "rebound"},
                                                      {"ASTname", "assists"},
                                                      {"STLname", "steals"}};
        for (int i = 0; i < 4; ++i) {
            one(
                engine::format("%s%s", kLeaders[i][0], lr), [i](Side & v) -> auto& {
                    return v.leaderName[i];
                });
            one(
                engine::format("%s%s", kLeaders[i][1], lr), [i](Side & v) -> auto& {
                    return v.leaderValue[i];
                });
        }
    }
};

engine::MemberResult MatchResultView::assignMemberVariable(engine::Object* target,
                                                           std::string_view name,
                                                           engine::Node* node) {
    // Built on the first call and shared by all views, which is why each function is given the
    // view to write to.
    static const std::vector<Member> members = MemberNames::all();
    if (target != static_cast<engine::Object*>(this)) return MemberResult::unknown;
    // A null node while a name list is set is a request for the names: all are appended and
    // nothing is assigned. Without such a list, a null node for a known name ends as wrongType.
    if (!node && engine::detail::memberNameList) {
        for (const Member& member : members) engine::detail::memberNameList->push_back(member.name);
        return MemberResult::unknown;
    }
    for (const Member& member : members)
        if (member.name == name) return member.assign(*this, node);
    return MemberResult::unknown;
}

}  // namespace game
