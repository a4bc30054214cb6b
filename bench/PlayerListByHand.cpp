/*
 * Decodes and encodes a player list message with code written out field by field, as the rival of
 * the generated codec. Decoding moves one bounds-checked cursor through the bytes and stops at the
 * first part that does not fit. Encoding works the other way round: it measures the whole message
 * first and then writes without checks. Numbers are four bytes, counts and text lengths two, all
 * in the machine's own byte order. The read and write functions must list the fields in the same
 * order, since nothing in the bytes names them.
 */
#include "PlayerListByHand.h"

#include <algorithm>
#include <cstring>

namespace bench {

namespace {

// Longest text, in bytes, that decoding accepts.
constexpr std::size_t kCap = 4095;
// Largest encoded size of one player record that encoding accepts.
constexpr uint32_t kElementCapacity = 4096;

// A read position over bytes it does not own, so the buffer must outlive it.
class In {
  public:
    In(const char* in, uint32_t length) : in_(in), end_(in + length) {}
    std::size_t left() const { return static_cast<std::size_t>(end_ - in_); }
    bool has(std::size_t bytes) const { return left() >= bytes; }
    // Unchecked: the caller checked the whole run.
    template <class... Fields>
    void take(Fields&... fields) {
        // Copied through a local array because the bytes may lie at an address not aligned for
        // int32_t. The fold below assigns from left to right, so the order of the arguments is the
        // order in the message.
        int32_t run[sizeof...(Fields)];
        std::memcpy(run, in_, sizeof run);
        in_ += sizeof run;
        const int32_t* value = run;
        ((fields = *value++), ...);
    }
    bool count(uint16_t& value) {
        if (!has(2)) return false;
        std::memcpy(&value, in_, 2);
        in_ += 2;
        return true;
    }
    // A zero byte ends the text, but the position still moves by the full stated length: five
    // bytes holding "ab", a zero and "cd" give "ab", and reading goes on after all five.
    bool text(std::string& value) {
        uint16_t length = 0;
        if (!count(length) || length > kCap || !has(length)) return false;
        const auto* zero = static_cast<const char*>(std::memchr(in_, 0, length));
        value.assign(in_, zero ? static_cast<std::size_t>(zero - in_) : length);
        in_ += length;
        return true;
    }

  private:
    const char* in_;
    const char* end_;
};

bool readRatings(In& in, auto& p) {
    // One check covers the 29 numbers, 116 bytes, that the take below reads; adding a field means
    // changing both.
    if (!in.has(29 * 4)) return false;
    in.take(p.level, p.exp, p.appraise, p.present, p.presentState, p.suit1, p.suit2, p.shotInside,
            p.shotClose, p.shotMedium, p.shot3Pt, p.freeThrow, p.layUp, p.block, p.steal,
            p.offRebound, p.defRebound, p.dunk, p.standingDunk, p.pass, p.dribbling, p.stamina,
            p.speed, p.quickness, p.strength, p.vertical, p.xblock, p.offAwareness, p.defAwareness);
    // take returns nothing, so the comma with true lets it stand in the chain, where it runs only
    // once has(4) has passed.
    return in.text(p.skill) && in.text(p.skillInfo) && in.has(4) && (in.take(p.sinkNum), true) &&
           in.text(p.playerBuffs);
}

bool readPlayer(In& in, PlayerInfo& p) {
    if (!in.has(12)) return false;
    in.take(p.managerId, p.playerId, p.npcId);
    if (!in.text(p.icon) || !in.text(p.npcFirstName) || !in.text(p.npcLastName)) return false;
    if (!readRatings(in, p) || !in.has(12 * 4)) return false;
    in.take(p.comprehensive, p.starLevel, p.starPoint, p.geniusId, p.geniusLevel, p.emotion,
            p.exciting, p.excitingCount, p.status, p.statusOverTime, p.lockStatus, p.lockOverTime);
    return true;
}

// Differs from readPlayer in layout: there is no first name, and the last name comes after the ten
// numbers, ahead of the two lock fields.
bool readManagerPlayer(In& in, ManagerPlayerInfo& p) {
    if (!in.has(12)) return false;
    in.take(p.managerId, p.playerId, p.npcId);
    if (!in.text(p.icon) || !readRatings(in, p) || !in.has(10 * 4)) return false;
    in.take(p.comprehensive, p.starLevel, p.starPoint, p.geniusId, p.geniusLevel, p.emotion,
            p.exciting, p.excitingCount, p.status, p.statusOverTime);
    if (!in.text(p.npcLastName) || !in.has(8)) return false;
    in.take(p.lockStatus, p.lockOverTime);
    return true;
}

bool readForm(In& in, SectionFormInfo& f) {
    if (!in.has(48)) return false;
    in.take(f.section, f.pg, f.sg, f.sf, f.pf, f.c, f.defTactic, f.defTacticPoint, f.offTactic,
            f.offTacticPoint, f.offAbility, f.defAbility);
    return true;
}

template <class Record, class Read>
bool readList(In& in, std::vector<Record>& list, uint32_t smallest, Read read) {
    uint16_t count = 0;
    if (!in.count(count)) return false;
    // The count is only a claim, so the bytes left limit the memory reserved: a count of 65535
    // with 380 bytes left and a smallest record of 190 reserves 2. smallest must not be zero.
    list.reserve(std::min<std::size_t>(count, in.left() / smallest));
    for (uint32_t i = 0; i < count; ++i) {
        if (in.left() < smallest) return false;
        if (!read(in, list.emplace_back())) {
            // Drops the half-read record; the complete ones before it stay in the list even though
            // decoding fails.
            list.pop_back();
            return false;
        }
    }
    return true;
}

// Writes without knowing where the buffer ends. encodeByHand has to prove the room first.
class Out {
  public:
    explicit Out(char* out) : start_(out), out_(out) {}
    uint32_t written() const { return static_cast<uint32_t>(out_ - start_); }
    void put(int32_t value) {
        std::memcpy(out_, &value, 4);
        out_ += 4;
    }
    void count(std::size_t value) {
        // Keeps the low 16 bits only, so callers must have limited the value to 65535; sizeList
        // does so for the player lists.
        const auto count16 = static_cast<uint16_t>(value);
        std::memcpy(out_, &count16, 2);
        out_ += 2;
    }
    void text(const std::string& value) {
        count(value.size());
        std::memcpy(out_, value.data(), value.size());
        out_ += value.size();
    }
    void run(std::initializer_list<int32_t> values) {
        for (int32_t value : values) put(value);
    }

  private:
    char* start_;
    char* out_;
};

void writeRatings(Out& out, const auto& p) {
    out.run({p.level,        p.exp,        p.appraise,  p.present,      p.presentState, p.suit1,
             p.suit2,        p.shotInside, p.shotClose, p.shotMedium,   p.shot3Pt,      p.freeThrow,
             p.layUp,        p.block,      p.steal,     p.offRebound,   p.defRebound,   p.dunk,
             p.standingDunk, p.pass,       p.dribbling, p.stamina,      p.speed,        p.quickness,
             p.strength,     p.vertical,   p.xblock,    p.offAwareness, p.defAwareness});
    out.text(p.skill);
    out.text(p.skillInfo);
    out.put(p.sinkNum);
    out.text(p.playerBuffs);
}

void writePlayer(Out& out, const PlayerInfo& p) {
    out.run({p.managerId, p.playerId, p.npcId});
    out.text(p.icon);
    out.text(p.npcFirstName);
    out.text(p.npcLastName);
    writeRatings(out, p);
    out.run({p.comprehensive, p.starLevel, p.starPoint, p.geniusId, p.geniusLevel, p.emotion,
             p.exciting, p.excitingCount, p.status, p.statusOverTime, p.lockStatus,
             p.lockOverTime});
}

void writeManagerPlayer(Out& out, const ManagerPlayerInfo& p) {
    out.run({p.managerId, p.playerId, p.npcId});
    out.text(p.icon);
    writeRatings(out, p);
    out.run({p.comprehensive, p.starLevel, p.starPoint, p.geniusId, p.geniusLevel, p.emotion,
             p.exciting, p.excitingCount, p.status, p.statusOverTime});
    out.text(p.npcLastName);
    out.run({p.lockStatus, p.lockOverTime});
}

// Has to name each text that writePlayer writes. One left out would make the measured size too
// small for the unchecked writer.
std::size_t textsOf(const PlayerInfo& p) {
    return p.icon.size() + p.npcFirstName.size() + p.npcLastName.size() + p.skill.size() +
           p.skillInfo.size() + p.playerBuffs.size();
}

std::size_t textsOf(const ManagerPlayerInfo& p) {
    return p.icon.size() + p.skill.size() + p.skillInfo.size() + p.playerBuffs.size() +
           p.npcLastName.size();
}

// Adds the list's size, or answers false when an element is over its capacity.
template <class Record>
bool sizeList(const std::vector<Record>& list, std::size_t& size) {
    // 65535 is the most that the two-byte count can hold.
    if (list.size() > 65535) return false;
    size += 2;
    for (const Record& element : list) {
        // kMinLength stands for the record with empty texts. writePlayer puts out 45 numbers and
        // six text lengths, 180 + 12 = 192 bytes, before any text is added.
        const std::size_t bytes = Record::kMinLength + textsOf(element);
        if (bytes > kElementCapacity) return false;
        size += bytes;
    }
    return true;
}

}  // namespace

// An empty body is accepted and leaves the message as it was. Records are appended to the lists,
// so the caller passes a fresh message. Bytes after the last form are not looked at.
bool decodeByHand(PlayerListResult& message, const char* in, uint32_t length) {
    if (length == 0) return true;
    // Three counts of two bytes and one number of four make 10, the size of a message with empty
    // lists.
    if (length < 10) return false;
    In reader(in, length);
    return readList(reader, message.managerPlayer, ManagerPlayerInfo::kMinLength,
                    readManagerPlayer) &&
           readList(reader, message.players, PlayerInfo::kMinLength, readPlayer) && reader.has(4) &&
           (reader.take(message.comprehensive), true) &&
           readList(reader, message.forms, SectionFormInfo::kMinLength, readForm);
}

// length is the room in out on entry and the bytes written on return; it is 0 whenever the answer
// is false.
bool encodeByHand(const PlayerListResult& message, char* out, uint32_t& length) {
    const uint32_t capacity = length;
    length = 0;
    // Starts with the four bytes of comprehensive; sizeList adds each player list.
    std::size_t size = 4;
    if (!sizeList(message.managerPlayer, size) || !sizeList(message.players, size) ||
        message.forms.size() > 65535)
        return false;
    // A form has no texts, so its size is fixed at 12 * 4 bytes: four forms add 2 + 192 = 194.
    size += 2 + 48 * message.forms.size();
    // The last refusal comes before the first write, so a failed call leaves the buffer untouched.
    if (size > capacity) return false;
    Out writer(out);
    writer.count(message.managerPlayer.size());
    for (const auto& p : message.managerPlayer) writeManagerPlayer(writer, p);
    writer.count(message.players.size());
    for (const auto& p : message.players) writePlayer(writer, p);
    writer.put(message.comprehensive);
    writer.count(message.forms.size());
    for (const auto& f : message.forms)
        writer.run({f.section, f.pg, f.sg, f.sf, f.pf, f.c, f.defTactic, f.defTacticPoint,
                    f.offTactic, f.offTacticPoint, f.offAbility, f.defAbility});
    length = writer.written();
    return true;
}

}  // namespace bench
