/*
 * Loads the practice answers from a folder into two maps, message fields by numeric id and web
 * answers by path, and gathers a line for whatever it skipped or doubted. Control runs from load()
 * through addFile() to addEntry(), which splits the keys between the maps, and on to addMessage(),
 * which tries a message's encoding before keeping its text. Bad content adds to the problem list
 * and loading goes on. Once loaded, the object's public methods only read.
 */
#include "PracticeData.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "MessageCodec.h"
#include "engine/io/JsonReader.h"

namespace practice {

namespace {

namespace fs = std::filesystem;

struct JsonDeleter {
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using Json = std::unique_ptr<cJSON, JsonDeleter>;

// A file that cannot be opened gives an empty string, which addFile() then reports as no JSON
// object.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string printed(const cJSON& item) {
    // cJSON allocates the text, so cJSON_free must release it; a failed print gives null and
    // becomes an empty object.
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(&item),
                                                            cJSON_free);
    return text ? std::string(text.get()) : std::string("{}");
}

std::vector<std::string> jsonFiles(const std::string& directory) {
    std::vector<std::string> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives no entries instead of an
    // exception, and load() reports it.
    for (const auto& entry : fs::directory_iterator(directory, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path().string());
    // The directory's own order is unspecified; sorting settles which of two files with the same
    // entry comes first and so wins.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

PracticeData PracticeData::load(const std::string& directory) {
    PracticeData data;
    const auto files = jsonFiles(directory);
    if (files.empty()) data.problems_.push_back("no practice data in " + directory);
    for (const auto& file : files) data.addFile(file);
    return data;
}

const std::string* PracticeData::fields(uint16_t id) const {
    const auto found = messages_.find(id);
    return found == messages_.end() ? nullptr : &found->second;
}

const std::string* PracticeData::http(std::string_view path) const {
    const auto found = http_.find(path);
    return found == http_.end() ? nullptr : &found->second;
}

void PracticeData::addFile(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    const Json root(cJSON_Parse(readFile(path).c_str()));
    if (!cJSON_IsObject(root.get())) {
        problems_.push_back(name + " is not a JSON object");
        return;
    }
    for (const cJSON* item = root->child; item; item = item->next) addEntry(name, *item);
}

void PracticeData::addEntry(const std::string& file, const cJSON& item) {
    const std::string key = item.string ? item.string : "";
    const std::string where = file + ": " + key;
    if (!cJSON_IsObject(&item)) {
        problems_.push_back(where + " is not a JSON object");
    } else if (key.starts_with("/")) {
        if (!http_.emplace(key, printed(item)).second) problems_.push_back(where + " given twice");
    } else {
        addMessage(file, item, printed(item));
    }
}

void PracticeData::addMessage(const std::string& file, const cJSON& item, std::string text) {
    const std::string where = file + ": " + item.string;
    const uint16_t id = MessageCodec::inboundId(item.string);
    if (id == 0) {
        problems_.push_back(where + " is no reply or push");
        return;
    }
    if (messages_.contains(id)) {
        problems_.push_back(where + " given twice");
        return;
    }
    std::vector<std::string> fieldProblems;
    // A trial encoding whose bytes are dropped: it is run for the problems it names, and the text
    // is kept below even when there are some.
    const auto fields = engine::JsonReader::parseDictionary(text);
    if (!MessageCodec::encodeInbound(id, fields, 0, fieldProblems))
        fieldProblems.push_back("the message is too long for a frame");
    for (const auto& problem : fieldProblems) problems_.push_back(file + ": " + problem);
    messages_.emplace(id, std::move(text));
}

}  // namespace practice
