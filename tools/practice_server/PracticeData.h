// The answers of the practice server as the files of its data folder give them: one JSON
// file per feature (login.json, hub.json, ...), each an object whose keys are either the
// class name of a reply or push, holding that message's fields, or an HTTP path such as
// "/ws/gslist.php", holding the JSON that the web service answers there.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct cJSON;

namespace practice {

class PracticeData {
  public:
    // Reads every *.json file of the folder, in name order. What cannot be used (a file
    // that is no JSON object, an unknown class, a field the class does not have, an entry
    // given twice) is skipped and named in problems(); the first of two entries stays.
    static PracticeData load(const std::string& directory);

    // The JSON object text of the entry, or null when the files have none.
    const std::string* fields(uint16_t id) const;
    const std::string* http(std::string_view path) const;
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    void addFile(const std::string& path);
    void addEntry(const std::string& file, const cJSON& item);
    void addMessage(const std::string& file, const cJSON& item, std::string text);

    std::map<uint16_t, std::string> messages_;
    std::map<std::string, std::string, std::less<>> http_;
    std::vector<std::string> problems_;
};

}  // namespace practice
